// The progression screens' text files: a pair that breaks a rule is refused whole, with the
// file and the key named, so no screen shows a missing label.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "game/shooter/progression/ProgressionTexts.h"

using Vorlaine::Shooter::LoadProgressionTexts;
using Vorlaine::Shooter::TextFileError;

namespace {

class ProgressionTextsTest : public ::testing::Test {
 protected:
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "vorlaine_progression_texts";
  // The folder is made before each test and removed with its contents afterwards, so files from
  // one test do not reach another.
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  // Replaces any earlier content. The stream is a temporary, so the file is closed and complete
  // before the loader opens it.
  void Write(const char* name, const std::string& text) { std::ofstream(dir / name) << text; }
};

TEST_F(ProgressionTextsTest, TheShippedFilesLoadWithTheSameKeys) {
  const auto table = LoadProgressionTexts(Engine::AssetsDirectory() / "texts");
  // Comparing sizes is enough here: a key found in just one language makes the load throw, as the
  // next test shows.
  EXPECT_EQ(table.english.size(), table.french.size());
  EXPECT_EQ(table.english.at("button.back"), "BACK");
  EXPECT_EQ(table.french.at("button.back"), "RETOUR");
}

TEST_F(ProgressionTextsTest, ABrokenPairIsRefusedNamingTheFileAndTheKey) {
  struct Case {
    const char* what;
    std::string english, french;
    // A part of the message, not all of it; the check below searches for it, so text around it is
    // allowed.
    std::string error;
  };
  // A missing key is blamed on the file that lacks it: 'b' exists only in English, so the French
  // file is named.
  const Case cases[] = {
      {"a key only in English", R"({"texts": {"a": "A", "b": "B"}})", R"({"texts": {"a": "A"}})",
       "progression.fr.json: 'b' is missing (the other language has it)"},
      {"a key only in French", R"({"texts": {"a": "A"}})", R"({"texts": {"a": "A", "c": "C"}})",
       "progression.en.json: 'c' is missing (the other language has it)"},
      {"a value that is no text", R"({"texts": {"a": 3}})", R"({"texts": {"a": "A"}})",
       "progression.en.json: 'a': expected a text"},
      {"no texts object", R"({"a": "A"})", R"({"texts": {"a": "A"}})", "progression.en.json: expected {\"texts\""},
      {"not JSON", R"({"texts": {"a": "A"})", R"({"texts": {"a": "A"}})", "progression.en.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both files are written again for each case, so none depends on the texts of the case before.
    Write("progression.en.json", c.english);
    Write("progression.fr.json", c.french);
    try {
      LoadProgressionTexts(dir);
      // Reached only when the load returns without throwing, which would mean a broken pair was
      // accepted.
      ADD_FAILURE() << "accepted";
    } catch (const TextFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
  std::filesystem::remove(dir / "progression.fr.json");
  EXPECT_THROW(LoadProgressionTexts(dir), TextFileError) << "a missing file";
}

}  // namespace
