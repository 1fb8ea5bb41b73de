#pragma once
// The sound table: event name -> AudioData, authored as content (assets/sounds.json, see
// SoundBank) and read by the audio manager.
#include <string>
#include <string_view>

#include "game/module/audio/AudioData.h"
#include "game/util/SerializableDictionaryV1.h"

namespace Vorlaine::Module::Audio {

class StringAudioDataDictionary
    : public Parlwick::SerializableDictionaries::V1::SerializableDictionary<StringAudioDataDictionary, std::string,
                                                                             AudioData> {};

class AudioEventsData {
 public:
  StringAudioDataDictionary m_Events = StringAudioDataDictionary::New();

  StringAudioDataDictionary& Events() { return m_Events; }

  // A copy of the event's record; for an unknown name, logs an error and returns a record
  // with no clips (everything else at its default).
  AudioData GetEvent(std::string_view eventName) const;
  // The stored record without copying, or null (no log): for the manager's hot path.
  const AudioData* Find(std::string_view eventName) const;
  // The table's own copy of the name (stable while the entry exists), or null.
  const std::string* Key(std::string_view eventName) const;
};

}  // namespace Vorlaine::Module::Audio
