// Wave enemies and their bullets in the real scene: the shooter's distance band, its
// bullets, the light-speed modifiers, hits and kills, and the protector's shield.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternions.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shooter/enemies/DistanceEnemyBehaviour.h"
#include "game/shooter/enemies/EnemyBullet.h"
#include "game/content/EnemyTemplates.h"
#include "game/shooter/enemies/ShieldEnemyBehaviour.h"
#include "game/shooter/enemies/TutorialEnemy.h"
#include "game/shooter/projectiles/BulletBehaviour.h"
#include "support/ArenaFixture.h"

namespace {

using Vorlaine::Shooter::DistanceEnemyBehaviour;
using Vorlaine::Shooter::EnemyBehaviour;
using Vorlaine::Shooter::EnemyBullet;

// The z angle in (-180, 180].
float Angle(const glm::quat& q) {
  // Euler angles past the half turn are brought back below zero, 350 becoming -10, so a small
  // clockwise turn compares as a small negative number and not as nearly a full turn.
  float z = Engine::Quaternions::EulerAngles(q).z;
  return z > 180 ? z - 360 : z;
}
float Angle(const Engine::Transform& t) { return Angle(t.Rotation()); }

// The tests place enemies at absolute coordinates and read distance and aim straight from them,
// which holds only while the ship stands at the origin. That is why the set-up asserts its
// position before anything is spawned.
class EnemyTest : public ArenaFixture {
 protected:
  void SetUp() override {
    StartQuietRun();
    ASSERT_EQ(shipPosition(), glm::vec3(0));
    // Hits on the ship would push it about; these tests watch the enemies.
    ship().m_Invincible = true;
  }
  // Counts the bullets taken from the pool, whether they fly or still wait on a gun. A salvo
  // therefore adds its 5 at once, although its bullets leave one after another.
  int Bullets() { return pool(PoolType::BULLET_ENEMY).BusyCount(); }
};

// One position at or near an edge of the distance band, with what the shooter must do there. The
// distance is a function because the limits are members of the shooter, known only once it has
// been spawned.
struct BandEdge {
  const char* what;
  float (*distance)(const DistanceEnemyBehaviour&);
  bool fires;
  float moves;  // along x on the first frame: + away from the ship (at the origin), - towards it
  // GoogleTest finds this overload by the argument's type and prints the case by its label in
  // failure messages.
  friend void PrintTo(const BandEdge& e, std::ostream* os) { *os << e.what; }
};

class ShooterBand : public EnemyTest, public ::testing::WithParamInterface<BandEdge> {};

TEST_P(ShooterBand, FiresExactlyOnItsBoundsAndOnlyInside) {
  // Spawned at the origin first, since its limits must be read before its place can be worked out.
  // It is moved before the first frame runs.
  auto& shooter = Spawn<DistanceEnemyBehaviour>(PoolType::ENEMY_DISTANCE, {0, 0, 0});
  const float d = GetParam().distance(shooter);
  shooter.GetTransform().SetPosition({d, 0, 0});
  StepFrames(1);
  // The frame and this direct call must together leave a single salvo, so 5 busy bullets are
  // expected and not 10.
  EXPECT_EQ(shooter.Shoot(), GetParam().fires);
  EXPECT_EQ(Bullets(), GetParam().fires ? 5 : 0) << "one bullet on each spawn point";
  const float step = shooter.m_Speed * FRAME_TIME;
  // The ship is at the origin, so x is the distance itself. A shooter 0.01 inside the minimum
  // gains one frame's step, one 0.01 beyond the maximum loses it, and one on either limit stays
  // put.
  EXPECT_NEAR(shooter.GetTransform().Position().x, d + GetParam().moves * step, 1e-5f);
}

// Both limits belong to the band, hence the pairs of a case on the limit and a case 0.01 past it.
// The labels become part of the test names, so they must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Enemies, ShooterBand,
    ::testing::Values(
        BandEdge{"AtTheMinimum", [](const DistanceEnemyBehaviour& s) { return s.m_DistanceMin; }, true, 0},
        BandEdge{"AtTheMaximum", [](const DistanceEnemyBehaviour& s) { return s.m_DistanceMax; }, true, 0},
        BandEdge{"JustInsideTheMinimum", [](const DistanceEnemyBehaviour& s) { return s.m_DistanceMin - 0.01f; }, false, 1},
        BandEdge{"JustBeyondTheMaximum", [](const DistanceEnemyBehaviour& s) { return s.m_DistanceMax + 0.01f; }, false, -1}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(EnemyTest, AFiringShooterStaysPutAndFacesWhereItFacedForSixSecondsThenFiresAgain) {
  auto& shooter = Spawn<DistanceEnemyBehaviour>(PoolType::ENEMY_DISTANCE, {6, 0, 0});
  StepFrames(1);
  ASSERT_TRUE(shooter.Shoot());
  const glm::vec3 where = shooter.GetTransform().Position();
  const glm::quat facing = shooter.GetTransform().Rotation();
  int taken = 0;
  int before = Bullets();
  // 358 frames at 60 a second, which with the frame before the loop stops just short of 6 s.
  // Rounding in the summed frame times then cannot let the next salvo in early.
  for (int frame = 0; frame < 6 * 60 - 2; ++frame) {
    StepFrames(1);
    // Only rises are added up. A bullet going back to the pool lowers the count, and adding that
    // as a negative number could hide a later shot.
    taken += std::max(0, Bullets() - before);
    before = Bullets();
    ASSERT_EQ(shooter.GetTransform().Position(), where) << "frame " << frame;
    ASSERT_EQ(shooter.GetTransform().Rotation(), facing) << "frame " << frame;
  }
  EXPECT_EQ(taken, 0) << "no second salvo within 6 s";
  Step(0.1f);
  EXPECT_GE(Bullets() - before, 5) << "the next salvo";
}

TEST_F(EnemyTest, AKilledShootersBulletsVanishTheNextFrameWaitingOrFlying) {
  auto& shooter = Spawn<DistanceEnemyBehaviour>(PoolType::ENEMY_DISTANCE, {6, 0, 0});
  StepFrames(1);
  // Two bullets have left (at 2 s and 3 s), three still wait on the gun.
  Step(3.2f);
  int flying = 0;
  std::vector<EnemyBullet*> bullets;
  pool(PoolType::BULLET_ENEMY).GetGameObject().GetComponentsInChildren(bullets);
  // The flag adds 1 for a bullet that has left. Both kinds must be present before the kill, or the
  // final zero would prove nothing about one of them.
  for (auto* b : bullets) flying += b->m_Launch;
  ASSERT_EQ(bullets.size(), 5u);
  ASSERT_EQ(flying, 2);
  Kill(shooter);
  StepFrames(1);
  EXPECT_EQ(Bullets(), 0);
}

// Slerping towards a fixed target by a factor f each frame leaves (1 - f) of the angle.
float AngleLeft(float start, float factor, int frames) { return start * std::pow(1 - factor, static_cast<float>(frames)); }

// The two modifiers differ by a factor of ten, so the expected numbers show which one a movement
// or a turn follows.
class LightSpeed : public EnemyTest {
 protected:
  void SetUp() override {
    EnemyTest::SetUp();
    // What the light-speed overwhelm skill writes while it lasts.
    library().EnemySpeed = 0.1f;
    library().EnemyRotation = 0.01f;
  }
  // Left of the ship and out of the shooters' band, facing up: it has to turn -90 degrees.
  template <class E>
  E& SpawnLeftFacingUp(PoolType type) {
    E& e = Spawn<E>(type, {-10, 0, 0});
    e.GetTransform().SetRotation(Engine::Quaternions::Euler(0, 0, 90));
    return e;
  }
};

TEST_F(LightSpeed, FollowersMoveAtATenthOfTheirSpeedAndHardlyTurn) {
  auto& follower = SpawnLeftFacingUp<EnemyBehaviour>(PoolType::ENEMY_DEFAULT);
  StepFrames(60);
  // 60 frames make 1 s, and x gains the whole distance although the follower still faces nearly
  // upwards: it moves towards the ship, not along its facing.
  EXPECT_NEAR(follower.GetTransform().Position().x, -10 + follower.m_Speed * 0.1f * 1.0f, 1e-4f);
  // The factor applies anew each frame to the angle that is left. With a rotation speed of 6 it
  // would be 6 / 60 * 0.01 = 0.001, leaving 90 * 0.999^60, about 84.8 degrees.
  EXPECT_NEAR(Angle(follower.GetTransform()), AngleLeft(90, follower.m_RotationSpeed * FRAME_TIME * 0.01f, 60), 0.01f);
}

TEST_F(LightSpeed, ShootersMoveAndTurnAtATenthOfTheirSpeed) {
  auto& shooter = SpawnLeftFacingUp<DistanceEnemyBehaviour>(PoolType::ENEMY_DISTANCE);
  StepFrames(60);
  EXPECT_NEAR(shooter.GetTransform().Position().x, -10 + shooter.m_Speed * 0.1f * 1.0f, 1e-4f);
  // Its turn follows the speed modifier, not the rotation one.
  EXPECT_NEAR(Angle(shooter.GetTransform()), AngleLeft(90, shooter.m_RotationSpeed * FRAME_TIME * 0.1f, 60), 0.01f);
  // Its visual spins at 60 degrees a second times the rotation modifier.
  EXPECT_NEAR(Angle(shooter.m_Visual->LocalRotation()), 60 * 0.01f, 1e-3f);
}

TEST_F(LightSpeed, EnemyBulletsFlyAtATenthOfTheirSpeedAndStillEndOnTime) {
  // The owner stands well above the bullet's path along y = 0.
  auto& owner = Spawn<EnemyBehaviour>(PoolType::ENEMY_DEFAULT, {-10, 5, 0});
  Engine::GameObject& spawnPoint = scene.CreateObject("SpawnPoint");
  // On the x axis with the ship, so the aim is exactly (1, 0, 0) and can be compared without a
  // tolerance.
  spawnPoint.GetTransform().SetPosition({-6, 0, 0});
  Engine::GameObject* o = Vorlaine::Module::Pooling::PoolManager::Instance->PoolTake(PoolType::BULLET_ENEMY);
  auto& bullet = *o->GetComponent<EnemyBullet>();
  bullet.Launch(0.5f, &owner, &spawnPoint.GetTransform());
  int frames = 0;
  // The launch is due after 0.5 s, about 30 frames. The cap makes a bullet that never leaves fail
  // the assertion below instead of looping forever.
  while (!bullet.m_Launch && frames < 100) {
    StepFrames(1);
    ++frames;
  }
  ASSERT_TRUE(bullet.m_Launch);
  EXPECT_EQ(bullet.m_Direction, glm::vec3(1, 0, 0)) << "aimed at the ship";
  const glm::vec3 from = o->GetTransform().Position();
  StepFrames(1);
  EXPECT_NEAR(o->GetTransform().Position().x - from.x, bullet.m_Speed * 0.1f * FRAME_TIME, 1e-5f);
  // The lifetime is not stretched by the speed modifier. For a delay of 5 s the bullet must still
  // be active about 4.9 s after its launch and gone 0.1 s later.
  Step(bullet.m_DestructionDelay - 0.1f);
  EXPECT_TRUE(o->ActiveSelf());
  Step(0.1f);
  EXPECT_FALSE(o->ActiveSelf()) << "back in its pool " << bullet.m_DestructionDelay << " s after its launch";
}

class Hits : public EnemyTest {
 protected:
  // This replaces the base set-up without calling it, because the run needs a wave, so the ship is
  // made invincible again here.
  void SetUp() override {
    // A wave to report kills to, whose own enemies never come.
    UseWaves(R"({"Waves": [{"EnemyCount": 3, "Parts": [{"Position": [0, 0], "DelayBeforeLaunch": 100,
        "DelayBeforeAppear": 0, "Enemies": [{"Kind": "Follower", "Count": 3, "Radius": 1}]}]}]})");
    StartRun(0);
    Step(1.2f);
    ship().m_Invincible = true;
    ASSERT_NE(Vorlaine::Shooter::WaveInfo::Instance, nullptr);
    // The callback writes to the fixture through its captured pointer, so the subscription must
    // not outlive the fixture.
    listening.push_back(Vorlaine::Shooter::WaveInfo::Instance->OnEnemyKilled.Subscribe([this] { ++kills; }));
  }
  // Puts a pooled bullet straight into the scene without the ship firing it. Tests place it on its
  // target, so the hit comes within a frame or two.
  Vorlaine::Shooter::BulletBehaviour& Fire(PoolType type, glm::vec3 at, glm::vec3 direction = {1, 0, 0}) {
    Engine::GameObject* o = Vorlaine::Module::Pooling::PoolManager::Instance->PoolTake(type);
    o->GetTransform().SetPosition(at);
    auto& b = *o->GetComponent<Vorlaine::Shooter::BulletBehaviour>();
    b.m_Direction = direction;
    return b;
  }
  int kills = 0;
};

TEST_F(Hits, TwoBulletsInOneStepOnALastLifeKillOnceAndShowNoHitEffect) {
  auto& follower = Spawn<EnemyBehaviour>(PoolType::ENEMY_DEFAULT, {-6, 3, 0});
  // With one life left, the first bullet already kills. The second overlaps the same enemy in the
  // same step and must not report another kill.
  follower.m_LifePoints = 1;
  Fire(PoolType::BULLET_DEFAULT, {-6, 3, 0});
  Fire(PoolType::BULLET_DEFAULT, {-6, 3, 0});
  StepFrames(2);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(follower.GetGameObject().ActiveSelf()) << "back in its pool";
  EXPECT_EQ(pool(PoolType::FX_ENEMY_HIT).BusyCount(), 0) << "a hit that kills shows the death, not a hit";
  EXPECT_EQ(pool(PoolType::FX_ENEMY_DESTROY).BusyCount(), 1);
}

TEST_F(Hits, AHitThatLeavesLifeShowsTheHitEffectAndFlashes) {
  auto& follower = Spawn<EnemyBehaviour>(PoolType::ENEMY_DEFAULT, {-6, 3, 0});
  // With a single life the shot would kill, and neither the hit effect nor the flash would show.
  ASSERT_GT(follower.m_MaxLifePoints, 1);
  Fire(PoolType::BULLET_DEFAULT, {-6, 3, 0});
  StepFrames(2);
  EXPECT_EQ(follower.m_LifePoints, follower.m_MaxLifePoints - 1);
  EXPECT_EQ(kills, 0);
  EXPECT_EQ(pool(PoolType::FX_ENEMY_HIT).BusyCount(), 1);
  EXPECT_EQ(follower.m_Sprite->GetColor(), Vorlaine::Shooter::DAManager::Instance->FirstColor) << "the hit flash is the player's colour";
  Step(0.2f);
  EXPECT_EQ(follower.m_Sprite->GetColor(), follower.m_DefaultColor);
}

TEST_F(Hits, AShieldSwallowsEveryPlayerBulletAndSparesItsOwner) {
  auto& protector = Spawn<Vorlaine::Shooter::ShieldEnemyBehaviour>(PoolType::ENEMY_SHIELD, {6, 0, 0});
  // Held still, so that the shield's place can be worked out from the protector's after the wait.
  protector.m_Speed = 0;
  Step(3);  // the shield has turned to the ship: it stands between the protector and the origin
  // A piercing bullet goes through enemies, not through shields.
  const glm::vec3 shield = protector.GetTransform().Position() - glm::vec3(0.72f, 0, 0);
  auto& needle = Fire(PoolType::PIERCING_BULLET, shield, {-1, 0, 0});
  // This bullet does not end on contact by its own rule, so its disappearance below is the
  // shield's doing.
  ASSERT_FALSE(needle.DestroyOnCollision());
  StepFrames(2);
  EXPECT_FALSE(needle.GetGameObject().ActiveSelf());
  EXPECT_EQ(protector.m_LifePoints, protector.m_MaxLifePoints);
}

TEST_F(Hits, ATutorialTargetTakesBulletsInTheTutorialAndDiesWithoutAWaveKill) {
  game().Tutorial();
  Engine::GameObject& target = scene.Instantiate(Vorlaine::Content::TutorialTargetTemplate(), {11.4f, 0, 0});
  auto& enemy = *target.GetComponent<Vorlaine::Shooter::TutorialEnemy>();
  StepFrames(1);
  ASSERT_EQ(enemy.m_Visual->LocalScale(), glm::vec3(2)) << "drawn at twice the size";
  // A bullet from its left pushes it right, past where wave enemies may stand.
  Fire(PoolType::BULLET_DEFAULT, {11.2f, 0, 0});
  Step(0.3f);
  EXPECT_EQ(enemy.m_LifePoints, enemy.m_MaxLifePoints - 1);
  EXPECT_GT(target.GetTransform().Position().x, 11.5f) << "its knock-back is not kept in the arena";
  // This reference turns false once the object is destroyed, so the end can be checked without
  // touching the target.
  const Engine::Ref<Engine::GameObject> alive(target);
  const glm::vec3 at = target.GetTransform().Position();
  // The lives are copied into the counter because the last hit destroys the enemy, and reading its
  // member again would touch a dead object. Each bullet takes one life, so 2 lives left mean two
  // shots and four frames.
  for (int left = enemy.m_LifePoints; left > 0; --left) {
    Fire(PoolType::BULLET_DEFAULT, at);
    StepFrames(2);
  }
  EXPECT_FALSE(alive) << "it removes itself";
  EXPECT_EQ(kills, 0) << "a tutorial kill is not a wave kill";
}

}  // namespace
