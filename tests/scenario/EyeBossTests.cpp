// The Eye in an assembled game scene: its transformation, its death, its beam against the
// obstacles and the light-speed pace of its sweep, its tells, and the built-in pilot
// getting through its beam and its asteroid fields unhurt.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/physics/Collider2D.h"
#include "engine/ui/CanvasGroup.h"
#include "game/content/AutoPilot.h"
#include "game/content/EyeAsteroidFields.h"
#include "game/content/EyeTemplate.h"
#include "game/shooter/bosses/BossEye.h"
#include "game/shooter/bosses/EyeExplosion.h"
#include "support/BossFightFixture.h"

using Vorlaine::Shooter::BossEye;
using Vorlaine::Shooter::BossPhase;
using Vorlaine::Shooter::EyeExplosion;

namespace {

// The ship that meets the Eye at its fifteenth wave.
constexpr int SHINOBI = 3;

class EyeFight : public BossFightFixture {
 protected:
  BossEye& Start(int shipIndex = 0) { return StartFight<BossEye>("Eye", shipIndex); }
  bool Transformed(const BossEye& eye) { return eye.m_Phase_2->ActiveSelf(); }
  // Plays until the beam fires, the ship standing at `ship` for the eye to aim at.
  void PlayUntilFiring(BossEye& eye, glm::vec3 shipAt) {
    ship().GetTransform().SetPosition(shipAt);
    PlayUntil([&] { return eye.m_ShootLaser; }, 10);
  }
  std::vector<EyeExplosion*> Blasts() {
    std::vector<EyeExplosion*> blasts;
    pool(PoolType::EYE_EXPLOSION).GetGameObject().GetComponentsInChildren(blasts);
    return blasts;
  }
  float BeamAngle(const BossEye& eye) { return eye.m_LaserBase->EulerAngles().z; }
  // The point `distance` out from the eye along its beam, turned `degrees` counter-clockwise.
  glm::vec2 AlongBeam(const BossEye& eye, float distance, float degrees = 0) {
    const float a = glm::radians(BeamAngle(eye) + 90 + degrees);
    return glm::vec2(eye.GetTransform().Position()) + distance * glm::vec2(std::cos(a), std::sin(a));
  }
  // The pilot at the controls of a ship that can be hit, against an eye too tough to
  // transform in the time a test takes; the hits it takes from now on.
  int* Pilot(BossEye& eye) {
    eye.m_LifePoints = 100000;
    library().Immortal = false;
    scene.CreateObject("AutoPilot").AddComponent<Vorlaine::Content::AutoPilot>();
    listening.push_back(ship().OnTakeDamage.Subscribe([this] { ++hits; }));
    return &hits;
  }
  int hits = 0;
};

TEST_F(EyeFight, TransformsAt150AndItsTitleFadesEvenWhenThatComesEarly) {
  BossEye& eye = Start();
  Play(1.2f);  // the banner is up (from 0.8 s), its own fade 3 s away
  ASSERT_NEAR(eye.m_TitleGroup->Alpha(), 1, 1e-3f);
  eye.m_LifePoints = 152;
  eye.TakeDamage(1);
  EXPECT_FALSE(Transformed(eye)) << "151 is above the threshold";
  eye.TakeDamage(1);
  EXPECT_TRUE(Transformed(eye));
  EXPECT_EQ(eye.Phase(), BossPhase::PHASE_1) << "its second phase is the object, not the phase";
  Play(0.5f);
  EXPECT_NEAR(eye.m_TitleGroup->Alpha(), 0, 1e-3f);
  // 3.5 s later the attacks resume, with the laser.
  Play(3.2f);
  EXPECT_TRUE(eye.m_FollowLaser);
}

TEST_F(EyeFight, AHitFromAbove150ToBelow0TransformsDiesAndCountsOneKillLater) {
  BossEye& eye = Start();
  Play(2);
  CountKills();
  eye.m_LifePoints = 200;
  eye.TakeDamage(260);
  EXPECT_TRUE(Transformed(eye));
  EXPECT_TRUE(eye.m_Death);
  EXPECT_EQ(eye.Phase(), BossPhase::DEATH);
  eye.TakeDamage(5);
  EXPECT_EQ(eye.m_LifePoints, -60) << "a hit after the death does nothing";
  // Its burst cancelled what the base end had scheduled, and scheduled the report again.
  Play(3.4f);
  EXPECT_EQ(kills, 0);
  Play(0.2f);
  EXPECT_EQ(kills, 1);
  Play(0.2f);
  EXPECT_EQ(scene.FindObjectOfType<BossEye>(), nullptr);
}

TEST_F(EyeFight, ItsBeamStopsAtTheFirstObstacle) {
  BossEye& eye = Start();
  // The eye stands at the middle and aims at the ship, behind the prism at (5, 0).
  PlayUntilFiring(eye, {10, 0, 0});
  ASSERT_NEAR(eye.GetTransform().Position().x, 0, 0.5f);
  // Slowed down (the blasts keep their pace), the beam stays on the prism for a while.
  library().EnemySpeed = 0.1f;
  Play(0.2f);
  // The prism is a 0.9 square turned 45 degrees: its near corner is 0.9 / sqrt 2 before 5.
  const float corner = 5 - 0.9f / std::sqrt(2.0f);
  const std::vector<EyeExplosion*> blasts = Blasts();
  ASSERT_FALSE(blasts.empty());
  for (const EyeExplosion* blast : blasts) EXPECT_LT(blast->GetTransform().Position().x, 5) << "no blast behind the prism";
  // The ray meets the prism's near faces, a little off its corner.
  EXPECT_GE(blasts.front()->GetTransform().Position().x, corner - 0.01f);
  const float length = eye.m_Laser->LocalScale().y;
  EXPECT_GE(length, corner - 0.01f) << "the beam ends at the prism";
  EXPECT_LT(length, 5);
  // A quarter turn later nothing stands before the top wall, 6.5 up.
  library().EnemySpeed = 1;
  Play(0.5f);
  EXPECT_NEAR(eye.m_Laser->LocalScale().y, 6.5f, 0.1f);
}

struct SweepCase {
  const char* name;
  float enemySpeed;
};

class EyeSweep : public EyeFight, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(EyeSweep, TurnsTwiceAtTheEnemiesPaceWhileItsBlastsKeepTheirSpacing) {
  BossEye& eye = Start();
  PlayUntilFiring(eye, {10, 0, 0});
  const float speed = GetParam().enemySpeed;
  library().EnemySpeed = speed;
  const float start = BeamAngle(eye);
  Play(0.5f);
  // 180 degrees a second at full pace.
  const float turned = std::fmod(BeamAngle(eye) - start + 720, 360.0f);
  EXPECT_NEAR(turned, 90 * speed, 2 * speed);
  const float firing = 0.5f + PlayUntil([&] { return !eye.m_ShootLaser; }, 4 / speed + 1);
  EXPECT_NEAR(firing, 4 / speed, 0.05f) << "two whole turns";
}

INSTANTIATE_TEST_SUITE_P(Eye, EyeSweep, ::testing::Values(SweepCase{"FullPace", 1}, SweepCase{"LightSpeed", 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EyeFight, ItsLockedAimShowsWhereTheBeamFiresAndItsSweepWhichWayTheBeamTurns) {
  BossEye& eye = Start();
  // Straight below the eye: no prism in the way.
  ship().GetTransform().SetPosition({0, -5, 0});
  PlayUntil([&] { return eye.m_FollowLaser; }, 6);
  EXPECT_FALSE(eye.m_AimWarning->Enabled()) << "no warning while the aim still follows";
  PlayUntil([&] { return !eye.m_FollowLaser; }, 3);
  // Slowed ten times: the sweep passes a point over several frames.
  library().EnemySpeed = 0.1f;
  StepFrames(1);
  EXPECT_EQ(eye.m_Laser->GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>()->GetColor(), Engine::Color::white)
      << "the locked line turns white";
  const glm::vec2 onLine = AlongBeam(eye, 4);
  EXPECT_TRUE(eye.m_AimWarning->OverlapPoint(onLine));
  EXPECT_TRUE(eye.m_SweepWarning->Enabled()) << "the first stretch of the sweep is warned of from the lock";
  EXPECT_FALSE(eye.m_LaserCollider->Enabled());
  const float locked = PlayUntil([&] { return eye.m_ShootLaser; }, 2);
  EXPECT_NEAR(locked, 0.6f - FRAME_TIME, 0.03f) << "fires 0.6 s after the lock";
  StepFrames(1);
  EXPECT_TRUE(eye.m_LaserCollider->OverlapPoint(onLine)) << "along the locked line";
  EXPECT_FALSE(eye.m_AimWarning->Enabled());
  // 20 degrees ahead, counter-clockwise, is warned of; 20 behind is not (the beam gets there
  // only after nearly a whole turn).
  const glm::vec2 ahead = AlongBeam(eye, 5, 20), behind = AlongBeam(eye, 5, -20);
  EXPECT_TRUE(eye.m_SweepWarning->OverlapPoint(ahead));
  EXPECT_FALSE(eye.m_SweepWarning->OverlapPoint(behind));
  EXPECT_FALSE(eye.m_LaserCollider->OverlapPoint(ahead));
  // 18 degrees a second at a tenth of the pace.
  const float reached = PlayUntil([&] { return eye.m_LaserCollider->OverlapPoint(ahead) || eye.m_LaserCollider->OverlapPoint(behind); }, 3);
  EXPECT_TRUE(eye.m_LaserCollider->OverlapPoint(ahead));
  EXPECT_NEAR(reached, 20.0f / 18, 0.15f);
  library().EnemySpeed = 1;
  PlayUntil([&] { return !eye.m_ShootLaser; }, 5);
  StepFrames(1);
  EXPECT_FALSE(eye.m_SweepWarning->Enabled()) << "gone with the beam";
}

TEST_F(EyeFight, ThePilotLeavesTheLockedLineAndGetsThroughTheSweepUnhurt) {
  BossEye& eye = Start(SHINOBI);
  const int* hit = Pilot(eye);
  // Above the middle, the ship below it, as far off as the pilot likes to stand: no prism
  // shelters the ship, and nothing but the tells moves it off the line of fire.
  eye.GetTransform().SetPosition({0, 3, 0});
  ship().GetTransform().SetPosition({0, -3, 0});
  PlayUntil([&] { return eye.m_ShootLaser; }, 10);
  StepFrames(1);
  EXPECT_FALSE(eye.m_LaserCollider->OverlapPoint(glm::vec2(shipPosition()))) << "still on the locked line when it fired";
  PlayUntil([&] { return !eye.m_ShootLaser; }, 5);
  EXPECT_EQ(*hit, 0);
}

// Each pattern of either phase, by its place in the first phase's patterns and then the
// second's, met from where the pilot flies when the eye vanishes.
class EyeFields : public EyeFight, public ::testing::WithParamInterface<size_t> {};

TEST_P(EyeFields, ThePilotGetsThroughTheFieldUnhurt) {
  std::vector<Engine::ObjectTemplate> fields = Vorlaine::Content::EyeAsteroidFields();
  for (Engine::ObjectTemplate& field : Vorlaine::Content::EyeAsteroidFieldsPhase2()) fields.push_back(std::move(field));
  ASSERT_EQ(fields.size(), 6u);
  BossEye& eye = Start(SHINOBI);
  eye.m_Attack = 1;  // the asteroids first
  eye.m_AttackAsteroid = {fields[GetParam()]};
  const int* hit = Pilot(eye);
  PlayUntil([&] { return !eye.m_Colliders.front()->Enabled(); }, 8);
  PlayUntil([&] { return eye.m_Colliders.front()->Enabled(); }, 12);
  EXPECT_EQ(*hit, 0);
}

INSTANTIATE_TEST_SUITE_P(Eye, EyeFields, ::testing::Range<size_t>(0, 6));

TEST_F(EyeFight, ItsSecondAttackHidesItForAnAsteroidFieldAndBringsItBackElsewhere) {
  BossEye& eye = Start();
  PlayUntilFiring(eye, {10, 0, 0});
  PlayUntil([&] { return !eye.m_Colliders.front()->Enabled(); }, 10);  // the vanish
  const int life = eye.m_LifePoints;
  EXPECT_FALSE(eye.m_Sprites.front()->Enabled());
  Play(1.1f);
  EXPECT_EQ(eye.m_LifePoints, life);
  const float away = PlayUntil([&] { return eye.m_Colliders.front()->Enabled(); }, 12);
  EXPECT_NEAR(away + 1.1f, 11, 0.05f) << "back 10 s after the field came, 1 s after the vanish";
  bool atAPlace = false;
  for (const auto& place : eye.m_PlaceToSpawn) atAPlace |= glm::distance(place->Position(), eye.GetTransform().Position()) < 1.1f;
  EXPECT_TRUE(atAPlace);
}

}  // namespace
