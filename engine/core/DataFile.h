#pragma once
// Reading the game's data files (assets/*.json and the files they name) so that no text,
// however broken, ends the game or slips in a silent default: every problem is a DataError
// that names the file, the field and what is wrong. Fields are read strictly with
// JsonFields.h.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

class DataError : public std::runtime_error {
 public:
  // `field` is a path such as "layers[1].wave"; empty when the text as a whole is wrong.
  DataError(std::string source, std::string field, std::string problem);

  const std::string& Source() const { return m_Source; }
  const std::string& Field() const { return m_Field; }
  const std::string& Problem() const { return m_Problem; }

 private:
  std::string m_Source, m_Field, m_Problem;
};

inline constexpr std::uintmax_t MAX_DATA_FILE_BYTES = 1 << 20;

// The text of a regular file. A missing file, a folder, a device or a file larger than
// `maxBytes` is a DataError naming it.
std::string ReadDataFile(const std::filesystem::path& file, std::uintmax_t maxBytes = MAX_DATA_FILE_BYTES);

namespace Json {

// Far beyond any authored file; a value nested deeper is refused before anything walks it.
inline constexpr int MAX_DEPTH = 32;

// A syntax error names its line and column. Values nested deeper than MAX_DEPTH, numbers
// beyond a double's range and a field given twice in one object are refused as well.
nlohmann::json Parse(std::string_view text, const std::string& source);
nlohmann::json ParseFile(const std::filesystem::path& file);

// A value as a message shows it: scalars as written (long texts cut short), lists and
// objects by their kind, so a message never grows with the value.
std::string Describe(const nlohmann::json& value);

}  // namespace Json
}  // namespace Engine
