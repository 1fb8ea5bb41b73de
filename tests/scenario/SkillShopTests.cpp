// The skill shop as players use it: pips and prices, buying a level, the refusals, leaving
// to where the shop was opened from, and levels read from the save record.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/skills/SkillManager.h"
#include "support/ProgressionFixture.h"

namespace {

using Vorlaine::Core::State;
using Vorlaine::Module::Audio::AudioManager;
using Vorlaine::Shooter2D::AudioEvents;

class SkillShopTest : public ProgressionFixture {
 protected:
  const Vorlaine::Shooter::Skills::BaseSkillData& Skill(int id) { return *skillButton(id).Data(); }
  int CostOfLevel(int id, int level) { return Skill(id).Cost.at(static_cast<size_t>(level)); }
  std::vector<float> PipAlphas(int id) {
    std::vector<float> alphas;
    for (const auto& pip : skillButton(id).m_LevelImage) alphas.push_back(pip->GetColor().a);
    return alphas;
  }
};

TEST_F(SkillShopTest, ASkillAtLevelThreeShowsThreePipsAndThePriceOfTheFourth) {
  save().SkillLevels[0] = 3;
  OpenShop();
  const auto& button = skillButton(0);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(button.m_LevelImage[static_cast<size_t>(i)]->GetColor(), i < 3 ? button.m_ActiveColor : Engine::Color(1, 1, 1, 0.3f))
        << "pip " << i;
  EXPECT_EQ(TextOf(button.m_TXT_Cost), std::to_string(CostOfLevel(0, 4)));
  EXPECT_EQ(TextOf(shop().m_CurrentSkillLevel), "LEVEL 3 / 5");
  EXPECT_EQ(TextOf(shop().m_TextBuy), "BUY");
}

TEST_F(SkillShopTest, BuyingALevelSpendsItsPriceAndStoresTheLevelAtOnce) {
  save().SkillLevels[0] = 3;
  save().Currency = CostOfLevel(0, 4) + 10;
  OpenShop();
  const std::string before = TextOf(shop().m_CurrentSkillDescription);
  Press(SDL_SCANCODE_RETURN);  // on the highlighted skill
  EXPECT_EQ(save().SkillLevels[0], 4);
  EXPECT_EQ(save().Currency, 10);
  EXPECT_EQ(Stored().SkillLevels[0], 4);
  EXPECT_EQ(Stored().Currency, 10);
  EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::UI_Buy));
  EXPECT_EQ(TextOf(skillButton(0).m_TXT_Cost), std::to_string(CostOfLevel(0, 5)));
  EXPECT_NE(TextOf(shop().m_CurrentSkillDescription), before) << "the panel shows the next level's value";
  EXPECT_EQ(TextOf(shop().m_CurrentSkillLevel), "LEVEL 4 / 5");
}

TEST_F(SkillShopTest, TheLastLevelShowsMaxAndTheCurrentValue) {
  save().SkillLevels[0] = 4;
  save().Currency = CostOfLevel(0, 5) * 2;
  OpenShop();
  ASSERT_TRUE(skillButton(0).m_CanBuy->ActiveSelf());
  shop().Buy();
  EXPECT_EQ(TextOf(skillButton(0).m_TXT_Cost), "MAX");
  EXPECT_FALSE(skillButton(0).m_CanBuy->ActiveSelf());
  const std::string description = TextOf(shop().m_CurrentSkillDescription);
  EXPECT_EQ(description.find('<'), std::string::npos) << description;
  EXPECT_NE(description.find("50"), std::string::npos) << "level 5's value: " << description;
}

TEST_F(SkillShopTest, AMaxedSkillOrAShortPurseIsRefused) {
  save().SkillLevels = std::vector<int32_t>(12, 0);
  save().SkillLevels[1] = 5;
  save().Currency = CostOfLevel(0, 1) - 1;
  OpenShop();
  for (int id : {1, 0}) {
    SCOPED_TRACE(id);
    skillButton(id).OnSelect();
    const std::vector<int32_t> levels = save().SkillLevels;
    shop().Buy();
    EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::UI_Cancel));
    StepFrames(3);
    EXPECT_NE(skillButton(id).GetTransform().LocalPosition(), glm::vec3(0)) << "the button shakes";
    Step(0.3f);
    EXPECT_EQ(skillButton(id).GetTransform().LocalPosition(), glm::vec3(0));
    EXPECT_EQ(save().SkillLevels, levels);
    EXPECT_EQ(save().Currency, CostOfLevel(0, 1) - 1);
  }
}

TEST_F(SkillShopTest, LeavingGoesBackWhereTheShopWasOpenedFrom) {
  OpenShop();  // from the menu
  Press(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(game().CurrentState, State::MENU);
}

// One Escape used to go through two screens: the shop went back to the ship selection,
// whose own Cancel handler then saw its state and went on to the menu.
TEST_F(SkillShopTest, OneBackPressFromTheShopOpenedAfterARunStopsAtTheShipSelection) {
  // Both screens shown once, the shop first: each listens to its own Cancel from then on.
  OpenShop();
  Press(SDL_SCANCODE_ESCAPE);
  OpenSelection();
  Press(SDL_SCANCODE_ESCAPE);
  ASSERT_EQ(game().CurrentState, State::MENU);
  EndRun(false, 0, 5);
  Step(REVEAL);
  result().Skills();
  StepFrames(2);
  ASSERT_EQ(game().CurrentState, State::SKILL_SELECTION);
  Press(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(game().CurrentState, State::CHARACTER_SELECTION);
  Press(SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(game().CurrentState, State::MENU) << "a second press goes on";
}

// The result screen's marker and the shop used each skill's working level, filled only by a
// shown shop button: every skill looked buyable at level 1.
TEST_F(SkillShopTest, MarkersAndPanelsReadTheSavedLevels) {
  save().SkillLevels = std::vector<int32_t>(12, 5);
  save().Currency = 1000000;
  EndRun(false, 0, 12);
  Step(REVEAL);
  EXPECT_FALSE(result().m_CanBuy->ActiveSelf()) << "every skill is at its top level";

  save().SkillLevels[0] = 2;
  result().Skills();
  StepFrames(2);
  EXPECT_EQ(TextOf(shop().m_CurrentSkillLevel), "LEVEL 2 / 5");
}

// A stored level above the top made the price read past the end of the price list.
TEST_F(SkillShopTest, AStoredLevelAboveTheTopReadsAsTheTop) {
  save().SkillLevels[0] = 9;
  save().Currency = 1000000;
  OpenShop();
  EXPECT_EQ(TextOf(skillButton(0).m_TXT_Cost), "MAX");
  EXPECT_FALSE(skillButton(0).m_CanBuy->ActiveSelf());
  EXPECT_EQ(TextOf(shop().m_CurrentSkillLevel), "LEVEL 5 / 5");
  shop().Buy();
  EXPECT_EQ(save().SkillLevels[0], 9) << "refused, and the stored value stays as it was";
  EXPECT_EQ(save().Currency, 1000000);
}

TEST_F(SkillShopTest, FrenchPlayersReadTheShopInFrench) {
  save().CurrentLanguage = Vorlaine::Core::Language::FRANCAIS;
  OpenShop();
  EXPECT_EQ(TextOf(shop().m_TextBuy), "ACHETER");
  EXPECT_EQ(TextOf(shop().m_CurrentSkillTitle), Skill(0).SkillName_FR);
  EXPECT_EQ(TextOf(shop().m_CurrentSkillLevel), "NIVEAU 0 / 5");
}

}  // namespace
