// The settings screen as a player meets it: the volume rows change the sounds that are
// playing at once, the language row re-labels every screen, and leaving writes the record.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Save.h"
#include "game/localization/LocalizedText.h"
#include "game/module/audio/AudioManager.h"
#include "game/module/audio/SoundBank.h"
#include "game/shooter/ui/ButtonSelection.h"
#include "game/shooter/ui/VolumeSettingArea.h"
#include "support/MenuFixture.h"

namespace {

using Vorlaine::Core::Language;
using Vorlaine::Core::State;
using Vorlaine::Module::Audio::AudioManager;
using Vorlaine::Shooter2D::AudioEvents;

// These tests drive the settings screen with simulated keys, pads, mouse and fingers, then compare
// three views of the same setting: the value in save(), what the row or the playing sound shows,
// and the text kept under the "SAVE" key. A step changes save() at once, but the stored text
// changes when the screen is left, so a test that checks storage has to leave first. Time moves
// only through the fixture's play and input helpers, so a check made after input sees the state
// those helpers have run up to.
constexpr const char* ROWS = "CNV_SETTINGS/Backdrop/SafeArea/";

class SettingsScreenTest : public MenuFixture {
 protected:
  // Reaches the screen through the menu by key, two entries down and then Return. The assertion
  // ends only this helper when it fails, not the test that called it.
  void OpenSettings() {
    ReachMenu();
    Press(SDL_SCANCODE_DOWN);
    Press(SDL_SCANCODE_DOWN);
    Press(SDL_SCANCODE_RETURN);
    ASSERT_EQ(game().CurrentState, State::SETTINGS);
    PlaySeconds(0.3f);
  }
  Engine::GameObject& Row(const char* name) { return At(std::string(ROWS) + name); }
  Vorlaine::Shooter::VolumeSettingArea& VolumeRow(const char* name) {
    return *Row(name).GetComponent<Vorlaine::Shooter::VolumeSettingArea>();
  }
  // How many bars of a row are lit (its enable colour) once their flashes are over.
  int LitBars(const char* name) {
    // This wait moves the game clock, so calling LitBars in the middle of a timed hold would shift
    // its steps. Bars are compared by exact colour, and one still flashing would not count.
    PlaySeconds(0.3f);
    int lit = 0;
    for (const auto& bar : VolumeRow(name).m_VolumeBars) lit += bar->GetColor() == VolumeRow(name).m_EnableColor;
    return lit;
  }
  // With no record stored this gives an empty string, so a search for a tag finds nothing: "not
  // saved" checks pass and "saved" checks fail.
  static std::string Stored() { return Engine::KeyValueStore::Instance().GetString("SAVE").value_or(""); }
  // The event's own volume in the sound bank. A playing source is expected at this value times the
  // row's setting over 100, so a setting of 70 gives a factor of 0.7.
  static float EventVolume(const char* name) { return Vorlaine::Module::Audio::SoundBank::Game().GetEvent(name).Volume; }
  // Keeps the key down for the whole time so that repeat steps can occur, then runs a little
  // longer so that the release is handled before the caller checks.
  void Hold(SDL_Scancode key, float seconds) {
    InputDriver::Key(key, true);
    PlaySeconds(seconds);
    InputDriver::Key(key, false);
    Play(2);
  }
};

TEST_F(SettingsScreenTest, AVolumeChangeReachesThePlayingSoundsAtOnceAndIsSavedOnLeaving) {
  OpenSettings();
  EXPECT_EQ(SelectedName(), "EffectVolume") << "the first row is current when the screen opens";
  EXPECT_EQ(LitBars("EffectVolume"), 7) << "70 lights bars 0 to 6";
  // One sound for each volume row: the alarm follows EffectVolume and the menu music follows
  // MusicVolume, so a change that leaks into the other row shows up.
  Engine::AudioSource* music = AudioManager::Play(AudioEvents::MainMenu, true);
  Engine::AudioSource* alarm = AudioManager::Play(AudioEvents::Alarm, true);
  ASSERT_TRUE(music && alarm);
  Play(1);
  EXPECT_NEAR(music->Volume(), EventVolume("MainMenu") * 0.7f, 1e-4f);
  EXPECT_NEAR(alarm->Volume(), EventVolume("Alarm") * 0.7f, 1e-4f);

  Press(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(save().EffectVolume, 80);
  EXPECT_NEAR(alarm->Volume(), EventVolume("Alarm") * 0.8f, 1e-4f) << "at once";
  EXPECT_NEAR(music->Volume(), EventVolume("MainMenu") * 0.7f, 1e-4f) << "the music has its own row";
  EXPECT_EQ(LitBars("EffectVolume"), 8);
  Press(SDL_SCANCODE_DOWN);
  // Two steps of 10 take the music from 70 to 50, which lights bars 0 to 4.
  Press(SDL_SCANCODE_LEFT);
  Press(SDL_SCANCODE_LEFT);
  EXPECT_EQ(save().MusicVolume, 50);
  EXPECT_NEAR(music->Volume(), EventVolume("MainMenu") * 0.5f, 1e-4f);
  EXPECT_EQ(LitBars("MusicVolume"), 5);

  EXPECT_EQ(Stored().find("<MusicVolume>50</MusicVolume>"), std::string::npos) << "written only on leaving";
  Press(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(game().CurrentState, State::MENU);
  EXPECT_NE(Stored().find("<MusicVolume>50</MusicVolume>"), std::string::npos);
  EXPECT_NE(Stored().find("<EffectVolume>80</EffectVolume>"), std::string::npos);
}

// Each exit is given a new value to save, so a record left by the previous exit cannot satisfy the
// check.
TEST_F(SettingsScreenTest, EveryWayOutSavesAndReturnsToTheMenu) {
  InputDriver::VirtualGamepad pad;
  ASSERT_TRUE(pad.Attached());
  const std::function<void()> ways[] = {
      [this] { Press(SDL_SCANCODE_ESCAPE); },
      [&] {
        pad.Button(SDL_CONTROLLER_BUTTON_B, true);
        Play(2);
        pad.Button(SDL_CONTROLLER_BUTTON_B, false);
        Play(2);
      },
      [this] { Click(Row("Back")); },
      [this] { Tap(Row("Back")); },
      [this] {
        // Three steps down reach Back only if the reopened screen starts on its first row again,
        // whatever was selected when it was left.
        for (int i = 0; i < 3; ++i) Press(SDL_SCANCODE_DOWN);
        ASSERT_EQ(SelectedName(), "Back");
        Press(SDL_SCANCODE_RETURN);
      },
  };
  OpenSettings();
  int volume = save().EffectVolume;
  for (const auto& leave : ways) {
    Press(SDL_SCANCODE_LEFT);
    // Starting from 70, the five exits must store 60, 50, 40, 30 and 20. The lower end is not
    // reached, so each Left press really changes the value.
    volume -= 10;
    leave();
    EXPECT_EQ(game().CurrentState, State::MENU);
    EXPECT_NE(Stored().find("<EffectVolume>" + std::to_string(volume) + "</EffectVolume>"), std::string::npos);
    // Reopens the screen directly rather than through the menu keys. The next Left press relies on
    // EffectVolume being current again.
    game().Settings();
    PlaySeconds(0.3f);
  }
}

TEST_F(SettingsScreenTest, TheRowsStopAtTheirEnds) {
  save().EffectVolume = 10;
  save().MusicVolume = 100;
  OpenSettings();
  Press(SDL_SCANCODE_LEFT);
  EXPECT_EQ(save().EffectVolume, 0);
  EXPECT_EQ(LitBars("EffectVolume"), 0);
  Press(SDL_SCANCODE_LEFT);
  EXPECT_EQ(save().EffectVolume, 0);
  // The index is that of the last lit bar, volume / 10 - 1: 100 gives 9, 10 gives 0, and silence
  // gives -1.
  EXPECT_EQ(VolumeRow("EffectVolume").m_Index, -1);
  Press(SDL_SCANCODE_DOWN);
  Press(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(save().MusicVolume, 100);
  EXPECT_EQ(LitBars("MusicVolume"), 10);
}

TEST_F(SettingsScreenTest, HoldingAStepsEveryFifthOfASecond) {
  save().EffectVolume = 0;
  OpenSettings();
  // A held key steps at once, then once per 0.2 s of holding: 0, 0.2, 0.4, 0.6 in 0.7 s.
  Hold(SDL_SCANCODE_RIGHT, 0.7f);
  // Four steps of 10 from 0.
  EXPECT_EQ(save().EffectVolume, 40);
  // A stick pushed only half way is not a step.
  InputDriver::VirtualGamepad pad;
  ASSERT_TRUE(pad.Attached());
  Play(2);
  pad.LeftStick({0.5f, 0});
  // Half a second would be long enough for three steps if the half push counted.
  PlaySeconds(0.5f);
  EXPECT_EQ(save().EffectVolume, 40);
  pad.LeftStick({1, 0});
  PlaySeconds(0.3f);
  pad.LeftStick({0, 0});
  Play(2);
  // The full push lasts 0.3 s, which covers the steps at 0 and 0.2 s: 40 + 20 = 60.
  EXPECT_EQ(save().EffectVolume, 60);
}

TEST_F(SettingsScreenTest, TheBarsFollowAHeldPointer) {
  OpenSettings();
  std::vector<glm::vec2> bars;
  // A row has other children, such as its arrows, so bars are picked by name. Their order matters
  // below: the centre of bars[i] stands for a volume of (i + 1) * 10.
  for (Engine::Transform* child : Row("EffectVolume").GetTransform().Children())
    if (child->GetGameObject().Name() == "Bar") bars.push_back(ScreenRect(child->GetGameObject()).Center());
  ASSERT_EQ(bars.size(), 10u);
  // The mouse: pressed on the fourth bar, dragged to the ninth.
  InputDriver::MouseMove(bars[3]);
  Play(1);
  InputDriver::MouseButton(SDL_BUTTON_LEFT, true, bars[3]);
  Play(1);
  EXPECT_EQ(save().EffectVolume, 40);
  // The button is still down, so moving alone is enough to change the value; no second press is
  // sent.
  InputDriver::MouseMove(bars[8]);
  Play(1);
  EXPECT_EQ(save().EffectVolume, 90);
  InputDriver::MouseButton(SDL_BUTTON_LEFT, false, bars[8]);
  Play(1);
  // The third bar would mean 30 if hovering counted.
  InputDriver::MouseMove(bars[2]);
  Play(1);
  EXPECT_EQ(save().EffectVolume, 90) << "a pointer that only hovers changes nothing";
  // A finger: down on the sixth bar, out past the first one to the left.
  InputDriver::FingerDown(3, bars[5]);
  Play(1);
  EXPECT_EQ(save().EffectVolume, 60);
  InputDriver::FingerMove(3, bars[0]);
  Play(1);
  EXPECT_EQ(save().EffectVolume, 10);
  // Beyond the first bar the value falls to 0 instead of staying at 10, so a drag can silence the
  // row.
  InputDriver::FingerMove(3, bars[0] - glm::vec2(80, 0));
  Play(1);
  EXPECT_EQ(save().EffectVolume, 0);
  EXPECT_EQ(VolumeRow("EffectVolume").m_Index, -1);
  InputDriver::FingerUp(3, bars[0] - glm::vec2(80, 0));
  Play(2);
  EXPECT_EQ(LitBars("EffectVolume"), 0);
}

TEST_F(SettingsScreenTest, AFingerUsesTheArrows) {
  OpenSettings();
  Tap(Row("MusicVolume/Right"));
  EXPECT_EQ(SelectedName(), "MusicVolume") << "touching a row makes it current";
  EXPECT_EQ(save().MusicVolume, 80);
  Tap(Row("MusicVolume/Left"));
  Tap(Row("MusicVolume/Left"));
  EXPECT_EQ(save().MusicVolume, 60);
  // From the starting language, Left here and Right in the last test both arrive at FRANCAIS.
  Tap(Row("Language/Left"));
  EXPECT_EQ(save().CurrentLanguage, Language::FRANCAIS);
  EXPECT_EQ(SelectedName(), "Language");
}

TEST_F(SettingsScreenTest, APushWithTheBackButtonSelectedChangesNothing) {
  OpenSettings();
  for (int i = 0; i < 3; ++i) Press(SDL_SCANCODE_DOWN);
  ASSERT_EQ(SelectedName(), "Back");
  // A copy, not a reference; otherwise the checks would compare the live record with itself.
  const auto before = save();
  for (const SDL_Scancode key : {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}) {
    // Long enough for a press and its repeats, so a late step would be caught as well.
    Hold(key, 0.5f);
    EXPECT_EQ(save().EffectVolume, before.EffectVolume);
    EXPECT_EQ(save().MusicVolume, before.MusicVolume);
    EXPECT_EQ(save().CurrentLanguage, before.CurrentLanguage);
    EXPECT_EQ(SelectedName(), "Back");
  }
}

TEST_F(SettingsScreenTest, CancelElsewhereNeitherSavesNorLeaves) {
  ReachMenu();
  // Changed in memory only, after the menu is reached, so 30 could get into the stored text only
  // if Escape saved it.
  save().MusicVolume = 30;
  Press(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(game().CurrentState, State::MENU);
  EXPECT_EQ(Stored().find("<MusicVolume>30</MusicVolume>"), std::string::npos);
}

TEST_F(SettingsScreenTest, TheLanguageRowRelabelsEveryScreen) {
  OpenSettings();
  Press(SDL_SCANCODE_DOWN);
  Press(SDL_SCANCODE_DOWN);
  ASSERT_EQ(SelectedName(), "Language");
  Press(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(save().CurrentLanguage, Language::FRANCAIS);
  EXPECT_EQ(Row("Language/Value").GetComponent<Engine::UI::Text>()->GetText(), "FRANCAIS");
  // Every label: those shown now at once, the hidden ones when their screen shows.
  const auto expectFrench = [&](const char* where) {
    std::vector<Vorlaine::Localization::LocalizedText*> labels;
    for (const char* canvas : {"CNV_SETTINGS", "CNV_Menu", "CNV_Credits", "CNV_Pause", "CNV_Intro"})
      Object(canvas).GetComponentsInChildren(labels, false);
    for (auto* label : labels)
      EXPECT_EQ(label->m_Text->GetText(), label->m_StringFRA) << label->GetGameObject().Name() << " " << where;
    // Buttons are searched for the French words rather than compared whole, since their text may
    // hold more than the label.
    std::vector<Vorlaine::Shooter::ButtonSelection*> buttons;
    for (const char* canvas : {"CNV_SETTINGS", "CNV_Menu", "CNV_Credits", "CNV_Pause"})
      Object(canvas).GetComponentsInChildren(buttons, false);
    for (auto* button : buttons)
      EXPECT_NE(button->m_Text->GetText().find(button->m_TextDisplay_FRA), std::string::npos)
          << button->GetGameObject().Name() << " " << where;
    // The count lets the callers demand a minimum, so a search that finds no labels cannot pass
    // unnoticed.
    return labels.size() + buttons.size();
  };
  EXPECT_GT(expectFrench("in the settings"), 4u);
  Press(SDL_SCANCODE_ESCAPE);
  EXPECT_GT(expectFrench("in the menu"), 4u);
  game().Credits();
  Play(2);
  EXPECT_GT(expectFrench("in the credits"), 2u);
  StartRun(0);
  PlaySeconds(0.5f);
  Press(SDL_SCANCODE_ESCAPE);
  PlaySeconds(0.3f);
  EXPECT_GT(expectFrench("in the pause"), 2u);
  // The language was stored by the Escape that left the settings; going through the credits and a
  // run must not have lost it.
  EXPECT_NE(Stored().find("<CurrentLanguage>FRANCAIS</CurrentLanguage>"), std::string::npos) << "saved on leaving";
}

}  // namespace
