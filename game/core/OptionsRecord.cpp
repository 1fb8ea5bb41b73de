/*
 * Converts options between their values and JSON text while preserving whatever it does not
 * recognise. Read parses the text under a depth limit, keeps the whole document in m_Stored and
 * lets FieldReader copy the known values into m_Values. Write compares the new options with
 * m_Values and patches just the differing members of m_Stored before dumping it. Both directions
 * go through Options::Fields, so a field listed there needs no change here if its enumeration has
 * OptionValueNames.
 */
#include "game/core/OptionsRecord.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Vorlaine::Core {
namespace {

using nlohmann::json;

constexpr size_t MAX_QUOTED = 40;
constexpr size_t MAX_PARSE_MESSAGE = 160;

// A stored value as a log line shows it: strings quoted (cut short), anything else by kind,
// since dumping an arbitrary value could be huge.
std::string Describe(const json& value) {
  if (!value.is_string()) {
    // type_name gives words such as "array" or "number", so the vowel test yields "an array" but
    // "a number".
    const std::string_view kind = value.type_name();
    return fmt::format("{} {}", kind.find_first_of("aeiou") == 0 ? "an" : "a", kind);
  }
  const auto& text = value.get_ref<const std::string&>();
  if (text.size() <= MAX_QUOTED) return fmt::format("\"{}\"", text);
  return fmt::format("\"{}...\"", text.substr(0, MAX_QUOTED));
}

// The parser's message without its exception tag, cut short: it quotes the text it read.
std::string ParseProblem(const json::parse_error& e) {
  std::string_view message = e.what();
  // The tag looks like [json.exception.parse_error.101]; adding 2 also skips the bracket and space
  // that were searched for.
  if (const size_t tag = message.find("] "); tag != std::string_view::npos) message.remove_prefix(tag + 2);
  if (message.size() <= MAX_PARSE_MESSAGE) return std::string(message);
  return fmt::format("{}...", message.substr(0, MAX_PARSE_MESSAGE));
}

// E{} only selects the OptionValueNames overload; its value plays no part.
template <class E>
std::string AllNames() {
  std::string all;
  for (std::string_view name : OptionValueNames(E{}))
    all += all.empty() ? std::string(name) : fmt::format(", {}", name);
  return all;
}

// Visitor that sets a field on an exact, case-sensitive name match. The position of the name
// becomes the enumeration value ("DRAG_JOYSTICKS" at index 1 gives MouseControl 1), so names must
// be listed in value order from 0 without gaps. It holds a reference and a view, so the JSON and
// the key must outlive it.
class FieldReader {
 public:
  FieldReader(const json& stored, std::string_view key) : m_Stored(stored), m_Key(key) {}

  template <class E>
  void operator()(const char* name, E& value) {
    const auto it = m_Stored.find(name);
    // Absence is normal and not logged, since Write stores just the fields that were changed.
    if (it == m_Stored.end()) return;
    const auto names = OptionValueNames(E{});
    if (it->is_string())
      for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == it->template get_ref<const std::string&>()) {
          value = static_cast<E>(i);
          return;
        }
    Engine::Log::Warning("Options",
                         "\"{}\" field \"{}\": {} is none of {}; playing with {} and keeping the stored value", m_Key,
                         name, Describe(*it), AllNames<E>(), names[static_cast<size_t>(value)]);
  }

 private:
  const json& m_Stored;
  std::string_view m_Key;
};

// Every field by name, as stored.
class FieldWriter {
 public:
  explicit FieldWriter(json& out) : m_Out(out) {}

  template <class E>
  void operator()(const char* name, const E& value) {
    m_Out[name] = std::string(OptionValueNames(E{})[static_cast<size_t>(value)]);
  }

 private:
  json& m_Out;
};

json AllFields(const Options& options) {
  json out = json::object();
  FieldWriter writer(out);
  Options::Fields(options, writer);
  return out;
}

}  // namespace

OptionsRecord OptionsRecord::Read(std::string_view text, std::string_view key) {
  bool tooDeep = false;
  // The parser itself does not recurse; dropping what lies too deep keeps writing it back safe.
  const json::parser_callback_t depthLimit = [&tooDeep](int depth, json::parse_event_t, json&) {
    // The flag stays set, so everything parsed after the first value that lies too deep is dropped
    // as well.
    if (depth > MAX_DEPTH) tooDeep = true;
    return !tooDeep;
  };
  OptionsRecord record;
  try {
    record.m_Stored = json::parse(text, depthLimit);
  } catch (const json::parse_error& e) {
    throw Unreadable(ParseProblem(e));
  }
  // Tested before the shape, because dropping values can take the root with it and the next check
  // would then report the wrong cause.
  if (tooDeep) throw Unreadable(fmt::format("values nested more than {} deep", MAX_DEPTH));
  if (!record.m_Stored.is_object())
    throw Unreadable(fmt::format("{} where an object was expected", Describe(record.m_Stored)));
  FieldReader reader(record.m_Stored, key);
  Options::Fields(record.m_Values, reader);
  return record;
}

std::string OptionsRecord::Write(const Options& options) {
  const json before = AllFields(m_Values);
  const json after = AllFields(options);
  // With an unknown stored value and AIM_AT_POINTER in play, writing AIM_AT_POINTER again leaves
  // the stored value alone, while DRAG_JOYSTICKS replaces it. at() finds each name because both
  // sides come from the same field list.
  for (const auto& [name, value] : after.items())
    if (value != before.at(name)) m_Stored[name] = value;
  // Updated after the comparison, as it is the baseline for the next one. A change whose text
  // never reached the store stays in m_Stored and goes out with the next write.
  m_Values = options;
  return m_Stored.dump(2);
}

}  // namespace Vorlaine::Core
