// The intro: its notices in the device's language, a bar that takes its minimum time to
// fill however quickly the game is ready, and the menu after it.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/Save.h"
#include "game/localization/TextTable.h"
#include "support/MenuFixture.h"

namespace {

using Vorlaine::Core::Language;
using Vorlaine::Core::State;

constexpr const char* INTRO = "CNV_Intro/Backdrop/SafeArea/";

// A launch on a device set to `device`, after a launch that saved `saved` with the tutorial done.
class IntroOn : public MenuFixture {
 protected:
  explicit IntroOn(const char* device, Language saved = Language::ENGLISH)
      : MenuFixture([device, saved] {
          s_Locale = std::make_unique<DeviceLocale>(device);
          Vorlaine::Core::Data record;
          record.Tutorial = true;
          record.CurrentLanguage = saved;
          Vorlaine::SaveSystem::Save::Store(record, Vorlaine::SaveSystem::Save::KEYNAME);
        }) {}
  ~IntroOn() override { s_Locale.reset(); }

  float Bar() { return At(std::string(INTRO) + "Loading/Fill").GetComponent<Engine::UI::Image>()->FillAmount(); }
  std::string Text(const std::string& path) { return At(INTRO + path).GetComponent<Engine::UI::Text>()->GetText(); }

  static inline std::unique_ptr<DeviceLocale> s_Locale;
};

class IntroTest : public IntroOn {
 protected:
  IntroTest() : IntroOn("en_US.UTF-8") {}
};

TEST_F(IntroTest, TheBarTakesItsMinimumTimeThenTheMenuOpens) {
  // The scene's pools are built within the first second; the bar still runs 0.5 s + 7 s.
  const struct {
    float at;  // seconds since the start
    float fill;
  } samples[] = {{0.4f, 0}, {1, 0.5f / 7}, {4, 3.5f / 7}, {7, 6.5f / 7}, {7.6f, 1}};
  float played = 2 * FRAME_TIME;
  for (const auto& s : samples) {
    PlaySeconds(s.at - played);
    played = s.at;
    EXPECT_NEAR(Bar(), s.fill, 0.02f) << "at " << s.at << " s";
    EXPECT_TRUE(Active("CNV_Intro"));
    EXPECT_FALSE(Active("CNV_Menu"));
  }
  PlaySeconds(8.3f - played);
  EXPECT_FALSE(Active("CNV_Intro"));
  EXPECT_TRUE(Active("CNV_Menu"));
  EXPECT_EQ(game().CurrentState, State::MENU);
}

TEST_F(IntroTest, TheSaveNoticeComesFirstThenTheHeadphones) {
  EXPECT_EQ(Text("SaveNotice/Notice"), content.texts.Get("intro.save", Language::ENGLISH));
  EXPECT_FALSE(At(std::string(INTRO) + "HeadphoneNotice").ActiveInHierarchy());
  PlaySeconds(3.1f);
  EXPECT_TRUE(At(std::string(INTRO) + "HeadphoneNotice").ActiveInHierarchy());
  EXPECT_EQ(Text("HeadphoneNotice/Notice"), "use headphones For a better experience");
}

TEST_F(IntroTest, AQuickStartEndsTheIntro) {
  StartRun(0);
  EXPECT_FALSE(Active("CNV_Intro"));
  PlaySeconds(9);
  EXPECT_EQ(game().CurrentState, State::INGAME) << "the intro's end opens no menu over the run";
  EXPECT_FALSE(Active("CNV_Menu"));
}

// A French device whose player chose English: the notices speak the device's language,
// the labels the player's.
class FrenchDeviceIntroTest : public IntroOn {
 protected:
  FrenchDeviceIntroTest() : IntroOn("fr_FR.UTF-8", Language::ENGLISH) {}
};

TEST_F(FrenchDeviceIntroTest, TheNoticesFollowTheDeviceNotTheRecord) {
  EXPECT_EQ(Text("SaveNotice/Notice"), "Ce jeu sauvegarde automatiquement");
  EXPECT_EQ(Text("Loading/Label"), "LOADING");
  PlaySeconds(3.1f);
  EXPECT_EQ(Text("HeadphoneNotice/Notice"), "Utilisez un casque pour une meilleure expérience");
}

}  // namespace
