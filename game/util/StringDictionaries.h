/*
 * Gives names to string-keyed dictionaries for the value types that editor data stores; the
 * classes add no members and inherit the map, the stored arrays and the load and save steps from
 * the V1 template.
 */
#pragma once
// The named string-keyed dictionaries that editor data uses.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/math/Gradient.h"
#include "engine/render/Sprite.h"
#include "game/util/SerializableDictionaryV1.h"

namespace Parlwick::SerializableDictionaries::V1 {

template <class TDerived, class TValue>
using StringDictionary = SerializableDictionary<TDerived, std::string, TValue>;

// The stored `values` is a std::vector<bool> here, whose elements are proxies and not real bool
// references.
class StringBoolDictionary : public StringDictionary<StringBoolDictionary, bool> {};
class StringIntDictionary : public StringDictionary<StringIntDictionary, int32_t> {};
class StringFloatDictionary : public StringDictionary<StringFloatDictionary, float> {};
class StringStringDictionary : public StringDictionary<StringStringDictionary, std::string> {};
class StringSpriteDictionary : public StringDictionary<StringSpriteDictionary, Engine::Sprite> {};
class StringGradientDictionary : public StringDictionary<StringGradientDictionary, Engine::Gradient> {};
class StringAudioDictionary : public StringDictionary<StringAudioDictionary, Engine::AudioClipPtr> {};

}  // namespace Parlwick::SerializableDictionaries::V1
