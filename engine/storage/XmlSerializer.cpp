/*
 * Supplies the non-template half of the XML serializer: text forms of scalars, their strict
 * parsing, and the building, printing and loading of documents. The header's Writer gets its
 * scalar text from ScalarText, and its Reader calls ParseScalar and ParseEnumName, which report a
 * bad value with its path through ThrowBadValue. Serialize runs from NewDocument through the
 * fields to ToText, while DeserializeInto begins with Parse. The root that Parse returns points
 * into the caller's document, which has to outlive it.
 */
#include "engine/storage/XmlSerializer.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

namespace Engine::Xml {
namespace {

constexpr std::string_view kXmlWhiteSpace = " \t\r\n";

// The result is a view into the given text, so it lives no longer than that text. Blank input
// gives an empty view, which the number parsers then reject.
std::string_view TrimXmlWhiteSpace(std::string_view text) {
  size_t first = text.find_first_not_of(kXmlWhiteSpace);
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(kXmlWhiteSpace);
  return text.substr(first, last - first + 1);
}

// "Data/SkinAvailable/int[2]": where a bad value sits in the document; entries of a
// sequence are numbered from 1.
std::string ElementPath(pugi::xml_node element) {
  std::string path;
  // Climbs from the element to the root, putting each name in front of the path, and stops at the
  // document node, which is not an element.
  for (pugi::xml_node node = element; node && node.type() == pugi::node_element; node = node.parent()) {
    std::string step = node.name();
    // A step is numbered just when a sibling shares its name: the second of three int entries
    // becomes int[2], while a lone Version stays Version.
    if (node.previous_sibling(node.name()) || node.next_sibling(node.name())) {
      int index = 1;
      for (pugi::xml_node before = node.previous_sibling(node.name()); before; before = before.previous_sibling(node.name()))
        ++index;
      step += fmt::format("[{}]", index);
    }
    path = path.empty() ? step : step + "/" + path;
  }
  return path;
}

[[noreturn]] void ThrowBadValue(pugi::xml_node element, std::string_view text, std::string_view kind) {
  throw XmlFormatError(fmt::format("element <{}> holds \"{}\", which is not {}", ElementPath(element), text, kind));
}

// The type of the output sets the accepted range. from_chars takes neither leading white space nor
// a plus sign, so both are removed first.
template <class I>
void ParseInteger(pugi::xml_node element, I& out, std::string_view kind) {
  std::string_view raw = element.text().get();
  std::string_view text = TrimXmlWhiteSpace(raw);
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty() || digits.front() == '+') ThrowBadValue(element, raw, kind);
  I value{};
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Both tests are needed: "12x" gives 12 without an error but stops before the end, and
  // 2147483648 reports an error for a 32-bit field.
  if (error != std::errc() || end != digits.data() + digits.size()) ThrowBadValue(element, raw, kind);
  // Assigned last, so a rejected text leaves the field as it was.
  out = value;
}

template <class F>
void ParseReal(pugi::xml_node element, F& out) {
  std::string_view raw = element.text().get();
  std::string_view text = TrimXmlWhiteSpace(raw);
  // These three spellings are the ones RealText writes, and they have to match exactly, including
  // case.
  if (text == "INF") { out = std::numeric_limits<F>::infinity(); return; }
  if (text == "-INF") { out = -std::numeric_limits<F>::infinity(); return; }
  if (text == "NaN") { out = std::numeric_limits<F>::quiet_NaN(); return; }
  std::string_view number = text;
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  // from_chars would also take "inf" and "nan", which the layout spells otherwise.
  bool wellFormed = !number.empty() && number.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
  F value{};
  if (wellFormed) {
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The character test alone would let "1.2.3" through; from_chars stops after "1.2", so the end
    // test rejects it.
    wellFormed = error == std::errc() && end == number.data() + number.size();
  }
  if (!wellFormed) ThrowBadValue(element, raw, "a number");
  out = value;
}

template <class F>
std::string RealText(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  // fmt writes the shortest digits that read back as the same value, so 0.1f becomes 0.1 rather
  // than a longer expansion.
  std::string text = fmt::format("{}", value);
  // The exponent letter is written in upper case: 1e+20 becomes 1E+20.
  for (char& c : text)
    if (c == 'e') c = 'E';
  return text;
}

}  // namespace

std::string ScalarText(int32_t value) { return fmt::format("{}", value); }
std::string ScalarText(int64_t value) { return fmt::format("{}", value); }
std::string ScalarText(bool value) { return value ? "true" : "false"; }
std::string ScalarText(float value) { return RealText(value); }
std::string ScalarText(double value) { return RealText(value); }

void ParseScalar(pugi::xml_node element, int32_t& out) { ParseInteger(element, out, "a 32-bit integer"); }
void ParseScalar(pugi::xml_node element, int64_t& out) { ParseInteger(element, out, "a 64-bit integer"); }
void ParseScalar(pugi::xml_node element, float& out) { ParseReal(element, out); }
void ParseScalar(pugi::xml_node element, double& out) { ParseReal(element, out); }

void ParseScalar(pugi::xml_node element, bool& out) {
  std::string_view raw = element.text().get();
  std::string_view text = TrimXmlWhiteSpace(raw);
  // Accepts 1 and 0 as well, though ScalarText writes just the words. Case matters, so "True" is
  // rejected.
  if (text == "true" || text == "1") out = true;
  else if (text == "false" || text == "0") out = false;
  else ThrowBadValue(element, raw, "true or false");
}

// Reader casts the returned position straight to the enum, so the names have to be in value order
// starting at 0.
size_t ParseEnumName(pugi::xml_node element, const std::vector<std::string_view>& names) {
  std::string_view raw = element.text().get();
  std::string_view text = TrimXmlWhiteSpace(raw);
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == text) return i;
  ThrowBadValue(element, raw, fmt::format("one of {}", fmt::join(names, ", ")));
}

// Raised while writing, for an object whose enum value has no name. It is a std::out_of_range, so
// a handler for XmlFormatError does not catch it.
void ThrowEnumOutOfRange(const char* element, long long value) {
  throw std::out_of_range(fmt::format("value {} of <{}> has no name", value, element));
}

pugi::xml_document NewDocument(const char* rootName) {
  pugi::xml_document document;
  // Appended before the root so that it is printed first.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-16";
  pugi::xml_node root = document.append_child(rootName);
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  return document;
}

std::string ToText(const pugi::xml_document& document) {
  std::ostringstream out;
  // The document brings its own declaration, so pugixml adds none. The bytes are UTF-8 whatever
  // that declaration says.
  document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  std::string text = std::move(out).str();
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

pugi::xml_node Parse(pugi::xml_document& document, std::string_view text, const char* rootName) {
  // Naming the encoding keeps pugixml from detecting one itself, so a declared utf-16 has no
  // effect on how the bytes are read.
  pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
  if (!result)
    throw XmlFormatError(fmt::format("malformed XML at offset {}: {}", result.offset, result.description()));
  pugi::xml_node root = document.document_element();
  if (!root) throw XmlFormatError("the XML text holds no element");
  if (std::strcmp(root.name(), rootName) != 0)
    throw XmlFormatError(fmt::format("root element is <{}>, expected <{}>", root.name(), rootName));
  return root;
}

}  // namespace Engine::Xml
