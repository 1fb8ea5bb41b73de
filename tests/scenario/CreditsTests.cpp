// The credits: the project and every library of the dependency list with its licence,
// rolling up (faster while anything is held) and back to the menu at the end or at once.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/shooter/ui/CanvasCredits.h"
#include "support/MenuFixture.h"

namespace {

using Vorlaine::Core::State;

// "libsdl2-dev  # SDL 2 | zlib" lines of tools/deps: name and licence.
std::vector<std::pair<std::string, std::string>> NotedLibraries() {
  // The path is relative, so the tests have to run from the directory that holds tools. If the
  // file can't be opened the list stays empty, and the caller's check on its size fails.
  std::ifstream deps("tools/deps");
  // The line above gives "SDL 2" and "zlib", without the blanks around them. The package name may
  // hold only lower-case letters, digits and . + -, and a line without both # and | is passed over
  // silently.
  const std::regex noted(R"(^\s*[a-z0-9.+-]+\s*#\s*(.*[^\s])\s*\|\s*(.*[^\s])\s*$)");
  std::vector<std::pair<std::string, std::string>> libraries;
  for (std::string line; std::getline(deps, line);)
    if (std::smatch m; std::regex_match(line, m, noted)) libraries.emplace_back(m[1], m[2]);
  return libraries;
}

class CreditsTest : public MenuFixture {
 protected:
  void OpenCredits() {
    ReachMenu();
    for (int i = 0; i < 3; ++i) Press(SDL_SCANCODE_DOWN);
    Press(SDL_SCANCODE_RETURN);
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_EQ(game().CurrentState, State::CREDITS);
  }
  Vorlaine::Shooter::CanvasCredits& credits() { return *Object("CNV_Credits").GetComponent<Vorlaine::Shooter::CanvasCredits>(); }
  float RollY() { return credits().m_CreditParent->LocalPosition().y; }
};

TEST_F(CreditsTest, TheyNameEveryLibraryOfTheDependencyListWithItsLicence) {
  const auto libraries = NotedLibraries();
  ASSERT_GE(libraries.size(), 15u) << "tools/deps notes every library it installs";
  OpenCredits();
  const std::string& text = At("CNV_Credits/Backdrop/Roll/Text").GetComponent<Engine::UI::Text>()->GetText();
  EXPECT_NE(text.find("VORLAINE"), std::string::npos);
  for (const auto& [name, licence] : libraries) {
    // The licence is looked for from the name onwards, so one that stands only before its library
    // doesn't count.
    const size_t at = text.find(name);
    ASSERT_NE(at, std::string::npos) << name;
    EXPECT_NE(text.find(licence, at), std::string::npos) << name << " " << licence;
  }
}

TEST_F(CreditsTest, TheyRollFasterWhileAKeyIsHeld) {
  OpenCredits();
  const float speed = credits().m_DefaultSpeed, faster = credits().m_MaxSpeed;
  ASSERT_GT(faster, speed);
  float from = RollY();
  PlaySeconds(1);
  EXPECT_NEAR(RollY() - from, speed, speed * 0.05f);
  InputDriver::Key(SDL_SCANCODE_SPACE, true);
  // Gives the roll time to get up to full speed, so that the second measurement holds none of the
  // change.
  Play(1);
  from = RollY();
  PlaySeconds(1);
  EXPECT_NEAR(RollY() - from, faster, faster * 0.05f);
  InputDriver::Key(SDL_SCANCODE_SPACE, false);
  Play(1);
  // The held key must only speed up the roll, not leave the credits.
  EXPECT_EQ(game().CurrentState, State::CREDITS);
}

TEST_F(CreditsTest, TheEndFadesOutAndReturnsToTheMenu) {
  OpenCredits();
  // Puts the roll just short of its end instead of playing all of it; it passes m_MinY within the
  // next 0.1 s.
  credits().m_CreditParent->SetLocalPosition({0, credits().m_MinY - 1, 0});
  PlaySeconds(0.1f);
  EXPECT_TRUE(credits().m_EndReached);
  PlaySeconds(2.8f);  // 1 s wait, 1 s fade, 1 s wait
  // About 2.9 s have passed since the roll was moved, just under the 3 s of the ending; the next
  // 0.3 s take it past them.
  EXPECT_EQ(game().CurrentState, State::CREDITS);
  PlaySeconds(0.3f);
  EXPECT_EQ(game().CurrentState, State::MENU);
}

TEST_F(CreditsTest, BackLeavesAtOnce) {
  OpenCredits();
  EXPECT_EQ(SelectedName(), "Back");
  for (const SDL_Scancode key : {SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE}) {
    PlaySeconds(1);
    Press(key);
    // Far less than the 3 s the ending takes, so a return by now can't be the fade-out's.
    PlaySeconds(0.4f);
    EXPECT_EQ(game().CurrentState, State::MENU) << SDL_GetScancodeName(key);
    // Opens the credits again for the next key, directly and not through the menu's entries.
    game().Credits();
    Play(2);
  }
}

}  // namespace
