#include "game/module/audio/AudioEventsData.h"

#include "engine/core/Log.h"

namespace Vorlaine::Module::Audio {

namespace {

// The dictionary is keyed by std::string; one reused key buffer keeps lookups by name from
// allocating (everything runs on the main thread).
const StringAudioDataDictionary::Map::value_type* Lookup(const StringAudioDataDictionary& events,
                                                         std::string_view name) {
  static std::string key;
  key.assign(name);
  const auto& map = const_cast<StringAudioDataDictionary&>(events).AsDictionary();
  auto it = map.find(key);
  return it == map.end() ? nullptr : &*it;
}

}  // namespace

const AudioData* AudioEventsData::Find(std::string_view eventName) const {
  const auto* entry = Lookup(m_Events, eventName);
  return entry ? &entry->second : nullptr;
}

const std::string* AudioEventsData::Key(std::string_view eventName) const {
  const auto* entry = Lookup(m_Events, eventName);
  return entry ? &entry->first : nullptr;
}

AudioData AudioEventsData::GetEvent(std::string_view eventName) const {
  if (const AudioData* data = Find(eventName)) return *data;
  Engine::Log::Error("AudioEvents", "Trying to get an unknown audio event with name {}", eventName);
  return AudioData(nullptr, {});
}

}  // namespace Vorlaine::Module::Audio
