#include "game/core/OptionsManager.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/Save.h"

namespace Vorlaine::Core {

OptionsManager::OptionsManager() {
  Instance = this;
  try {
    // Nothing is stored until an option changes: an absent record means the defaults.
    std::optional<std::string> text = Engine::KeyValueStore::Instance().GetString(KEYNAME);
    if (text) {
      try {
        m_Record = OptionsRecord::Read(*text, KEYNAME);
      } catch (const OptionsRecord::Unreadable& e) {
        SaveSystem::Save::KeepUnreadable(KEYNAME, *text, e.what());
      }
    }
    m_CanStore = true;
  } catch (const std::exception& e) {
    Engine::Log::Error("Options", "could not read \"{}\": {}; changes hold until the game ends", KEYNAME, e.what());
  }
}

OptionsManager::~OptionsManager() {
  if (Instance == this) Instance = nullptr;
}

void OptionsManager::Set(const Options& options) {
  if (options == Current()) return;
  const std::string text = m_Record.Write(options);
  // A record that could not be read is never written over.
  if (m_CanStore) {
    try {
      Engine::KeyValueStore::Instance().SetString(KEYNAME, text);
    } catch (const std::exception& e) {
      // The change holds for this session and goes out with the next one.
      Engine::Log::Error("Options", "could not store \"{}\": {}", KEYNAME, e.what());
    }
  }
  OnOptionsChanged.Raise(options);
}

}  // namespace Vorlaine::Core
