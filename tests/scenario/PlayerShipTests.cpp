// The ship in play: hits, death, dashes, shooting and the overheat, in the real scene.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Time.h"
#include "game/core/TimeManager.h"
#include "game/shooter/skills/GuardianAngelManager.h"
#include "game/shooter/skills/Library.h"
#include "support/GameSceneFixture.h"

using Vorlaine::Core::State;

namespace {

// Runs the ship in the real scene, causing hits with hostiles placed on or near it and actions
// through the game's input. Counters subscribed to the ship's events tell a hit from a lost life,
// as the two do not always go together. Balance values and skill fields are overwritten where a
// test needs exact timing. Every test starts from a fresh run whose opening animation is already
// over.
class PlayerShipTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    StartRun(0);
    Step(1.2f);  // the run-start scale-in is over
    listening.push_back(ship().OnTakeDamage.Subscribe([this] { ++hits; }));
    listening.push_back(ship().OnPlayerDead.Subscribe([this] { ++deaths; }));
  }
  int hits = 0;
  int deaths = 0;
  // Declared after the counters, so it is destroyed before them and no callback outlives the
  // numbers it changes.
  std::vector<Engine::ScopedConnection> listening;
};

TEST_F(PlayerShipTest, TwoContactsInOneStepCostOneLife) {
  const int lives = ship().LifePoints();
  // One hostile on each side at the same distance, so both touch the ship in the same step.
  SpawnHostile(shipPosition() + glm::vec3(0.2f, 0, 0));
  SpawnHostile(shipPosition() + glm::vec3(-0.2f, 0, 0), "EnemyBullet");
  Step(0.3f);
  EXPECT_EQ(ship().LifePoints(), lives - 1);
  EXPECT_EQ(hits, 1);
  EXPECT_TRUE(ship().m_Invincible);
}

TEST_F(PlayerShipTest, ADashInsideTheGraceWindowCancelsTheHit) {
  const int lives = ship().LifePoints();
  SpawnHostile(shipPosition());
  StepFrames(2);  // the contact is registered, the grace window runs
  input().Dash();
  // The tutorial test shows that 0.2 s is enough for a hit to land, so a hit that was merely
  // delayed would show here.
  Step(0.2f);
  EXPECT_EQ(ship().LifePoints(), lives);
  EXPECT_EQ(hits, 0);
}

TEST_F(PlayerShipTest, TutorialHitsRunTheHitPathButCostNothing) {
  game().Tutorial();
  const int lives = ship().LifePoints();
  SpawnHostile(shipPosition());
  Step(0.2f);
  EXPECT_EQ(ship().LifePoints(), lives);
  // The event is raised although no life is lost, so listeners must not take it as proof of a lost
  // life.
  EXPECT_EQ(hits, 1);
  EXPECT_TRUE(ship().m_Invincible);
}

// Damage invincibility leaves the collider on: an enemy still on the ship when it ends hits
// again, and nothing hits in between.
TEST_F(PlayerShipTest, AnEnemyStillOnTheShipHitsAgainOnceTheInvincibilityEnds) {
  const int lives = ship().LifePoints();
  // Two hits are to land, and a third life keeps the death path out of the test.
  ASSERT_GE(lives, 3);
  SpawnHostile(shipPosition());
  Step(0.3f);  // the hit has landed and the knock-back is over
  ASSERT_EQ(ship().LifePoints(), lives - 1);
  ASSERT_TRUE(ship().m_Invincible);
  Engine::GameObject& stayer = SpawnHostile(shipPosition());
  int frames = 0;
  // The enemy is put back on the ship before each frame, since either may move. The limit of 600
  // frames, 10 s at 1/60 s, keeps the test from hanging.
  for (; ship().m_Invincible && frames < 600; ++frames) {
    stayer.GetTransform().SetPosition(shipPosition());
    StepFrames(1);
    // Read again after the step: in the frame that ends the invincibility a new hit is allowed.
    if (ship().m_Invincible) {
      ASSERT_EQ(hits, 1) << "a hit during the invincibility, frame " << frames;
    }
  }
  ASSERT_LT(frames, 600) << "the invincibility never ended";
  stayer.GetTransform().SetPosition(shipPosition());
  // Leaves time for the grace window between contact and hit.
  Step(0.3f);
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(ship().LifePoints(), lives - 2);
}

// Hits that run the whole hit path (knock-back, blink, invincibility) but cost no life.
TEST_F(PlayerShipTest, HitsThatCostNoLife) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int damageEvents;  // the guardian angel's save is still a hit the HUD shows; immortality is none
  };
  const Case cases[] = {
      // Chances are rolled against a whole number from 0 to 100: 101 always wins.
      {"the guardian angel saves it",
       [] { Vorlaine::Shooter::Skills::GuardianAngelManager::Instance->SetSpawnChance(101); }, 1},
      {"the ship is immortal once the last boss died", [] { Vorlaine::Shooter::Skills::Library::Instance->Immortal = true; },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartRun(0);
    Step(1.2f);
    ASSERT_FALSE(ship().m_Invincible);
    // The subscription made in SetUp goes on counting across this second run, so the count starts
    // over for each case.
    hits = 0;
    c.arrange();
    const int lives = ship().LifePoints();
    const glm::vec3 before = shipPosition();
    // Placed a little to the right, which gives the knock-back a clear direction.
    SpawnHostile(before + glm::vec3(0.3f, 0, 0));
    Step(0.3f);
    EXPECT_EQ(ship().LifePoints(), lives);
    EXPECT_EQ(hits, c.damageEvents);
    EXPECT_TRUE(ship().m_Invincible);
    EXPECT_GT(glm::length(shipPosition() - before), 1.0f) << "knocked away from the enemy";
    // Both values are reset so that no case affects the next: a chance left at 101 would let the
    // angel step in during the immortality case.
    Vorlaine::Shooter::Skills::GuardianAngelManager::Instance->SetSpawnChance(0);
    Vorlaine::Shooter::Skills::Library::Instance->Immortal = false;
  }
}

TEST_F(PlayerShipTest, DeathRaisesTheEventAtOnceAndEntersResultLater) {
  ship().m_LifePoints = 1;
  SpawnHostile(shipPosition());
  Step(0.1f);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(game().CurrentState, State::INGAME);
  // The hit slow motion turns its 0.05 s of game time into 0.5 s of real time.
  Step(1.7f);
  // Now 1.8 s after the enemy came. The next wait ends at 2.2 s, so the result screen must come
  // between the two.
  EXPECT_EQ(game().CurrentState, State::INGAME);
  Step(0.4f);
  EXPECT_EQ(game().CurrentState, State::RESULT);
  EXPECT_FALSE(game().HasWon);
}

TEST_F(PlayerShipTest, ThreeDashesThenARefusedFourth) {
  ASSERT_EQ(dash().DashCount(), 3);
  HoldMovement({1, 0});
  int dashes = 0;
  listening.push_back(ship().OnDash.Subscribe([&] { ++dashes; }));
  // Dashes go off at 0, 0.32 and 0.64 s, and the fourth is refused at 0.96 s, just before the
  // first charge returns.
  for (int i = 0; i < 3; ++i) {
    input().Dash();
    Step(0.32f);
  }
  input().Dash();
  EXPECT_EQ(dashes, 3) << "no charge left";
  EXPECT_EQ(dash().DashCount(), 0);
  // A charge returns 1 s after the first dash; 0.3 s later a dash is allowed again.
  Step(0.1f);
  ASSERT_EQ(dash().DashCount(), 1);
  input().Dash();
  EXPECT_EQ(dashes, 3) << "the gap after a returned charge";
  // At about 1.38 s the gap after the returned charge is over, so this dash is accepted.
  Step(0.32f);
  input().Dash();
  EXPECT_EQ(dashes, 4);
}

TEST_F(PlayerShipTest, ADashTowardAWallStopsOnTheBound) {
  HoldMovement({1, 0});
  Step(3);  // flies to the right wall
  // The wall is taken from where the ship came to rest, so the dash is compared with the bound
  // that flying obeys.
  const float wall = shipPosition().x;
  input().Dash();
  Step(0.2f);
  EXPECT_FLOAT_EQ(shipPosition().x, wall);
  EXPECT_LE(shipPosition().x, 12.0f);
}

TEST_F(PlayerShipTest, FireCadenceFollowsTheShootRate) {
  Vorlaine::Shooter::Skills::Library::Instance->ShootRate = 0.5f;
  gun().m_ShootCooldown = 0.07f;
  // With the first overheat already seen and shots adding nothing to the gauge, neither the freeze
  // nor the overwhelm state can interrupt the firing.
  save().FirstOverheat = true;
  gun().m_OverwhelmPerShoot = 0;
  int shots = 0;
  listening.push_back(ship().OnShoot.Subscribe([&] { ++shots; }));
  HoldAim({0, 1});
  // One frame lets firing begin, and its shots are dropped so that the count covers exactly the 60
  // frames below.
  StepFrames(1);
  shots = 0;
  StepFrames(60);
  // 0.07 / 1.5 = 0.0467 s rounds up to 3 frames of 1/60 s: one shot every third frame.
  EXPECT_EQ(shots, 20);
}

TEST_F(PlayerShipTest, NoFireDuringOverwhelmAndFireAgainOnceTheGaugeIsEmpty) {
  save().FirstOverheat = true;
  // Two shots fill the gauge. As the first overheat is marked as seen, the overwhelm state starts
  // without the explanation.
  gun().m_OverwhelmPerShoot = 0.5f;
  gun().m_OverwhelmWaitingTime = 1;
  int shots = 0;
  listening.push_back(ship().OnShoot.Subscribe([&] { ++shots; }));
  HoldAim({1, 0});
  Step(0.5f);
  ASSERT_TRUE(gun().m_Overwhelm);
  ASSERT_TRUE(ship().IsOnOverHeat());
  shots = 0;
  // The aim is held all along, so the silence comes from the gun and not from missing input.
  while (gun().m_Overwhelm) {
    StepFrames(1);
    ASSERT_EQ(shots, 0) << "the gun is silent while overwhelmed";
  }
  StepFrames(1);
  EXPECT_EQ(shots, 1) << "firing resumes the frame after the gauge empties";
}

TEST_F(PlayerShipTest, TheFirstEverFullGaugeFreezesTime) {
  ASSERT_FALSE(save().FirstOverheat);
  gun().m_OverwhelmPerShoot = 0.6f;
  int firsts = 0;
  listening.push_back(ship().OnFirstOverheat.Subscribe([&] { ++firsts; }));
  HoldAim({1, 0});
  Step(0.5f);
  EXPECT_EQ(firsts, 1);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
  EXPECT_FALSE(gun().m_Overwhelm) << "the state begins only after the explanation";
  // Raised by hand instead of waiting for the explanation to finish. The state begins within this
  // call, with no frame played.
  ship().OnFirstOverheatEnd.Raise();
  EXPECT_TRUE(gun().m_Overwhelm);
}

TEST_F(PlayerShipTest, HitsSlowTimeBriefly) {
  SpawnHostile(shipPosition());
  Step(0.1f);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.1f);
  // Steps count real time: 0.7 s in all is past the 0.5 s that the slow motion lasts.
  Step(0.6f);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(PlayerShipTest, PauseOnlyInPlayAndWhenAllowed) {
  auto& library = *Vorlaine::Shooter::Skills::Library::Instance;
  library.CanPause = false;
  input().Pause();
  EXPECT_EQ(game().CurrentState, State::INGAME);
  library.CanPause = true;
  input().Pause();
  EXPECT_EQ(game().CurrentState, State::PAUSE);
  EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
  // The flag still allows pausing here, so the refusal below comes from the menu state alone.
  game().Menu();
  input().Pause();
  EXPECT_EQ(game().CurrentState, State::MENU);
}

TEST_F(PlayerShipTest, ResumingKeepsTheClockAndTheShip) {
  Vorlaine::Core::TimeManager& clock = *Vorlaine::Core::TimeManager::Instance;
  const float before = clock.m_Chrono;
  EXPECT_GT(before, 1);
  // A life count that a new run would not give, so a resume that restarted the run would be
  // noticed.
  ship().m_LifePoints = 2;
  game().Pause();
  game().InGame();
  EXPECT_FLOAT_EQ(clock.m_Chrono, before);
  EXPECT_EQ(ship().LifePoints(), 2);
}

TEST(RunClockTest, ShowsMinutesAndTwoDigitSeconds) {
  Engine::Scene scene;
  auto& clock = scene.CreateObject("Clock").AddComponent<Vorlaine::Core::TimeManager>();
  // Seconds are cut, not rounded: 125.9 becomes 125, shown as 2:05, and 59.99 stays 0:59 instead
  // of turning into 1:00. Minutes get no leading zero.
  const std::pair<float, const char*> cases[] = {{125.9f, "2:05"}, {59.99f, "0:59"}, {0, "0:00"}, {600, "10:00"}};
  for (auto [seconds, text] : cases) {
    clock.m_Chrono = seconds;
    EXPECT_EQ(clock.GetCurrentTime(), text);
  }
  clock.m_Chrono = 125.9f;
  EXPECT_EQ(clock.GetCurrentTimeInSecond(), 125);
}

}  // namespace
