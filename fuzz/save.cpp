// The save record. Whatever text is stored under the save key, loading either gives a record
// that stores and loads back unchanged, or keeps the text aside as it was and starts afresh:
// no text crashes the game or is lost.
#include <memory>
#include <string>

#include "engine/storage/MemoryKeyValueStore.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/Data.h"
#include "game/core/Save.h"

using Vorlaine::Core::Data;
using Vorlaine::SaveSystem::BaseDataFields;
using Vorlaine::SaveSystem::Save;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto store = std::make_shared<Engine::MemoryKeyValueStore>();
  Engine::KeyValueStore::SetInstance(store);
  const std::string text(Fuzz::Text(data, size));
  store->SetString(Save::KEYNAME, text);

  const Data loaded = Save::Load<Data>();
  const std::string backupKey = std::string(Save::KEYNAME) + std::string(Save::UNREADABLE_SUFFIX);
  if (const auto kept = store->GetString(backupKey)) {
    if (*kept != text) Fuzz::Fail("the unreadable save was not kept as it was");
    return 0;
  }
  Save::Store(loaded, Save::KEYNAME);
  const Data again = Save::Load<Data>();
  if (store->GetString(backupKey)) Fuzz::Fail("a record the game stored cannot be read back");
  if (!(static_cast<const BaseDataFields&>(again) == static_cast<const BaseDataFields&>(loaded)))
    Fuzz::Fail("a loaded record changes when it is stored and loaded again");
  return 0;
}
