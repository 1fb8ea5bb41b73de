// The shuriken ring of the overwhelm state: it comes 0.2 s in, circles the ship 3 units out
// and goes when the state ends; a state that ends within the 0.2 s makes none.
#include <gtest/gtest.h>

#include <cmath>

#include "game/shooter/projectiles/ShurikenBullet.h"
#include "game/shooter/skills/ShurikenCreator.h"
#include "support/SkillFixture.h"

namespace {

using Vorlaine::Shooter::ShurikenBullet;
using Vorlaine::Shooter::Skills::ShurikenCreator;

class ShurikenSkillTest : public SkillFixture {
 protected:
  ShurikenCreator* Ring() { return scene.FindObjectOfType<ShurikenCreator>(); }
  std::vector<ShurikenBullet*> Blades() {
    std::vector<ShurikenBullet*> blades;
    if (ShurikenCreator* ring = Ring()) ring->GetGameObject().GetComponentsInChildren(blades);
    return blades;
  }
};

TEST_F(ShurikenSkillTest, TheRingComesAFifthOfASecondInAndGoesWithTheState) {
  SetAllSkills(5);  // six blades
  StartQuietRunOf(0);
  StartOverwhelm();
  Step(0.18f);
  EXPECT_EQ(Ring(), nullptr);
  Step(0.04f);
  ASSERT_NE(Ring(), nullptr);
  const std::vector<ShurikenBullet*> blades = Blades();
  ASSERT_EQ(blades.size(), 6u);
  for (ShurikenBullet* blade : blades) EXPECT_NEAR(DistanceToShip(blade->GetTransform()), 3, 1e-3f);

  // The ring follows the ship and turns at 300 degrees a second.
  const glm::vec3 before = blades[0]->GetTransform().Position() - shipPosition();
  ship().GetTransform().SetPosition(shipPosition() + glm::vec3(2, 1, 0));
  StepFrames(6);
  const glm::vec3 after = blades[0]->GetTransform().Position() - shipPosition();
  EXPECT_NEAR(glm::length(after), 3, 1e-3f);
  const float turned = std::atan2(before.x * after.y - before.y * after.x, glm::dot(before, after)) * 57.29578f;
  EXPECT_NEAR(turned, 300 * 6 * FRAME_TIME, 0.5f);

  // The state drains over the ship's 5 s; the ring is gone with it.
  Step(4);
  EXPECT_NE(Ring(), nullptr);
  Step(1.2f);
  ASSERT_FALSE(gun().m_Overwhelm);
  EXPECT_EQ(Ring(), nullptr);
}

TEST_F(ShurikenSkillTest, AStateEndedWithinTheDelayMakesNoRing) {
  for (const bool toTheMenu : {true, false}) {
    SCOPED_TRACE(toTheMenu ? "pause, then the menu" : "the run won");
    SetAllSkills(5);
    StartQuietRunOf(0);
    StartOverwhelm();
    Step(0.1f);
    if (toTheMenu) {
      Pause();
      pauseScreen().MainMenu();
    } else {
      game().Win();
    }
    Step(1);
    EXPECT_EQ(Ring(), nullptr);
  }
}

TEST_F(ShurikenSkillTest, AtLevelZeroTheStateHasNoBlades) {
  SetAllSkills(0);
  StartQuietRunOf(0);
  StartOverwhelm();
  Step(0.5f);
  EXPECT_TRUE(Blades().empty());
}

}  // namespace
