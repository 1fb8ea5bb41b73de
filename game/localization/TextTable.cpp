/*
 * Loads one JSON file per language into maps and serves texts from them by key. Load reads and
 * checks every file, then compares their keys in both directions, so a table it returns has the
 * same keys in each language. Bad content is thrown as a TextTableError that names the file and,
 * where there is one, the key.
 */
#include "game/localization/TextTable.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace Vorlaine::Localization {
namespace {

using nlohmann::json;

std::map<std::string, std::string, std::less<>> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw TextTableError(fmt::format("{}: cannot be opened", file.string()));
  json doc;
  try {
    doc = json::parse(in);
  } catch (const json::parse_error& e) {
    throw TextTableError(fmt::format("{}: not valid JSON: {}", file.string(), e.what()));
  }
  if (!doc.is_object()) throw TextTableError(fmt::format("{}: must be an object with a \"texts\" object", file.string()));
  // Checked before the presence of texts, so a misspelt "text" is reported by its own name as an
  // unknown field.
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "texts") throw TextTableError(fmt::format("{}: {}: unknown field", file.string(), it.key()));
  if (!doc.contains("texts") || !doc["texts"].is_object())
    throw TextTableError(fmt::format("{}: needs a \"texts\" object", file.string()));
  std::map<std::string, std::string, std::less<>> texts;
  for (auto it = doc["texts"].begin(); it != doc["texts"].end(); ++it) {
    if (!it->is_string() || it->get<std::string>().empty())
      throw TextTableError(fmt::format("{}: texts.{}: must be a non-empty text", file.string(), it.key()));
    texts.emplace(it.key(), it->get<std::string>());
  }
  return texts;
}

// The index doubles as the Language value, so the enumeration must count up from 0 in the order of
// XmlEnumNames.
std::filesystem::path FileOf(const std::filesystem::path& folder, size_t language) {
  return folder / fmt::format("{}.json", XmlEnumNames(Core::Language{})[language]);
}

}  // namespace

TextTable TextTable::Load(const std::filesystem::path& folder) {
  TextTable table;
  table.m_Folder = folder;
  // All files are read first, as the check below looks each key up in every other map.
  for (size_t l = 0; l < LANGUAGE_COUNT; ++l) table.m_Texts[l] = ReadFile(FileOf(folder, l));
  // Each key of one file must be in all the others.
  for (size_t l = 0; l < LANGUAGE_COUNT; ++l)
    for (const auto& [key, text] : table.m_Texts[l])
      for (size_t other = 0; other < LANGUAGE_COUNT; ++other)
        if (!table.m_Texts[other].contains(key))
          throw TextTableError(fmt::format("{}: texts.{}: is missing (it is in {})", FileOf(folder, other).string(), key,
                                           FileOf(folder, l).filename().string()));
  return table;
}

// The reference points into the table and lasts only as long as it does.
const std::string& TextTable::Get(std::string_view key, Core::Language language) const {
  // A negative value turns into a huge size_t here, so the one comparison below refuses it as
  // well.
  const auto l = static_cast<size_t>(language);
  if (l >= LANGUAGE_COUNT) throw TextTableError(fmt::format("language {} has no texts", static_cast<int>(language)));
  const auto it = m_Texts[l].find(key);
  if (it == m_Texts[l].end()) throw TextTableError(fmt::format("{}: texts.{}: is missing", FileOf(m_Folder, l).string(), key));
  return it->second;
}

std::array<std::string, TextTable::LANGUAGE_COUNT> TextTable::All(std::string_view key) const {
  std::array<std::string, LANGUAGE_COUNT> all;
  for (size_t l = 0; l < LANGUAGE_COUNT; ++l) all[l] = Get(key, static_cast<Core::Language>(l));
  return all;
}

}  // namespace Vorlaine::Localization
