// The Ursin as the War Machine and the Legend meet it: its phases at exactly 350 and 200
// life (a hit over either skips it), the turn rate a skipped second phase leaves, its death
// before its end sequence, its rings riding it and flying at their own speed, and its
// waiting rings when the run is left.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/module/pooling/ObjectPool.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/bosses/Boss_Ursin.h"
#include "game/shooter/bosses/UrsinBulletBehaviour.h"
#include "game/shooter/bosses/UrsinLaserBehaviour.h"
#include "game/shooter/bosses/UrsinTail.h"
#include "game/shooter/skills/Library.h"
#include "support/BossWaveFixture.h"

namespace {

using Vorlaine::Core::State;
using Vorlaine::Module::Pooling::PoolManager;
using Vorlaine::Module::Pooling::PoolType;
using Vorlaine::Shooter::Boss_Ursin;
using Vorlaine::Shooter::BossPhase;
using Vorlaine::Shooter::UrsinBulletBehaviour;
using Vorlaine::Shooter::UrsinLaserBehaviour;
using Vorlaine::Shooter::UrsinTail;
using Vorlaine::Shooter::Skills::Library;

class UrsinTest : public BossWaveFixture {
 protected:
  // The War Machine's fifteenth wave is the one whose ursin ends the run, so tests of the win and
  // the plain phase tests start here; the Legend's ninth wave is used where the run must go on.
  Boss_Ursin& FinalUrsin() { return BossOfWave<Boss_Ursin>(15, WAR_MACHINE); }

  // The triangles out of their pool.
  static std::vector<UrsinBulletBehaviour*> Ring() {
    // The bullets are searched for under their pool's field object, not under the ursin, so the
    // count can still be taken after the boss has been destroyed.
    std::vector<UrsinBulletBehaviour*> ring;
    PoolManager::Instance->PoolField(PoolType::BULLET_BOSS_TRIANGLE)->GetGameObject().GetComponentsInChildren(ring);
    return ring;
  }
};

// The life a hit leaves is lifeBefore - damage, and the phase expected follows from that number
// alone. The name becomes the end of the test's name, so it has to be unique and made of letters,
// digits and underscores.
struct PhaseHit {
  const char* name;
  int lifeBefore;
  int damage;
  BossPhase phase;
};

class UrsinPhaseTest : public UrsinTest, public ::testing::WithParamInterface<PhaseHit> {};

TEST_P(UrsinPhaseTest, APhaseBeginsOnlyWhenAHitLeavesItsLifeExactly) {
  Boss_Ursin& ursin = FinalUrsin();
  // The life is overwritten just below, so this is the one check that a real fight starts above
  // the first threshold and can come down to it.
  ASSERT_GT(ursin.m_LifePoints, Boss_Ursin::PHASE_2_LIFE) << "its life starts above its thresholds";
  ursin.m_LifePoints = GetParam().lifeBefore;
  ursin.TakeDamage(GetParam().damage);
  EXPECT_EQ(ursin.Phase(), GetParam().phase);
  EXPECT_EQ(ursin.IsInvoking("Attack_2"), GetParam().phase != BossPhase::PHASE_1) << "rings in the later phases";
}

// The hits leave 350, 349, 351, 200 and 199 life. Only 350 and 200 change the phase: 351 - 2 = 349
// steps over the threshold and the ursin stays in its first phase. The 200 row also shows that the
// third phase can follow the first directly.
INSTANTIATE_TEST_SUITE_P(Ursin, UrsinPhaseTest,
                         ::testing::Values(PhaseHit{"exactly_350", 352, 2, BossPhase::PHASE_2},
                                           PhaseHit{"over_350", 351, 2, BossPhase::PHASE_1},
                                           PhaseHit{"just_above_350", 352, 1, BossPhase::PHASE_1},
                                           PhaseHit{"exactly_200", 201, 1, BossPhase::PHASE_3},
                                           PhaseHit{"over_200", 203, 4, BossPhase::PHASE_1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UrsinTest, TheSecondPhaseTurnsItsTailsAndTravelsItsPathAndTheThirdBringsItToTheCentreWithEveryTail) {
  Boss_Ursin& ursin = FinalUrsin();
  ShieldTheShip();
  // One point above the threshold and a hit of one land exactly on 350; a larger hit would step
  // over it and leave the phase as it was.
  ursin.m_LifePoints = Boss_Ursin::PHASE_2_LIFE + 1;
  ursin.TakeDamage(1);
  ASSERT_EQ(ursin.Phase(), BossPhase::PHASE_2);
  // No frame has run since the hit, so the phase change itself must set the speed, unlike the
  // first phase, where the turn starts after a wait.
  EXPECT_FLOAT_EQ(ursin.m_CurrentRotationSpeed, ursin.m_RotationSpeed) << "at once";
  Play(5);
  const glm::vec3 onPath = ursin.GetTransform().Position();
  ASSERT_FALSE(ursin.m_Path.empty());
  EXPECT_GT(glm::length(onPath), 1) << "it travels its path";

  ursin.m_LifePoints = Boss_Ursin::PHASE_3_LIFE + 1;
  ursin.TakeDamage(1);
  ASSERT_EQ(ursin.Phase(), BossPhase::PHASE_3);
  // The extra frame puts the reading after the five seconds and not on their last step, where the
  // ursin could still be a little off the centre.
  Play(5 + FRAME);
  EXPECT_LT(glm::length(ursin.GetTransform().Position()), 1e-3f) << "the path ended; it stands in the centre";
  for (const auto& tail : ursin.m_Tails) EXPECT_TRUE(tail->GetGameObject().ActiveSelf()) << "every tail out";
}

TEST_F(UrsinTest, AThirdPhaseStraightFromTheFirstKeepsTheTurnRateThatHadNotYetStarted) {
  Boss_Ursin& ursin = FinalUrsin();
  ShieldTheShip();
  Play(2);  // the first phase began 3 s after the spawn; its turn starts 5 s after that
  ASSERT_TRUE(ursin.m_Tails[0]->GetGameObject().ActiveSelf()) << "the first phase is on";
  // The test rests on this zero: the hit must come while the turn is still pending, or the last
  // check would say nothing about a routine that was stopped.
  ASSERT_FLOAT_EQ(ursin.m_CurrentRotationSpeed, 0);
  ursin.m_LifePoints = Boss_Ursin::PHASE_3_LIFE + 1;
  ursin.TakeDamage(1);
  ASSERT_EQ(ursin.Phase(), BossPhase::PHASE_3);
  // Ten seconds is longer than the whole five-second wait before the turn, so a routine that had
  // survived the phase change would have set the speed by now.
  Play(10);
  EXPECT_FLOAT_EQ(ursin.m_CurrentRotationSpeed, 0) << "resetting the phase stopped the routine";
}

TEST_F(UrsinTest, ItsDeathBurstComesBeforeItsEndSequenceWhichStillWinsSixSecondsLater) {
  Boss_Ursin& ursin = FinalUrsin();
  Play(4);
  // The damage is 100 more than the life left, so the zero below shows that life stops there and
  // does not go negative.
  ursin.TakeDamage(ursin.m_LifePoints + 100);
  EXPECT_EQ(ursin.m_LifePoints, 0);
  EXPECT_EQ(ursin.Phase(), BossPhase::DEATH);
  EXPECT_TRUE(Exploding(ursin.GetGameObject()));
  EXPECT_EQ(m_Kills, 1);
  EXPECT_EQ(m_NewWaves, std::vector<int>{15});
  EXPECT_FALSE(ursin.IsInvoking("Attack_1")) << "its attacks stopped";
  // The tails are checked a frame after the death, once their destruction has been carried out; a
  // reference to a destroyed object then reads as false.
  StepFrames(1);
  EXPECT_TRUE(Untouchable(ursin.GetGameObject())) << "no tail nor beam left to touch";
  for (const auto& tail : ursin.m_Tails) EXPECT_FALSE(tail) << "its tails are gone";
  // Its end sequence ran after the burst, so nothing cancelled the Win.
  Play(6 - 2 * FRAME);
  // One frame has already run, so 6 s less two frames brings the clock to one frame short of six
  // seconds. The single step after it is the one that must show the result.
  EXPECT_EQ(game().CurrentState, State::INGAME);
  StepFrames(1);
  EXPECT_EQ(game().CurrentState, State::RESULT);
  EXPECT_TRUE(game().HasWon);
}

TEST_F(UrsinTest, InLegendsNinthWaveItsDeathCountsThatWavesKillAndTheRunGoesOn) {
  Boss_Ursin& ursin = BossOfWave<Boss_Ursin>(9, LEGEND);
  ursin.TakeDamage(ursin.m_LifePoints);
  EXPECT_EQ(m_Kills, 0);
  // Here the kill is reported about 3.5 s after the death, while the final wave's ursin reports it
  // within the killing hit.
  Play(3.5f + FRAME);
  EXPECT_EQ(m_Kills, 1);
  Play(0.1f);
  EXPECT_EQ(Find<Boss_Ursin>(), nullptr);
  EXPECT_EQ(scene.Find("Path"), nullptr) << "its path goes with it";
  // With the 3.6 s before it this makes more than 11 s, well past the six after which a final
  // ursin wins, so the run still going on means that no win was scheduled.
  Play(8);
  EXPECT_EQ(sequencer().WaveIndex(), 10);
  EXPECT_FALSE(game().HasWon);
}

TEST_F(UrsinTest, ARingRidesTheUrsinForThreeSecondsThenFliesOutAtItsOwnSpeedWhateverLightSpeed) {
  Boss_Ursin& ursin = FinalUrsin();
  ShieldTheShip();
  // Its scheduled calls are dropped so that the ring made by hand below is the one counted and
  // measured.
  ursin.CancelInvoke();
  // At half speed for enemies, a bullet that obeyed this factor would cover half the distance
  // expected at the end.
  Library::Instance->EnemySpeed = 0.5f;
  ursin.Attack_2();
  const std::vector<UrsinBulletBehaviour*> ring = Ring();
  ASSERT_EQ(ring.size(), 10u);
  UrsinBulletBehaviour& bullet = *ring[0];
  const glm::vec3 offset = bullet.GetTransform().Position() - ursin.GetTransform().Position();
  EXPECT_NEAR(glm::length(offset), 1.85f, 1e-4f);

  // The boss is moved by hand by one unit; the bullet's offset from it must be the same a frame
  // later, which holds only if the bullet moved too.
  ursin.GetTransform().SetPosition(ursin.GetTransform().Position() + glm::vec3(1, 0, 0));
  StepFrames(1);
  EXPECT_NEAR(glm::distance(bullet.GetTransform().Position() - ursin.GetTransform().Position(), offset), 0, 1e-4f)
      << "it rides the ursin while it waits";
  Play(3);
  ASSERT_TRUE(bullet.m_Launch);
  const glm::vec3 from = bullet.GetTransform().Position();
  StepFrames(6);
  EXPECT_NEAR(glm::distance(bullet.GetTransform().Position(), from), bullet.m_Speed * 6 * Engine::Time::DeltaTime(), 1e-3f)
      << "its full speed: light speed does not slow it";
  Play(3);
  EXPECT_TRUE(Ring().empty()) << "back in the pool 3 s after it left";
}

TEST_F(UrsinTest, AWaitingRingGoesBackToItsPoolWhenTheRunIsLeft) {
  Boss_Ursin& ursin = FinalUrsin();
  ursin.Attack_2();
  ASSERT_EQ(Ring().size(), 10u);
  // One second is inside the three the ring waits, so the run is left while the bullets still ride
  // the boss.
  Play(1);
  PauseGame();
  LeaveForTheMenu();
  StepFrames(2);
  ASSERT_EQ(Find<Boss_Ursin>(), nullptr);
  EXPECT_TRUE(Ring().empty()) << "no bullet waits on a boss that is gone";
  // Five seconds pass the moment the ring would have flown, so a launch still pending would show
  // up here.
  Play(5);
  EXPECT_TRUE(Ring().empty());
}

// The beam hurts out towards its head, and no wider than it is drawn.
TEST_F(UrsinTest, ABeamHurtsTheShipNearItsHeadButNotBesideIt) {
  Boss_Ursin& ursin = FinalUrsin();
  ship().GetTransform().SetPosition({-10, -5, 0});  // clear of the tails coming out
  Play(6);  // the first phase's tails are out 2.5 s after it begins, 3 s after the spawn
  // The ursin is frozen in three ways: no scheduled attack, no running routine, no turn. The
  // beam's two ends are read once below, and both spots, more than five seconds apart, are placed
  // from them.
  ursin.CancelInvoke();
  ursin.StopAllCoroutines();
  ursin.m_CurrentRotationSpeed = 0;
  const auto* beam = ursin.m_Tails[0]->GetGameObject().GetComponentInChildren<UrsinLaserBehaviour>();
  const glm::vec3 from = beam->m_Born_1->Position();
  const glm::vec3 to = beam->m_Born_2->Position();
  ASSERT_GT(glm::distance(from, to), 4) << "the tail is out";
  // The cross product with the z axis gives a direction in the plane at right angles to the beam.
  // Being of length one, it makes a beside of 1.2 mean 1.2 units off the beam's line.
  const glm::vec3 side = glm::normalize(glm::cross(to - from, glm::vec3(0, 0, 1)));
  struct Spot {
    float along;
    float beside;
    bool hurts;
  };
  ASSERT_EQ(ship().LifePoints(), ship().Data->LifeCount) << "untouched so far";
  // The miss comes first, so the ship is not under the grace of an earlier hit when it is tested.
  // Both spots lie at 0.9 of the beam, at least 3.6 units from its start, and differ only
  // sideways.
  for (const Spot spot : {Spot{0.9f, 1.2f, false}, Spot{0.9f, 0, true}}) {
    SCOPED_TRACE(::testing::Message() << "along " << spot.along << ", beside " << spot.beside);
    const int lives = ship().LifePoints();
    ship().GetTransform().SetPosition(from + (to - from) * spot.along + side * spot.beside);
    Play(Vorlaine::Shooter::PlayerBehaviour::GRACE_WINDOW + 2 * FRAME);  // a hit lands after its grace window
    EXPECT_EQ(ship().LifePoints() < lives, spot.hurts);
    // The ship leaves the beam before the five seconds run, or it would be hit again while
    // waiting.
    ship().GetTransform().SetPosition({-10, -5, 0});
    Play(5);  // past the hit's grace
  }
}

}  // namespace
