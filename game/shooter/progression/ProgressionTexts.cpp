/*
 * Loads the English and French tables and looks texts up in them. Loading is strict and throws
 * TextFileError on the first problem, while a lookup is lenient and falls back to the key. The
 * language is read from the save record at each lookup, so switching it needs no reload, but texts
 * already on screen change only when they are set again.
 */
#include "game/shooter/progression/ProgressionTexts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/Log.h"
#include "game/core/DataManager.h"

namespace Vorlaine::Shooter {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

Table ReadTable(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw TextFileError(fmt::format("{}: cannot be read", file.string()));
  // Exceptions are turned off here, so bad JSON comes back as a discarded value and can be
  // reported with the file's name.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded()) throw TextFileError(fmt::format("{}: not valid JSON", file.string()));
  // The order matters: indexing a const JSON object by a key it lacks is undefined, so contains
  // has to be tested first.
  if (!j.is_object() || !j.contains("texts") || !j["texts"].is_object())
    throw TextFileError(fmt::format("{}: expected {{\"texts\": {{ key: text, ... }}}}", file.string()));
  const nlohmann::json& texts = j["texts"];
  Table table;
  for (auto it = texts.begin(); it != texts.end(); ++it) {
    if (!it->is_string()) throw TextFileError(fmt::format("{}: '{}': expected a text", file.string(), it.key()));
    table.emplace(it.key(), it->get<std::string>());
  }
  return table;
}

// Checks one direction only; LoadProgressionTexts calls it twice with the tables swapped, which
// together proves the key sets equal.
void RequireKeysOf(const Table& from, const Table& in, const std::filesystem::path& inFile) {
  for (const auto& [key, text] : from)
    if (!in.contains(key)) throw TextFileError(fmt::format("{}: '{}' is missing (the other language has it)", inFile.string(), key));
}

}  // namespace

TextTable LoadProgressionTexts(const std::filesystem::path& folder) {
  const std::filesystem::path englishFile = folder / "progression.en.json";
  const std::filesystem::path frenchFile = folder / "progression.fr.json";
  TextTable table{ReadTable(englishFile), ReadTable(frenchFile)};
  RequireKeysOf(table.english, table.french, frenchFile);
  RequireKeysOf(table.french, table.english, englishFile);
  return table;
}

bool FrenchIsChosen() {
  return Core::DataManager::Instance && Core::DataManager::Instance->Data().CurrentLanguage == Core::Language::FRANCAIS;
}

// Returns a reference to one of its arguments, so both must outlive the use of the result.
const std::string& Pick(const std::string& english, const std::string& french) { return FrenchIsChosen() ? french : english; }

std::string Fill(std::string text, const std::vector<std::pair<std::string_view, std::string>>& slots) {
  for (const auto& [slot, value] : slots) {
    // Doubled braces are literal braces to fmt, so the slot "level" gives the marker "{level}".
    const std::string marker = fmt::format("{{{}}}", slot);
    // The search resumes after the inserted value, so a value containing its own marker cannot
    // loop forever. Slots are filled in turn: "{level} / {max}" with 3 and 5 becomes "3 / {max}",
    // then "3 / 5".
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
      text.replace(at, marker.size(), value);
  }
  return text;
}

std::string ProgressionTexts::Get(std::string_view key) {
  if (Instance) {
    const Table& table = FrenchIsChosen() ? Instance->m_Table.french : Instance->m_Table.english;
    // The tables' std::less<> comparator lets a string_view be looked up without building a string
    // first.
    if (auto it = table.find(key); it != table.end()) return it->second;
  }
  Engine::Log::Warning("Texts", "no text for '{}'", key);
  return std::string(key);
}

}  // namespace Vorlaine::Shooter
