#pragma once
// Lenient reading of numbers, percentages and booleans from text (culture-independent:
// decimal point ".", "," between thousands), dotted version numbers, and a few encodings.
// Malformed numbers throw std::invalid_argument, numbers too large for their type
// std::out_of_range; a malformed percentage throws "Unexpected percentage string".
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/XmlSerializer.h"
#include "game/util/Decimal.h"

namespace Vorlaine::TextHelpers {

class StringExtensions {
 public:
  StringExtensions() = delete;

  // 0 for the empty text.
  static int32_t ToInt(std::string_view value);
  // 0 for the empty text; "50%" reads as 0.5.
  static float ToFloat(std::string_view value);
  static double ToDouble(std::string_view value);
  static Decimal ToDecimal(std::string_view value);
  // False only for "false" in any letter case.
  static bool ToBool(std::string_view value);
  // "1.2.3" -> 10203; 0 for an empty text or a part that is not a whole number.
  static int32_t ToVersionInt(std::string_view version);

  // The same serializer as the save record.
  template <Engine::Xml::Serializable T>
  static std::string XMLSerialize(const T& toSerialize) {
    return Engine::Xml::Serialize(toSerialize);
  }
  template <Engine::Xml::Serializable T>
  static T XMLDeserialize(std::string_view toDeserialize) {
    return Engine::Xml::Deserialize<T>(toDeserialize);
  }

  // A plain value's bytes as Base64 text, and back (wrong text or length: invalid_argument).
  template <class T>
    requires std::is_trivially_copyable_v<T>
  static std::string Binarise(const T& value) {
    return ToBase64({reinterpret_cast<const uint8_t*>(&value), sizeof(T)});
  }
  template <class T>
    requires std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>
  static T Debinarise(std::string_view value) {
    std::vector<uint8_t> bytes = FromBase64(value);
    if (bytes.size() != sizeof(T)) throw std::invalid_argument("Binarised text holds an object of another size");
    T result;
    std::memcpy(&result, bytes.data(), sizeof(T));
    return result;
  }

  static std::vector<uint8_t> ToBytes(std::string_view str);
  // Invalid UTF-8 sequences become U+FFFD.
  static std::string FromBytes(std::span<const uint8_t> bytes);
  // "U+" and five uppercase hex digits become that character; on failure logs a warning
  // and returns the text unchanged.
  static std::string UTF8ToUTF32(std::string_view str);
  // "HelloWorld" -> "Hello World", "XMLFile" -> "XML File".
  static std::string AddSpacesBeforeCapitalLettes(std::string_view str);

  static std::string ToBase64(std::span<const uint8_t> bytes);
  static std::vector<uint8_t> FromBase64(std::string_view text);
};

}  // namespace Vorlaine::TextHelpers
