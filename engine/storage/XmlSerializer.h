#pragma once
// Objects to XML text and back, in the standard object-serializer layout, so a record
// written by any conforming implementation reads here and the other way round:
//
//   <?xml version="1.0" encoding="utf-16"?>
//   <Data xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
//     <Version>0.0.1</Version>
//     <SkinAvailable />
//     <SkillLevels>
//       <int>0</int>
//     </SkillLevels>
//   </Data>
//
// The root is named after the type; each field is one child element, in declaration order;
// integers in decimal, booleans as true/false, enumerations by value name, sequences as
// one item element per entry named after the item type (int, boolean, string...), an empty
// sequence or text as an empty element; two-space indentation, no final line break. The
// declared utf-16 is what that layout has always said; the text is handed over as a
// string, so reading ignores it.
//
// Reading is forgiving in shape and strict in values: missing elements keep the field's
// value from construction, unknown elements are ignored, a sequence takes as many entries
// as the document holds; malformed XML, a wrong root or a value that is not of the field's
// type raise XmlFormatError.
//
// A type takes part by declaring
//   static constexpr const char* XmlName = "Data";
//   template <class Self, class Visitor> static void XmlFields(Self& self, Visitor& visit) {
//     visit("Version", self.Version); ...
//   }
// and an enumeration by an ADL-visible `XmlEnumNames(E)` returning its value names
// indexed by value (values 0..n-1).
#include <pugixml.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine::Xml {

class XmlFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
concept Serializable = requires { { T::XmlName } -> std::convertible_to<const char*>; };

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { XmlEnumNames(e); };

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Element name of one entry of a sequence of T.
template <class T>
constexpr const char* ItemName() {
  if constexpr (std::is_same_v<T, bool>) return "boolean";
  else if constexpr (std::is_same_v<T, int32_t>) return "int";
  else if constexpr (std::is_same_v<T, int64_t>) return "long";
  else if constexpr (std::is_same_v<T, float>) return "float";
  else if constexpr (std::is_same_v<T, double>) return "double";
  else if constexpr (std::is_same_v<T, std::string>) return "string";
  else if constexpr (Serializable<T>) return T::XmlName;
  else static_assert(!sizeof(T), "no XML item name for this type");
}

// Scalar text forms.
std::string ScalarText(int32_t value);
std::string ScalarText(int64_t value);
std::string ScalarText(bool value);
std::string ScalarText(float value);
std::string ScalarText(double value);
// Read the element's text; throw XmlFormatError naming the element's path when it is no
// value of the type.
void ParseScalar(pugi::xml_node element, int32_t& out);
void ParseScalar(pugi::xml_node element, int64_t& out);
void ParseScalar(pugi::xml_node element, bool& out);
void ParseScalar(pugi::xml_node element, float& out);
void ParseScalar(pugi::xml_node element, double& out);
// Index of the element's text (trimmed) among `names`.
size_t ParseEnumName(pugi::xml_node element, const std::vector<std::string_view>& names);
[[noreturn]] void ThrowEnumOutOfRange(const char* element, long long value);

template <NamedEnum E>
std::vector<std::string_view> EnumNames() {
  const auto& names = XmlEnumNames(E{});
  return std::vector<std::string_view>(std::begin(names), std::end(names));
}

class Writer {
 public:
  explicit Writer(pugi::xml_node node) : m_Node(node) {}

  template <class T>
  void operator()(const char* name, const T& value) {
    Write(m_Node.append_child(name), value);
  }

  template <class T>
  static void Write(pugi::xml_node element, const T& value) {
    if constexpr (IsVector<T>::value) {
      using Item = typename T::value_type;
      for (const auto& item : value) Write(element.append_child(ItemName<Item>()), static_cast<const Item&>(item));
    } else if constexpr (Serializable<T>) {
      Writer fields(element);
      T::XmlFields(value, fields);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!value.empty()) element.text().set(value.c_str());
    } else if constexpr (NamedEnum<T>) {
      const auto& names = XmlEnumNames(value);
      auto index = static_cast<long long>(value);
      if (index < 0 || index >= static_cast<long long>(std::size(names))) ThrowEnumOutOfRange(element.name(), index);
      element.text().set(std::string(names[static_cast<size_t>(index)]).c_str());
    } else {
      element.text().set(ScalarText(value).c_str());
    }
  }

 private:
  pugi::xml_node m_Node;
};

class Reader {
 public:
  explicit Reader(pugi::xml_node node) : m_Node(node) {}

  template <class T>
  void operator()(const char* name, T& value) {
    if (pugi::xml_node element = m_Node.child(name)) Read(element, value);
  }

  template <class T>
  static void Read(pugi::xml_node element, T& value) {
    if constexpr (IsVector<T>::value) {
      using Item = typename T::value_type;
      value.clear();
      for (pugi::xml_node child : element.children(ItemName<Item>())) {
        Item item{};
        Read(child, item);
        value.push_back(std::move(item));
      }
    } else if constexpr (Serializable<T>) {
      Reader fields(element);
      T::XmlFields(value, fields);
    } else if constexpr (std::is_same_v<T, std::string>) {
      value = element.text().get();
    } else if constexpr (NamedEnum<T>) {
      value = static_cast<T>(ParseEnumName(element, EnumNames<T>()));
    } else {
      ParseScalar(element, value);
    }
  }

 private:
  pugi::xml_node m_Node;
};

// A document holding the declaration and an empty root named `rootName` with the two
// schema namespaces.
pugi::xml_document NewDocument(const char* rootName);
// The text of a document in the stored layout.
std::string ToText(const pugi::xml_document& document);
// Parses `text` and checks that its root is named `rootName`; returns the root.
pugi::xml_node Parse(pugi::xml_document& document, std::string_view text, const char* rootName);

template <Serializable T>
std::string Serialize(const T& object, const char* rootName = T::XmlName) {
  pugi::xml_document document = NewDocument(rootName);
  Writer fields(document.document_element());
  T::XmlFields(object, fields);
  return ToText(document);
}

// Reads `text` into `object`, keeping the values of fields the document lacks.
template <Serializable T>
void DeserializeInto(std::string_view text, T& object, const char* rootName = T::XmlName) {
  pugi::xml_document document;
  Reader fields(Parse(document, text, rootName));
  T::XmlFields(object, fields);
}

template <Serializable T>
T Deserialize(std::string_view text) {
  T object{};
  DeserializeInto(text, object);
  return object;
}

}  // namespace Engine::Xml
