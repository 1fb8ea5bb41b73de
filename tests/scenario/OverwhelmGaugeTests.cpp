// The overwhelm gauge of the in-game screen and its one-time explanation.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/shooter/skills/Library.h"
#include "game/shooter/ui/OverwhelmUI.h"
#include "support/GameSceneFixture.h"

namespace {

using Vorlaine::Shooter::UI::OverwhelmUI;

// Checks the gauge's percent text on its own, then fills the gauge in a real run to follow the
// first overheat from the freeze to the overwhelm state.
TEST(OverwhelmUITest, PercentTextHasTwoDigitsAtLeast) {
  // The share is rounded, not cut: 0.456 is 45.6 %, shown as 46.
  const std::pair<float, const char*> cases[] = {{0, "00 %"}, {0.07f, "07 %"}, {0.456f, "46 %"}, {1, "100 %"}};
  for (auto [fill, text] : cases) EXPECT_EQ(OverwhelmUI::PercentText(fill), text);
}

class OverwhelmGaugeTest : public GameSceneFixture {};

TEST_F(OverwhelmGaugeTest, TheFirstOverheatIsExplainedInFrozenTimeThenPlayGoesOn) {
  StartRun(0);
  Step(1.2f);
  // Two shots fill the gauge, 0.6 + 0.6 being above 1, so it is full within the short wait below.
  gun().m_OverwhelmPerShoot = 0.6f;
  HoldAim({1, 0});
  Step(0.3f);
  ASSERT_FLOAT_EQ(Engine::Time::TimeScale(), 0) << "frozen for the explanation";
  auto* gauge = scene.FindObjectOfType<OverwhelmUI>();
  ASSERT_NE(gauge, nullptr);
  EXPECT_TRUE(gauge->m_InCinematic);
  EXPECT_FALSE(Vorlaine::Shooter::Skills::Library::Instance->CanPause);
  // Flashes and shake take 2.3 s together, which leaves a margin of 0.2 s.
  Step(2.5f);  // 1.3 s of flashes, then a 1 s shake, in real time
  EXPECT_FALSE(gauge->m_InCinematic);
  EXPECT_TRUE(save().FirstOverheat);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
  EXPECT_TRUE(Vorlaine::Shooter::Skills::Library::Instance->CanPause);
  EXPECT_TRUE(gun().m_Overwhelm) << "the overwhelm state begins when the explanation ends";
  EXPECT_TRUE(gauge->m_Overwhelm);
}

}  // namespace
