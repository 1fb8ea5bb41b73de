#pragma once
// Records to XML text and back, in the stored layout (see BaseData.h).
#include <string>
#include <string_view>

#include "engine/storage/XmlSerializer.h"
#include "game/core/BaseData.h"

namespace Vorlaine::SaveSystem {

class Serializer {
 public:
  Serializer() = delete;

  // Writes `object` with the layout of `type`.
  static std::string Serialize(const BaseData& object, const RecordType& type) { return type.Serialize(object); }
  template <Engine::Xml::Serializable T>
  static std::string Serialize(const T& object) {
    return Engine::Xml::Serialize(object);
  }
  // Throws Engine::Xml::XmlFormatError when the text is no record of type T.
  template <Engine::Xml::Serializable T>
  static T Deserialize(std::string_view text) {
    return Engine::Xml::Deserialize<T>(text);
  }
};

}  // namespace Vorlaine::SaveSystem
