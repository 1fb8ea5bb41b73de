#pragma once
// The stored text of the options: a JSON object with one member per field of Options,
// enumeration values by name, e.g. {"MouseControl": "DRAG_JOYSTICKS"}.
//
// Reading is forgiving: a missing field keeps its default, and so does a field whose value
// this build cannot take (one log line names the record's key, the field and the value).
// Writing changes only the fields that changed since the text was read or last written, so
// such a value, and the fields only a newer build knows, stay as they were stored.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/core/Options.h"

namespace Vorlaine::Core {

class OptionsRecord {
 public:
  // The text is no options record at all (no JSON object, or nested absurdly deep).
  class Unreadable : public std::runtime_error {
   public:
    using std::runtime_error::runtime_error;
  };

  // Objects and arrays nested deeper than this make the text unreadable.
  static constexpr int MAX_DEPTH = 32;

  // A record with nothing stored: every field at its default.
  OptionsRecord() = default;
  // Throws Unreadable; `key` names the record in the log lines.
  static OptionsRecord Read(std::string_view text, std::string_view key);

  // The options as read or last written.
  const Options& Values() const { return m_Values; }
  // Takes `options` into the record and returns the text to store.
  std::string Write(const Options& options);

 private:
  Options m_Values;
  nlohmann::json m_Stored = nlohmann::json::object();
};

}  // namespace Vorlaine::Core
