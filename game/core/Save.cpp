/*
 * Stores and deletes records by key and puts unreadable text aside under a backup key. Store turns
 * exceptions into a log line and false, while KeepUnreadable lets them through to its caller.
 */
#include "game/core/Save.h"

#include <fmt/format.h>

namespace Vorlaine::SaveSystem {

bool Save::Store(const BaseData& record, std::string_view keyName) {
  try {
    std::string text = Serializer::Serialize(record, m_SaveType ? *m_SaveType : record.Type());
    Engine::KeyValueStore::Instance().SetString(keyName, text);
    return true;
  } catch (const std::exception& e) {
    Engine::Log::Error("Save", "could not store \"{}\": {}", keyName, e.what());
    return false;
  }
}

void Save::Delete(std::string_view keyName) { DeleteKey(keyName); }

void Save::DeleteKey(std::string_view keyName) {
  Engine::KeyValueStore& store = Engine::KeyValueStore::Instance();
  // Deleting an absent key does nothing.
  if (store.HasKey(keyName)) store.DeleteKey(keyName);
}

std::string Save::KeepUnreadable(std::string_view keyName, const std::string& text, std::string_view reason) {
  Engine::KeyValueStore& store = Engine::KeyValueStore::Instance();
  std::string backup = fmt::format("{}{}", keyName, UNREADABLE_SUFFIX);
  // An earlier unreadable text under the backup key is kept too.
  for (int n = 2;; ++n) {
    std::optional<std::string> held = store.GetString(backup);
    // For "SAVE" the keys tried are "SAVE.unreadable", "SAVE.unreadable.2", "SAVE.unreadable.3". A
    // key already holding the same text is reused, so meeting it again adds no copy.
    if (!held || *held == text) break;
    backup = fmt::format("{}{}.{}", keyName, UNREADABLE_SUFFIX, n);
  }
  // If this throws, Load never reaches its fresh Store, so the original text is not overwritten.
  store.SetString(backup, text);
  Engine::Log::Error("Save", "the record under \"{}\" cannot be read ({}); kept it under \"{}\" and started a fresh record",
                     keyName, reason, backup);
  return backup;
}

void Save::Loaded(const std::function<void()>& whenLoad) {
  if (whenLoad) whenLoad();
  onLoaded.Raise();
}

}  // namespace Vorlaine::SaveSystem
