#pragma once
// Every label of every screen, one file per language: assets/texts/<LANGUAGE>.json, named by
// the value the save record stores (ENGLISH.json, FRANCAIS.json), each holding
//   { "texts": { "menu.play": "PLAY", ... } }
// Every file must hold the same keys, so no screen can miss a translation; a file that
// breaks this, or is not that shape, stops the load with a message naming the file and key.
#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/core/Language.h"

namespace Vorlaine::Localization {

class TextTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TextTable {
 public:
  static constexpr size_t LANGUAGE_COUNT = XmlEnumNames(Core::Language{}).size();

  // Reads the file of every language from `folder`; throws TextTableError.
  static TextTable Load(const std::filesystem::path& folder);

  // The text of `key`; an unknown key throws TextTableError naming it.
  const std::string& Get(std::string_view key, Core::Language language) const;
  // The text of `key` in every language, indexed by Language.
  std::array<std::string, LANGUAGE_COUNT> All(std::string_view key) const;

 private:
  std::filesystem::path m_Folder;
  std::array<std::map<std::string, std::string, std::less<>>, LANGUAGE_COUNT> m_Texts;
};

}  // namespace Vorlaine::Localization
