#pragma once
// Reads and writes records in the platform's key-value store.
//
// Load: a stored record is read back; with none, a fresh record (application version,
// defaults) is made and stored at once. A stored text that cannot be read as a record is
// never thrown away: it is kept under "<key>.unreadable" (numbered if that is taken by
// another text), one line goes to the log, and the game starts from a fresh record.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/BaseData.h"
#include "game/core/Serializer.h"

namespace Vorlaine::SaveSystem {

class Save {
 public:
  static constexpr std::string_view KEYNAME = "SAVE";
  static constexpr std::string_view UNREADABLE_SUFFIX = ".unreadable";

  // The type Store writes records as (Data sets itself); unset, a record's own type.
  static inline const RecordType* m_SaveType = nullptr;
  static inline Engine::Event<> onLoaded;

  Save() = delete;

  template <class T>
  static T Load(std::function<void()> whenLoad = nullptr, std::string_view keyName = KEYNAME);

  // Replaces the text under `keyName`. A store that fails is logged and returns false; the
  // record stays in memory for the next write.
  static bool Store(const BaseData& record, std::string_view keyName);

  static void Delete(std::string_view keyName);
  static void DeleteKey(std::string_view keyName);

  // Keeps `text` under a free backup key and says so; returns the key used.
  static std::string KeepUnreadable(std::string_view keyName, const std::string& text, std::string_view reason);

 private:
  static void Loaded(const std::function<void()>& whenLoad);
};

template <class T>
T Save::Load(std::function<void()> whenLoad, std::string_view keyName) {
  Engine::KeyValueStore& store = Engine::KeyValueStore::Instance();
  if (std::optional<std::string> text = store.GetString(keyName)) {
    try {
      T record = Serializer::Deserialize<T>(*text);
      record.RepairAfterLoad();
      BaseData::Register(record);
      Loaded(whenLoad);
      return record;
    } catch (const Engine::Xml::XmlFormatError& e) {
      KeepUnreadable(keyName, *text, e.what());
    }
  }
  T record;
  record.Version = Engine::Application::Version();
  Store(record, keyName);
  BaseData::Register(record);
  Loaded(whenLoad);
  return record;
}

}  // namespace Vorlaine::SaveSystem
