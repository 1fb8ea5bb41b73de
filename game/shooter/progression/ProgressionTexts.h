#pragma once
// The labels of the result, selection, shop and achievement screens in English and French,
// read from assets/texts/progression.en.json and progression.fr.json. Each file is one
// object of keys to texts, e.g. {"button.back": "BACK"}; both files hold the same keys
// (a key missing from one, or a value that is no text, refuses the pair with the file and
// the key). "{name}" in a text is a slot the screen fills (Fill).
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace Vorlaine::Shooter {

class TextFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TextTable {
  std::map<std::string, std::string, std::less<>> english;
  std::map<std::string, std::string, std::less<>> french;
};

TextTable LoadProgressionTexts(const std::filesystem::path& folder);

// Whether the save record asks for French (English without a record).
bool FrenchIsChosen();
// The text for the record's language.
const std::string& Pick(const std::string& english, const std::string& french);
// `text` with every "{slot}" replaced by its value.
std::string Fill(std::string text, const std::vector<std::pair<std::string_view, std::string>>& slots);

class ProgressionTexts : public Engine::Component {
 public:
  static inline ProgressionTexts* Instance = nullptr;

  explicit ProgressionTexts(TextTable table) : m_Table(std::move(table)) { Instance = this; }
  ~ProgressionTexts() override {
    if (Instance == this) Instance = nullptr;
  }

  // The key's text in the record's language; the key itself (logged) when it has none.
  static std::string Get(std::string_view key);

 private:
  TextTable m_Table;
};

}  // namespace Vorlaine::Shooter
