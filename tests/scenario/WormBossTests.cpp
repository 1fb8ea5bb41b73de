// The Worm in an assembled game scene: its phases by life, its segments, its passes and
// the run's end of it.
#include <gtest/gtest.h>

#include "game/content/WormTemplate.h"
#include "game/shooter/bosses/Boss_Worm.h"
#include "game/shooter/bosses/WormBulletBehaviour.h"
#include "game/shooter/bosses/WormMovement.h"
#include "game/shooter/bosses/WormPartBehaviour.h"
#include "support/BossFightFixture.h"

using Vorlaine::Shooter::Boss_Worm;
using Vorlaine::Shooter::BossPhase;
using Vorlaine::Shooter::WormBulletBehaviour;
using Vorlaine::Shooter::WormMovement;
using Vorlaine::Shooter::WormPartBehaviour;

namespace {

// Reads the live worm and its bullets through public members, so a test can set a state by hand
// and check the result without waiting for a whole fight.
class WormFight : public BossFightFixture {
 protected:
  Boss_Worm& Start() { return StartFight<Boss_Worm>("Worm"); }
  WormMovement& movement(Boss_Worm& worm) { return *worm.m_WormMovement; }
  // Follows the body's order, head first, skipping any object without the component. The list is a
  // snapshot: call again once the body has grown.
  std::vector<WormPartBehaviour*> Segments(Boss_Worm& worm) {
    std::vector<WormPartBehaviour*> parts;
    for (const auto& segment : movement(worm).WormBody())
      if (auto* part = segment->GetComponent<WormPartBehaviour>()) parts.push_back(part);
    return parts;
  }
  // The same search as InPlay, but it hands back the bullets themselves, for tests that read
  // direction, speed or position.
  std::vector<WormBulletBehaviour*> Bullets() {
    std::vector<WormBulletBehaviour*> bullets;
    pool(PoolType::BULLET_WORM).GetGameObject().GetComponentsInChildren(bullets);
    return bullets;
  }
};

// The life before one hit and its damage, then what the worm must report after it.
struct PhaseCase {
  const char* name;
  int life;
  int damage;
  BossPhase phase;
  bool hurt;
  bool volleyArmed;
};

class WormPhases : public WormFight, public ::testing::WithParamInterface<PhaseCase> {};

// Each case checks that a single hit sets the phase, the hurt flag, the armed volley and the
// movement's death together, with no frame stepped in between.
TEST_P(WormPhases, FollowTheLifeLeftAfterTheHit) {
  Boss_Worm& worm = Start();
  // Before the first pass, so nothing else has armed a volley yet.
  movement(worm).SetCanShoot(false);
  // Written directly so that one hit crosses a limit: 451 less 1 leaves 450, the first life of the
  // second phase.
  worm.m_LifePoints = GetParam().life;
  worm.TakeDamage(GetParam().damage);
  EXPECT_EQ(worm.Phase(), GetParam().phase);
  EXPECT_EQ(worm.IsHurt(), GetParam().hurt);
  EXPECT_EQ(movement(worm).CanShoot(), GetParam().volleyArmed);
  EXPECT_EQ(movement(worm).IsDead(), GetParam().phase == BossPhase::DEATH);
}

// The cases sit on both sides of each limit: 451 and 450, 301 and 300, then 0. The heavy hit
// leaves 460 - 170 = 290, so it must hurt the worm yet arm nothing.
INSTANTIATE_TEST_SUITE_P(
    Worm, WormPhases,
    ::testing::Values(PhaseCase{"StaysFirstAbove450", 452, 1, BossPhase::PHASE_1, false, false},
                      PhaseCase{"SecondAt450", 451, 1, BossPhase::PHASE_2, false, true},
                      PhaseCase{"SecondAt301", 302, 1, BossPhase::PHASE_2, false, true},
                      PhaseCase{"HurtAt300", 301, 1, BossPhase::PHASE_3, true, false},
                      // One heavy hit from the first phase to the third: no volley of the second.
                      PhaseCase{"SkipsTheSecond", 460, 170, BossPhase::PHASE_3, true, false},
                      PhaseCase{"DiesAt0", 1, 1, BossPhase::DEATH, false, false},
                      PhaseCase{"DiesOnMoreThanItsLife", 40, 100, BossPhase::DEATH, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WormFight, GrowsSixShrinkingSegmentsThatPassTheirHitsToTheWorm) {
  Boss_Worm& worm = Start();
  Play(2.5f);
  // Index 0 is the head, so the scale check starts at 1: the first segment is 1.2 wide and the
  // sixth 0.2.
  const auto& body = movement(worm).WormBody();
  // Asserted, not just expected, because body[3] is read below.
  ASSERT_EQ(body.size(), 7u) << "the head and six segments";
  // 1.4 - 0.2 n for the segment with n before it.
  for (size_t n = 1; n < body.size(); ++n)
    EXPECT_NEAR(body[n]->GetTransform().LocalScale().x, 1.4f - 0.2f * static_cast<float>(n), 1e-5f);

  // Both lives are read after the growth, so the hit is measured as a difference whatever they
  // are.
  const int life = worm.m_LifePoints;
  auto* part = body[3]->GetComponent<WormPartBehaviour>();
  ASSERT_NE(part, nullptr);
  const int partLife = part->m_LifePoints;
  part->TakeDamage(ship().GetTransform(), 3);
  EXPECT_EQ(worm.m_LifePoints, life - 3);
  EXPECT_EQ(part->m_LifePoints, partLife) << "a segment never loses life of its own";
}

TEST_F(WormFight, AHitEarlyInTheFirstPassFiresAVolleySideways) {
  Boss_Worm& worm = Start();
  // The first pass, from the middle to the bottom, takes 2.25 s: a hit as it sets off arms a
  // volley due 2 s later, when the whole body has grown.
  PlayUntil([&] { return movement(worm).TargetPosition() != nullptr; }, 3);
  // One hit from 451 to 450 enters the second phase, and that is what arms the volley.
  worm.m_LifePoints = 451;
  worm.TakeDamage(1);
  ASSERT_TRUE(movement(worm).CanShoot());
  // The limit leaves 0.2 s beyond the 2 s delay and still ends before the 2.25 s pass does.
  PlayUntil([&] { return InPlay<WormBulletBehaviour>(PoolType::BULLET_WORM) > 0; }, 2.2f);
  for (WormPartBehaviour* part : Segments(worm)) EXPECT_NE(part->DirectionToReach(), nullptr);
  // The first pass flies down: its bullets leave across it, along x.
  Play(0.4f);
  // Bullets still waiting are skipped. The absolute value accepts both sides, as -1 and 1 are
  // equally sideways.
  for (WormBulletBehaviour* b : Bullets())
    if (b->m_Launch) EXPECT_NEAR(std::abs(b->m_Direction.x), 1, 1e-3f);
}

TEST_F(WormFight, WaitingBulletsGoBackToTheirPoolWhenTheRunIsLeft) {
  Boss_Worm& worm = Start();
  Play(2.5f);
  Segments(worm).front()->Shoot(2);  // twelve bullets waiting on the head for 2 s and more
  StepFrames(1);
  // Without this the zero at the end would prove nothing, as it would also hold if no bullet had
  // ever come.
  ASSERT_EQ(InPlay<WormBulletBehaviour>(PoolType::BULLET_WORM), 12);
  Pause();
  StepFrames(1);
  // Only two frames have passed since the shot, so the bullets are still waiting when the run is
  // left.
  game().Menu();
  StepFrames(2);
  EXPECT_EQ(scene.FindObjectOfType<Boss_Worm>(), nullptr);
  EXPECT_EQ(InPlay<WormBulletBehaviour>(PoolType::BULLET_WORM), 0);
}

TEST_F(WormFight, ItsRingOfFiftyFliesAtFullSpeedUnderLightSpeed) {
  Boss_Worm& worm = Start();
  Play(2.5f);
  // Strong slowdowns, so a bullet that obeyed them would show it: at a tenth of its speed it would
  // cover 0.05 of m_Speed in the half second, not 0.5.
  library().EnemySpeed = 0.1f;
  library().EnemyRotation = 0.01f;
  worm.m_CurrentTransformPlace = worm.m_TopArea[0]->GetChild(0);
  worm.Shoot();
  StepFrames(1);  // launched
  std::vector<WormBulletBehaviour*> ring = Bullets();
  // An exact count also shows that no other worm bullet is in play to upset the sums below.
  ASSERT_EQ(ring.size(), 50u);
  // Taken after the launch frame, so the distance covers flight alone.
  const glm::vec3 launchedAt = ring.front()->GetTransform().Position();
  Play(0.5f);
  // Neither modifier touches the worm's bullets: half a second at their own speed.
  EXPECT_NEAR(glm::distance(ring.front()->GetTransform().Position(), launchedAt), 0.5f * ring.front()->m_Speed, 0.15f);
  // Fifty directions, 7.2 degrees apart: they tile the circle.
  float sumX = 0, sumY = 0;
  for (WormBulletBehaviour* b : ring) {
    sumX += b->m_Direction.x;
    sumY += b->m_Direction.y;
  }
  // Evenly spaced unit directions cancel out. One missing from the fifty would leave a sum of
  // length 1, far over the tolerance.
  EXPECT_NEAR(sumX, 0, 1e-3f);
  EXPECT_NEAR(sumY, 0, 1e-3f);
}

struct VolleyDelayCase {
  const char* name;
  bool hurt;
  bool fromTop;
  float delay;
};

class WormVolleyDelay : public WormFight, public ::testing::WithParamInterface<VolleyDelayCase> {};

// TeleportTo must set the delay and arm the volley itself: both are read straight after it, before
// another frame runs.
TEST_P(WormVolleyDelay, DependsOnTheEntryAndTheHurt) {
  Boss_Worm& worm = Start();
  Play(2.5f);  // the body has grown
  worm.m_IsHurt = GetParam().hurt;
  // The condition picks the area, then the index takes its first entry point.
  Engine::Transform& entry = *(GetParam().fromTop ? worm.m_TopArea : worm.m_LeftArea)[0];
  movement(worm).TeleportTo(entry);
  EXPECT_FLOAT_EQ(movement(worm).m_DelayBetweenShoot, GetParam().delay);
  EXPECT_TRUE(movement(worm).CanShoot());
}

// The entry matters only while the worm is not hurt: 1 s from the top, 2 s from the side. Once
// hurt, both give 2.5 s.
INSTANTIATE_TEST_SUITE_P(Worm, WormVolleyDelay,
                         ::testing::Values(VolleyDelayCase{"FromBeyondTheTop", false, true, 1},
                                           VolleyDelayCase{"FromTheSide", false, false, 2},
                                           VolleyDelayCase{"HurtFromTheTop", true, true, 2.5f},
                                           VolleyDelayCase{"HurtFromTheSide", true, false, 2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WormFight, ItsDeathFreezesItAndCountsOneKillLaterInAnEarlierWave) {
  Boss_Worm& worm = Start();
  Play(3);
  CountKills();
  // A hit of 50 on a life of 5 must stop at 0, not -45.
  worm.m_LifePoints = 5;
  worm.TakeDamage(50);
  EXPECT_EQ(worm.m_LifePoints, 0);
  EXPECT_EQ(worm.Phase(), BossPhase::DEATH);
  const glm::vec3 head = worm.GetTransform().Position();
  // Together with the next step this brackets the kill report: none by 3.4 s after the death,
  // exactly one by 3.6 s.
  Play(3.4f);
  EXPECT_EQ(kills, 0);
  EXPECT_LT(glm::distance(worm.GetTransform().Position(), head), 1) << "frozen where it died, trembling";
  // The burst ran before the kill report was scheduled, so the report stands.
  Play(0.2f);
  EXPECT_EQ(kills, 1);
  Play(0.2f);
  EXPECT_EQ(scene.FindObjectOfType<Boss_Worm>(), nullptr);
  EXPECT_EQ(scene.Find("WormFight"), nullptr) << "its entry points and body go with it, not into the next waves and runs";
  EXPECT_NE(game().CurrentState, Vorlaine::Core::State::RESULT) << "a boss before wave 15 never wins the run";
}

struct AreasCase {
  const char* name;
  // In the order AreasProblem takes them: top, down, left, right, top diagonal, down diagonal.
  size_t counts[6];
  bool usable;
};

class WormAreas : public ::testing::TestWithParam<AreasCase> {};

// AreasProblem answers with a text, and an empty one means the areas are usable.
TEST_P(WormAreas, NeedTwoPointsEachAndFacingAreasOfOneLength) {
  const auto& c = GetParam().counts;
  EXPECT_EQ(Boss_Worm::AreasProblem(c[0], c[1], c[2], c[3], c[4], c[5]).empty(), GetParam().usable);
}

// Each bad case breaks one rule alone: the single points come in equal pairs, while the unequal
// sides, 3 and 2, both have enough points.
INSTANTIATE_TEST_SUITE_P(Worm, WormAreas,
                         ::testing::Values(AreasCase{"TwoEach", {2, 2, 2, 2, 2, 2}, true},
                                           AreasCase{"OneAtTheBottom", {1, 1, 2, 2, 2, 2}, false},
                                           AreasCase{"OneDiagonal", {3, 3, 2, 2, 1, 1}, false},
                                           AreasCase{"UnequalSides", {3, 3, 3, 2, 2, 2}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Compared with an empty text instead of calling empty(), so a failure prints the problem found.
TEST(WormTemplate, TheShippedAreasAreUsable) {
  const Vorlaine::Content::WormAreaLayout a = Vorlaine::Content::WormAreas();
  EXPECT_EQ(Boss_Worm::AreasProblem(a.top.size(), a.down.size(), a.left.size(), a.right.size(), a.topDiag.size(), a.downDiag.size()), "");
}

}  // namespace
