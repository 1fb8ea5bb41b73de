#pragma once
// Keeps the options record (Options) under the key "OPTIONS" of the key-value store, apart
// from the save record. It reads the record when created, so every part finds the options
// from its own start on; a change takes effect at once (OnOptionsChanged) and is stored at
// once. Stored text that is no options record is kept under "OPTIONS.unreadable" and play
// goes on with the defaults.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/Options.h"
#include "game/core/OptionsRecord.h"

namespace Vorlaine::Core {

class OptionsManager : public Engine::Component {
 public:
  static constexpr std::string_view KEYNAME = "OPTIONS";

  static inline OptionsManager* Instance = nullptr;

  OptionsManager();
  ~OptionsManager() override;

  const Options& Current() const { return m_Record.Values(); }
  void Set(const Options& options);

  Engine::Event<const Options&> OnOptionsChanged;

 private:
  OptionsRecord m_Record;
  // The stored record was read (or there was none), so writing it loses nothing.
  bool m_CanStore = false;
};

}  // namespace Vorlaine::Core
