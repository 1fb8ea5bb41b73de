// Which language the screens speak: the device's until the tutorial is completed, then the
// saved one, on every label from the first frame.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/Save.h"
#include "game/localization/LocalizationManager.h"
#include "game/localization/LocalizedText.h"
#include "support/TutorialFixture.h"

namespace {

using Vorlaine::Core::Language;

struct Launch {
  const char* name;
  const char* device;     // the system's locale
  bool tutorialDone;      // in the record saved by the last launch
  Language saved;         // the record's language
  Language expected;      // what the screens speak
};

// The record of an earlier launch, then the scene, on a device set to `launch.device`.
class LanguageTest : public MenuFixture, public ::testing::WithParamInterface<Launch> {
 protected:
  LanguageTest()
      : MenuFixture([] {
          m_Locale = std::make_unique<DeviceLocale>(GetParam().device);
          Vorlaine::Core::Data record;
          record.Tutorial = GetParam().tutorialDone;
          record.CurrentLanguage = GetParam().saved;
          Vorlaine::SaveSystem::Save::Store(record, Vorlaine::SaveSystem::Save::KEYNAME);
        }) {}
  ~LanguageTest() override { m_Locale.reset(); }

  static inline std::unique_ptr<DeviceLocale> m_Locale;
};

TEST_P(LanguageTest, TheScreensSpeakTheDevicesLanguageUntilTheTutorialIsDone) {
  const Launch& launch = GetParam();
  // The fixture has played the first two frames: the intro's labels are already in the
  // launch's language, not first in English.
  auto* loading = At("CNV_Intro/Backdrop/SafeArea/Loading/Label").GetComponent<Vorlaine::Localization::LocalizedText>();
  const std::string& expected = launch.expected == Language::FRANCAIS ? loading->m_StringFRA : loading->m_StringENG;
  EXPECT_EQ(loading->m_Text->GetText(), expected);
  EXPECT_EQ(save().CurrentLanguage, launch.expected);
  EXPECT_EQ(Vorlaine::Localization::LocalizationManager::Instance->CurrentLanguage(), launch.expected);
  PlaySeconds(1);
  EXPECT_EQ(loading->m_Text->GetText(), expected) << "and they stay so";
  ReachMenu();
  auto* play = At("CNV_Menu/Backdrop/SafeArea/Buttons/Skills/Caption").GetComponent<Engine::UI::Text>();
  EXPECT_EQ(play->GetText(), launch.expected == Language::FRANCAIS ? "COMPÉTENCES" : "SKILLS");
}

INSTANTIATE_TEST_SUITE_P(Launches, LanguageTest,
                         ::testing::Values(
                             // A first launch follows the device.
                             Launch{"FrenchDevice", "fr_FR.UTF-8", false, Language::ENGLISH, Language::FRANCAIS},
                             Launch{"GermanDevice", "de_DE.UTF-8", false, Language::ENGLISH, Language::ENGLISH},
                             // Before the tutorial is done the device wins over a choice made in the settings.
                             Launch{"ChoiceBeforeTutorial", "en_GB.UTF-8", false, Language::FRANCAIS, Language::ENGLISH},
                             // After it, the saved language, whatever the device.
                             Launch{"EnglishAfterTutorial", "fr_CA.UTF-8", true, Language::ENGLISH, Language::ENGLISH},
                             Launch{"FrenchAfterTutorial", "en_US.UTF-8", true, Language::FRANCAIS, Language::FRANCAIS}),
                         [](const ::testing::TestParamInfo<Launch>& info) { return std::string(info.param.name); });

// A first launch on a French device, played through the tutorial: the record is saved with
// the tutorial done and the device's language, which the launches above then keep.
class FirstLaunchTest : public TutorialFixture {
 protected:
  FirstLaunchTest() : TutorialFixture([] { m_Locale = std::make_unique<DeviceLocale>("fr_FR.UTF-8"); }) {}
  ~FirstLaunchTest() override { m_Locale.reset(); }

  static inline std::unique_ptr<DeviceLocale> m_Locale;
};

TEST_F(FirstLaunchTest, FinishingTheTutorialStoresItDoneInTheDevicesLanguage) {
  PlayTutorial();
  ASSERT_EQ(game().CurrentState, Vorlaine::Core::State::INGAME);
  const auto stored = Vorlaine::SaveSystem::Save::Load<Vorlaine::Core::Data>();
  EXPECT_TRUE(stored.Tutorial);
  EXPECT_EQ(stored.CurrentLanguage, Language::FRANCAIS);
}

}  // namespace
