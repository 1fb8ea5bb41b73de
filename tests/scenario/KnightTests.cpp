// The Knight's attacks in the assembled game: its charge ricochets inside its rectangle one
// wall a frame, its jumps land on its places, its last phase comes at once under 100 life,
// and what its landings release never outlives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/tween/Tweens.h"
#include "game/content/KnightTemplate.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/bosses/Boss_Knight.h"
#include "game/shooter/bosses/KnightBulletBehaviour.h"
#include "game/shooter/bosses/WaveBullet.h"
#include "game/shooter/fx/Shaker.h"
#include "support/WaveFixture.h"

namespace {

using Vorlaine::Core::State;
using Vorlaine::Shooter::Boss_Knight;
using Vorlaine::Shooter::BossPhase;
using Vorlaine::Shooter::KnightBulletBehaviour;
using Vorlaine::Shooter::WaveBullet;

class KnightTest : public WaveFixture {
 protected:
  // A knight of wave 1, after its entrance, with no attack of its own running.
  Boss_Knight& QuietKnight() {
    StartRunWith(OneWave(R"("Boss": "Knight")", {0, 1.5f}));
    Boss_Knight& knight = PlayUntilSpawned<Boss_Knight>();
    Play(1.5f);
    // Out of the knight's way: a hit on the ship would slow time down.
    ship().GetTransform().SetPosition({-10, 5, 0});
    knight.CancelInvoke();
    Engine::DOKill(knight.GetTransform());
    return knight;
  }

  // Sets the knight dashing from `at` along `up` at its launch speed.
  static void Dash(Boss_Knight& knight, glm::vec2 at, glm::vec2 up) {
    knight.GetTransform().SetPosition(glm::vec3(at, 0));
    knight.GetTransform().SetUp(glm::vec3(glm::normalize(up), 0));
    knight.m_Rotate = false;
    knight.m_Jump = false;
    knight.m_Launch = true;
    knight.m_CurrentSpeed = knight.m_LaunchSpeed;
    knight.m_Collision = 0;
  }
};

struct CornerCase {
  const char* name;
  glm::vec2 start;
  std::vector<int> bounces;  // m_Collision after each of the first frames
};

// Worked out by hand: at 10 units/s along a diagonal a frame of 1/60 s moves 0.1179 on each
// axis, and the rectangle's corner is (10.8, 5.2).
TEST_F(KnightTest, ADashIntoACornerBouncesOnXThenOnYInALaterFrameCountingTwo) {
  const CornerCase cases[] = {
      // Both walls are reached in the first frame: x turns back then, y in the next.
      {"into the corner", {10.75f, 5.15f}, {1, 2, 2, 2}},
      // x at once; y, 0.3 away, two frames later.
      {"past the corner", {10.75f, 4.9f}, {1, 1, 2, 2}},
  };
  Boss_Knight& knight = QuietKnight();
  ASSERT_EQ(knight.m_ClampX, Vorlaine::Content::KNIGHT_DASH_X);
  ASSERT_EQ(knight.m_ClampY, Vorlaine::Content::KNIGHT_DASH_Y);
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Dash(knight, c.start, {1, 1});
    std::vector<int> bounces;
    for (size_t frame = 0; frame < c.bounces.size(); ++frame) {
      StepFrames(1);
      bounces.push_back(knight.m_Collision);
    }
    EXPECT_EQ(bounces, c.bounces);
    const glm::vec3 up = knight.GetTransform().Up();
    EXPECT_LT(up.x, 0) << "back from the right wall";
    EXPECT_LT(up.y, 0) << "and down from the top one";
    EXPECT_GT(Vorlaine::Shooter::Shaker::Instance->m_ShakesInProgress, 0) << "each bounce shakes the screen";
  }
}

TEST_F(KnightTest, AfterThreeBouncesTheChargeBrakesToAStopAndTheNextAttackComes) {
  Boss_Knight& knight = QuietKnight();
  knight.m_Phase_1_Attack = 1;  // jumps next
  Dash(knight, {0, 0}, {1, 0.2f});
  knight.m_Collision = 3;
  // 10 units/s lost every second: a second to stop.
  Play(1 - 2.0f / 60);
  EXPECT_TRUE(knight.m_Launch);
  Play(3.0f / 60);
  EXPECT_FLOAT_EQ(knight.m_CurrentSpeed, 0);
  EXPECT_FALSE(knight.m_Launch);
  EXPECT_TRUE(knight.m_Jump) << "the jumps come after the charge";
}

TEST_F(KnightTest, WithASingleLandingPlaceTheKnightPicksItAgainAndJumpsThere) {
  Boss_Knight& knight = QuietKnight();
  Engine::Ref<Engine::Transform> only = knight.m_JumpPlaces[2];
  knight.m_JumpPlaces = {only};
  knight.m_JumpPreviousTransform = only;
  knight.GetTransform().SetPosition({5, -2, 0});
  knight.Attack_2();
  StepFrames(1);
  EXPECT_EQ(knight.m_JumpTransform, only) << "the previous place, after ten more picks";
  EXPECT_FALSE(knight.m_Collider->Enabled()) << "airborne";
  Play(1.1f);
  EXPECT_NEAR(glm::distance(knight.GetTransform().Position(), only->Position()), 0, 1e-4f);
  EXPECT_TRUE(knight.m_Collider->Enabled()) << "landed";
  EXPECT_EQ(knight.m_JumpCount, 1);
}

TEST_F(KnightTest, AHitFromAbove250To100OrLessEntersTheThirdPhaseAtOnce) {
  Boss_Knight& knight = QuietKnight();
  ASSERT_GT(knight.m_LifePoints, 250);
  ASSERT_FALSE(knight.m_Horn->GetGameObject().ActiveSelf());
  knight.TakeDamage(knight.m_LifePoints - 100);
  EXPECT_EQ(knight.Phase(), BossPhase::PHASE_3);
  EXPECT_TRUE(knight.m_VisualChanged);
  EXPECT_TRUE(knight.m_Horn->GetGameObject().ActiveSelf()) << "the horn grows";
  EXPECT_EQ(*knight.m_Sprite->GetSprite(), knight.m_SecondPartSprite);
  EXPECT_FALSE(knight.m_Rotate || knight.m_Launch || knight.m_Jump);
  Play(3.5f - 1.0f / 60);
  EXPECT_FALSE(knight.m_Rotate || knight.m_Jump) << "the transformation takes 3.5 s";
  StepFrames(2);
  EXPECT_TRUE(knight.m_Rotate || knight.m_Jump);
  Play(3);
  EXPECT_EQ(knight.m_Horn->LocalPosition(), knight.m_HornNewPosition);
  EXPECT_EQ(knight.m_Horn->LocalScale(), knight.m_HornNewScale);
}

TEST_F(KnightTest, LandingsReleaseARingAndInTheLastPhaseFourBulletsAtTheDiagonals) {
  Boss_Knight& knight = QuietKnight();
  const glm::vec3 at = knight.GetTransform().Position();
  knight.m_CanShoot = true;
  knight.JumpEnd();
  EXPECT_NE(Find<WaveBullet>(), nullptr);
  EXPECT_EQ(Find<KnightBulletBehaviour>(), nullptr) << "no bullets before the last phase";

  knight.m_Phase = BossPhase::PHASE_3;
  knight.JumpEnd();
  std::vector<KnightBulletBehaviour*> bullets;
  Find<Vorlaine::Module::Pooling::PoolManager>()->m_PoolBulletBossKnight->GetGameObject().GetComponentsInChildren(bullets);
  ASSERT_EQ(bullets.size(), 4u);
  std::vector<float> angles;
  for (KnightBulletBehaviour* b : bullets) {
    const glm::vec3 offset = b->GetTransform().Position() - at;
    EXPECT_NEAR(glm::length(offset), 1, 1e-4f) << "placed a unit out";
    angles.push_back(std::round(glm::degrees(std::atan2(offset.y, offset.x))));
  }
  std::sort(angles.begin(), angles.end());
  EXPECT_EQ(angles, (std::vector<float>{-135, -45, 45, 135}));
}

TEST_F(KnightTest, ItsBulletsAndRingsReturnToTheirPoolsOnceTheKnightIsGone) {
  Boss_Knight& knight = QuietKnight();
  knight.m_CanShoot = true;
  knight.m_Phase = BossPhase::PHASE_3;
  knight.JumpEnd();
  StepFrames(1);
  ASSERT_NE(Find<KnightBulletBehaviour>(), nullptr);
  ASSERT_NE(Find<WaveBullet>(), nullptr);
  game().Lose();
  StepFrames(2);
  EXPECT_EQ(Find<Boss_Knight>(), nullptr);
  EXPECT_EQ(Find<KnightBulletBehaviour>(), nullptr) << "no knight bullet flies on into the result screen";
  EXPECT_EQ(Find<WaveBullet>(), nullptr);
}

// Its third phase cancels every pending call, the banner's fade among them: a knight brought
// down that far in its first seconds would keep its title up for the whole fight.
TEST_F(KnightTest, AThirdPhaseReachedWhileTheBannerIsUpFadesTheBanner) {
  StartRunWith(OneWave(R"("Boss": "Knight")", {0, 1.5f}));
  Boss_Knight& knight = PlayUntilSpawned<Boss_Knight>();
  Play(1.2f);
  ship().GetTransform().SetPosition({-10, 5, 0});
  ASSERT_FLOAT_EQ(knight.m_TitleGroup->Alpha(), 1) << "the banner is up until 3.8 s";
  knight.TakeDamage(knight.m_LifePoints - 100);  // into the third phase
  Play(0.4f);
  EXPECT_FLOAT_EQ(knight.m_TitleGroup->Alpha(), 0);
  Play(5);
  EXPECT_FLOAT_EQ(knight.m_TitleGroup->Alpha(), 0);
}

}  // namespace
