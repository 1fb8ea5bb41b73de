// A headless quick start: the chosen ship enters play and the built-in pilot flies it.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/module/audio/GameAudio.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "support/SceneFixture.h"
#include "support/SoundCacheApart.h"

namespace {

using Vorlaine::Core::State;

// Builds the game scene with quickstart switched on and checks what the other options do to the
// run: the ship, bullet and starting wave asked for are used, or Build throws
// std::invalid_argument. A test fills in its options, may edit the loaded content, and then calls
// Build once. After that it steps frames and reads the ship, game manager and enemy manager
// through their Instance pointers. The constructor swaps in an in-memory key-value store before
// Build runs.
class QuickStartTest : public SceneFixture {
 protected:
  QuickStartTest() { Engine::KeyValueStore::SetInstance(std::make_shared<Engine::MemoryKeyValueStore>()); }
  void Build(Engine::AppOptions options) {
    options.quickstart = true;
    Vorlaine::Content::GameScene::Build(scene, content, options);
  }
  // Members are initialised in declaration order, so this call runs before the audio device opens;
  // the int only gives it a place in that order.
  [[maybe_unused]] int soundCache = KeepTheSoundCacheApart();
  std::unique_ptr<Engine::AudioDevice> audio = Vorlaine::Module::Audio::GameAudio::OpenDevice(true);
  Vorlaine::Content::GameContent content = Vorlaine::Content::LoadGameContent();
};

TEST_F(QuickStartTest, TheChosenShipFliesWithTheChosenBullet) {
  Engine::AppOptions options;
  options.headless = true;
  options.quickstartShip = 2;
  options.bullet = "PIERCING_BULLET";
  Build(options);
  int shots = 0;
  StepFrames(2);
  auto& ship = *Vorlaine::Shooter::PlayerBehaviour::Instance;
  // Declared after shots, so the connection is dropped before the counter its lambda refers to.
  Engine::ScopedConnection counting(ship.OnShoot.Subscribe([&] { ++shots; }));
  Step(6);  // the first wave's enemies are in the arena
  EXPECT_EQ(Vorlaine::Core::GameManager::Instance->CurrentState, State::INGAME);
  EXPECT_EQ(ship.Data->Index, 2);
  EXPECT_EQ(ship.Data->BulletType, Vorlaine::Module::Pooling::PoolType::PIERCING_BULLET);
  EXPECT_GT(shots, 5) << "the pilot fires at them";
  EXPECT_GT(glm::length(glm::vec2(ship.GetTransform().Position())), 0.5f) << "the pilot flies";
}

TEST_F(QuickStartTest, ABulletKindThatIsNotThePlayersIsRefused) {
  Engine::AppOptions options;
  options.bullet = "BULLET_ENEMY";
  // Caught by hand because the message is checked too; FAIL() leaves the test if Build accepts the
  // option.
  try {
    Build(options);
    FAIL() << "accepted an enemy bullet";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("'BULLET_ENEMY' is not a player bullet kind"), std::string::npos) << e.what();
  }
}

TEST_F(QuickStartTest, AScriptedRunBeginsAtTheWaveAsked) {
  Engine::AppOptions options;
  options.startWave = 9;
  Build(options);
  std::vector<int> waves;
  StepFrames(2);
  Engine::ScopedConnection counting(Vorlaine::Shooter::EnemyManager::Instance->OnNewWave.Subscribe([&](int w) { waves.push_back(w); }));
  Step(1.1f);
  EXPECT_EQ(waves, std::vector<int>{9}) << "the first wave comes a second into the run, and it is the ninth";
}

TEST_F(QuickStartTest, AStartWaveTheShipDoesNotHaveIsRefused) {
  // With three waves left, 4 is the first number past the end.
  content.ships.at(0).Waves.resize(3);
  Engine::AppOptions options;
  options.startWave = 4;
  try {
    Build(options);
    FAIL() << "accepted wave 4 of 3";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "--wave 4: Vanilla has 3 waves");
  }
}

}  // namespace
