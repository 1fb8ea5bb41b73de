// The arena hazards as a player meets them in the assembled game: a laser fence warms up and
// slides at the pace of the light-speed modifiers, an asteroid salvo keeps its own time, a
// pause freezes them all, and none of them outlives the run that spawned it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shooter/enemies/Asteroids.h"
#include "game/shooter/enemies/ElectricDiscBehaviour.h"
#include "game/shooter/enemies/LaserBehaviour.h"
#include "game/shooter/skills/Library.h"
#include "support/WaveFixture.h"

namespace {

using Vorlaine::Core::State;
using Vorlaine::Shooter::Asteroids;
using Vorlaine::Shooter::ElectricDiscBehaviour;
using Vorlaine::Shooter::LaserBehaviour;
using Vorlaine::Shooter::Skills::Library;

std::string Laser(float speed) {
  return fmt::format(R"("Hazard": {{"Kind": "Laser", "Direction": "HORIZONTAL", "Speed": {}, "Lifetime": 120}})", speed);
}
const char* const SALVO = R"("Hazard": {"Kind": "Asteroids", "From": "Right", "Speeds": [20, 30], "Width": 4})";
const char* const DISCS = R"("Hazard": {"Kind": "Discs", "Count": 3, "Radius": 2, "Spin": 90, "Lifetime": 120})";

// Every hazard kind at once: a laser from the left wall, a salvo and a hub of discs.
std::string AllHazards() {
  return fmt::format(R"({{"Waves": [{{"EnemyCount": 1, "Parts": [
      {{"Position": [-11, 0], "DelayBeforeLaunch": 0, "DelayBeforeAppear": 0, {}}},
      {{"Position": [0, 3], "DelayBeforeLaunch": 0, "DelayBeforeAppear": 0, {}}},
      {{"Position": [6, -3], "DelayBeforeLaunch": 0, "DelayBeforeAppear": 0, {}}},
      {{"Position": [0, 5], "DelayBeforeLaunch": 120, "DelayBeforeAppear": 0, "Enemies": [{{"Kind": "Follower"}}]}}]}}]}})",
                     Laser(3), SALVO, DISCS);
}

class HazardTest : public WaveFixture {
 protected:
  float LaserX(LaserBehaviour& laser) { return laser.GetTransform().Position().x; }
  // Out of every hazard's way: a hit on the ship would slow time down.
  void ParkShip() { ship().GetTransform().SetPosition({0, -6, 0}); }
};

struct SpeedCase {
  const char* name;
  float enemySpeed;
  float warmUp;          // seconds until the beam turns deadly
  float xWhenDeadly;     // where it is then: 1 unit/s for 3 s, then 3 units/s, both times the modifier
};

TEST_F(HazardTest, ALaserWarmsUpAndSlidesAtTheLightSpeedModifiersPace) {
  const SpeedCase cases[] = {
      {"normal speed", 1, 3, -11 + 3},
      {"light speed", 0.1f, 30, -11 + 0.1f * 3 + 0.3f * 27},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartRunWith(OneWave(Laser(3), {-11, 0}));
    ParkShip();
    Library::Instance->EnemySpeed = c.enemySpeed;
    LaserBehaviour& laser = PlayUntilSpawned<LaserBehaviour>();
    ASSERT_FLOAT_EQ(LaserX(laser), -11);
    // Give or take a frame, as time adds up frame by frame.
    Play(c.warmUp - 2 * FRAME_TIME);
    EXPECT_FALSE(laser.m_Active);
    EXPECT_FALSE(laser.m_ColliderLaser->Enabled()) << "harmless while it warms up";
    StepFrames(3);
    EXPECT_TRUE(laser.m_Active);
    EXPECT_TRUE(laser.m_ColliderLaser->Enabled());
    EXPECT_NEAR(LaserX(laser), c.xWhenDeadly, 3 * c.enemySpeed * 3 * FRAME_TIME);
    game().Menu();
    StepFrames(1);
  }
}

TEST_F(HazardTest, AnAsteroidSalvoKeepsItsOwnTimeUnderTheLightSpeedModifiers) {
  StartRunWith(OneWave(SALVO, {0, 3}));
  ParkShip();
  Library::Instance->EnemySpeed = 0.1f;
  Asteroids& salvo = PlayUntilSpawned<Asteroids>();
  StepFrames(1);  // its start
  ASSERT_FALSE(salvo.m_Visual->ActiveSelf());
  Play(2 - FRAME_TIME);
  EXPECT_FALSE(salvo.m_Visual->ActiveSelf());
  StepFrames(2);
  EXPECT_TRUE(salvo.m_Visual->ActiveSelf()) << "the warning band shows at 2 s";
  Play(2 - 2 * FRAME_TIME);
  EXPECT_FLOAT_EQ(salvo.m_SpriteRender->GetTransform().LocalScale().y, 0) << "and grows from 4 s";
  EXPECT_FALSE(salvo.m_Launch);
  Play(2 + 2 * FRAME_TIME);
  ASSERT_TRUE(salvo.m_Launch) << "the rocks fly at 6 s";
  EXPECT_FLOAT_EQ(salvo.m_SpriteRender->GetTransform().LocalScale().y, 4) << "across the whole band";
  Engine::Transform& rock = salvo.m_Asteroids[1]->GetTransform();
  const float x = rock.Position().x;
  StepFrames(6);
  EXPECT_NEAR(x - rock.Position().x, 30 * 6 * FRAME_TIME, 1e-3f) << "at their own speed, not a tenth of it";
  Engine::Ref<Engine::GameObject> rockObject = salvo.m_Asteroids[1];
  Play(1.1f);
  EXPECT_EQ(Find<Asteroids>(), nullptr) << "gone 1.1 s after the launch";
  EXPECT_FALSE(rockObject) << "with its rocks, wherever they are";
}

TEST_F(HazardTest, ALaserWithoutSpeedStaysWhereItIsButStillTurnsDeadly) {
  StartRunWith(OneWave(Laser(0), {-8, 0}));
  ParkShip();
  LaserBehaviour& laser = PlayUntilSpawned<LaserBehaviour>();
  Play(3.5f);
  EXPECT_TRUE(laser.m_Active);
  EXPECT_FLOAT_EQ(LaserX(laser), -8);
}

TEST_F(HazardTest, APauseFreezesEveryHazardsTimer) {
  StartRunWith(AllHazards());
  ParkShip();
  LaserBehaviour& laser = PlayUntilSpawned<LaserBehaviour>();
  Play(1);
  Asteroids& salvo = *Find<Asteroids>();
  ElectricDiscBehaviour& disc = *Find<ElectricDiscBehaviour>();
  PauseGame();
  const float counter = laser.m_Counter, x = LaserX(laser), discCounter = disc.m_Counter;
  const int frame = disc.m_Index;
  Play(10);
  EXPECT_FLOAT_EQ(laser.m_Counter, counter);
  EXPECT_FLOAT_EQ(LaserX(laser), x);
  EXPECT_FALSE(laser.m_Ready) << "its 3 s before moving at full speed wait too";
  EXPECT_FALSE(salvo.m_Visual->ActiveSelf()) << "the salvo's band waits";
  EXPECT_EQ(disc.m_Index, frame);
  EXPECT_FLOAT_EQ(disc.m_Counter, discCounter);

  // Resuming goes on where the pause stopped: the band 2 s and the beam 3 s after the spawn.
  ResumeGame();
  Play(1);
  EXPECT_TRUE(salvo.m_Visual->ActiveSelf());
  EXPECT_FALSE(laser.m_Active);
  Play(1.1f);
  EXPECT_TRUE(laser.m_Active);
  EXPECT_TRUE(laser.m_Ready);
}

// A run's hazards are gone when it ends or is left: a deadly laser never waits in the menu
// or on the result screen for the next run.
TEST_F(HazardTest, TheLeftoverHazardsAreRemovedWhenTheRunEndsOrIsLeft) {
  struct Ending {
    const char* name;
    void (*end)(Vorlaine::Core::GameManager&);
  };
  const Ending endings[] = {
      {"lost, on the result screen", [](Vorlaine::Core::GameManager& g) { g.Lose(); }},
      {"left for the menu", [](Vorlaine::Core::GameManager& g) { g.Menu(); }},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.name);
    StartRunWith(AllHazards());
    ParkShip();
    LaserBehaviour& laser = PlayUntilSpawned<LaserBehaviour>();
    Play(4);
    ASSERT_TRUE(laser.m_Active);
    e.end(game());
    StepFrames(1);
    EXPECT_EQ(Find<LaserBehaviour>(), nullptr);
    EXPECT_EQ(Find<Asteroids>(), nullptr);
    EXPECT_EQ(Find<ElectricDiscBehaviour>(), nullptr);

    StartRun(0);
    Play(0.5f);
    EXPECT_EQ(Find<LaserBehaviour>(), nullptr) << "the next run starts on an empty arena";
    EXPECT_EQ(Find<ElectricDiscBehaviour>(), nullptr);
    game().Menu();
    StepFrames(1);
  }
}

TEST_F(HazardTest, ElectricDiscsShowTheirFramesInTurn) {
  StartRunWith(OneWave(DISCS, {6, -3}));
  ParkShip();
  ElectricDiscBehaviour& disc = PlayUntilSpawned<ElectricDiscBehaviour>();
  StepFrames(1);
  const int first = disc.m_Index;
  const int frames = static_cast<int>(disc.m_Sprites.size());
  ASSERT_GT(frames, 1);
  EXPECT_EQ(*disc.m_Renderer->GetSprite(), disc.m_Sprites[first]);
  // 0.2 s a frame: five frames a second.
  Play(1);
  EXPECT_EQ(disc.m_Index, (first + 5) % frames);
  EXPECT_EQ(*disc.m_Renderer->GetSprite(), disc.m_Sprites[disc.m_Index]);
}

}  // namespace
