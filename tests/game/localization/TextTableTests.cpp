// The text files: every label in both languages, and a broken file named with its key.
#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/ui/Font.h"
#include "game/localization/TextTable.h"
#include "game/util/Utf8.h"
#include "support/TempFolder.h"

namespace {

using Vorlaine::Core::Language;
using Vorlaine::Localization::TextTable;
using Vorlaine::Localization::TextTableError;

// Reads both language files straight as JSON, not through the loaded table, and looks up each
// character of each text in both fonts. A missing glyph is reported with its file, key and code
// point.
TEST(TextTableTest, TheShippedTextsHaveEveryCharacterInTheFonts) {
  const std::filesystem::path folder = Engine::AssetsDirectory() / "texts";
  const TextTable table = TextTable::Load(folder);
  EXPECT_EQ(table.Get("menu.settings", Language::FRANCAIS), "PARAMÈTRES");
  size_t checked = 0;
  for (const char* file : {"ENGLISH.json", "FRANCAIS.json"}) {
    std::ifstream in(folder / file);
    const nlohmann::json doc = nlohmann::json::parse(in);
    for (const auto& [key, text] : doc["texts"].items()) {
      const std::string words = text.get<std::string>();
      for (size_t at = 0; at < words.size();) {
        // The loop header has no step, so Next must move `at` past the character it returns.
        // PARAMÈTRES is 11 bytes in UTF-8 but adds 10 to the count.
        const char32_t c = Vorlaine::TextHelpers::Utf8::Next(words, at);
        for (Engine::UI::Font* font : {Engine::UI::Font::Wording(), Engine::UI::Font::Heading()}) {
          // ASSERT leaves the test here, because the next line would call through the null
          // pointer.
          ASSERT_NE(font, nullptr);
          EXPECT_TRUE(font->HasGlyph(c)) << file << " " << key << ": U+" << std::hex << static_cast<uint32_t>(c);
        }
        ++checked;
      }
    }
  }
  // Without this floor, files with no texts would pass, since the loops would have nothing to
  // check.
  EXPECT_GT(checked, 500u);
}

class BrokenTextsTest : public ::testing::Test {
 protected:
  // The temporary stream closes at the end of the statement, so the text is written out before
  // LoadError reads it. Opening truncates, so a second Write to the same name replaces the first.
  void Write(const char* file, const std::string& text) { std::ofstream(m_Folder / file) << text; }
  // Turns a load into text: the error's message, or "(loaded)", which matches none of the expected
  // messages, so a fault that goes unnoticed fails the test as well.
  std::string LoadError() {
    try {
      TextTable::Load(m_Folder);
    } catch (const TextTableError& e) {
      return e.what();
    }
    return "(loaded)";
  }
  const TempFolder m_Temp{"texts"};
  // Must stay below m_Temp: members are initialised in order of declaration, and this one is bound
  // to what m_Temp returns.
  const std::filesystem::path& m_Folder = m_Temp.Path();
};

TEST_F(BrokenTextsTest, EachFaultNamesTheFileAndTheKey) {
  const char* good = R"({"texts": {"menu.play": "PLAY", "menu.quit": "QUIT"}})";
  struct Case {
    const char* french;
    const char* error;
  };
  const Case cases[] = {
      {R"({"texts": {"menu.play": "JOUER"}})", "ENGLISH.json"},  // a key the other file has
      {R"({"texts": {"menu.play": "JOUER", "menu.quit": ""}})", "FRANCAIS.json: texts.menu.quit: must be a non-empty text"},
      {R"({"texts": {"menu.play": "JOUER", "menu.quit": 3}})", "FRANCAIS.json: texts.menu.quit: must be a non-empty text"},
      {R"({"texts": {"menu.play": "JOUER", "menu.quit": "QUITTER"}, "txts": {}})", "FRANCAIS.json: txts: unknown field"},
      {R"({"text": {}})", "FRANCAIS.json: text: unknown field"},
      {R"([1, 2])", "FRANCAIS.json: must be an object"},
      {R"({"texts": {"menu.play": "JOUER",)", "FRANCAIS.json: not valid JSON"},
  };
  Write("ENGLISH.json", good);
  for (const Case& c : cases) {
    Write("FRANCAIS.json", c.french);
    const std::string error = LoadError();
    EXPECT_NE(error.find(c.error), std::string::npos) << c.french << " gave: " << error;
  }
  std::filesystem::remove(m_Folder / "FRANCAIS.json");
  EXPECT_NE(LoadError().find("FRANCAIS.json: cannot be opened"), std::string::npos);
  // The first case in full: the French file misses the key the English one has.
  Write("FRANCAIS.json", R"({"texts": {"menu.play": "JOUER"}})");
  EXPECT_NE(LoadError().find("FRANCAIS.json: texts.menu.quit: is missing (it is in ENGLISH.json)"), std::string::npos);
}

TEST(TextTableLookupTest, AnUnknownKeyIsNamed) {
  const TextTable table = TextTable::Load(Engine::AssetsDirectory() / "texts");
  try {
    table.Get("menu.nothing", Language::ENGLISH);
    FAIL() << "no error";
  } catch (const TextTableError& e) {
    // The file named is the one of the language asked for.
    EXPECT_NE(std::string(e.what()).find("ENGLISH.json: texts.menu.nothing: is missing"), std::string::npos) << e.what();
  }
}

}  // namespace
