// The boss's wave ends with the boss: a leftover enemy of an earlier wave, killed while the
// boss is on its way in, counted for the boss's wave and ended it before the boss came, and
// the run stalled for good.
#include <gtest/gtest.h>

#include "game/shooter/bosses/BaseBossBehaviour.h"
#include "support/WaveFixture.h"

namespace {

using Vorlaine::Module::Pooling::PoolManager;
using Vorlaine::Module::Pooling::PoolType;
using Vorlaine::Shooter::BaseBossBehaviour;
using Vorlaine::Shooter::EnemyBehaviour;
using Vorlaine::Shooter::WaveInfo;

// The ship whose fifteenth wave is played: each ship has a boss of its own.
class BossWaveTest : public WaveFixture, public ::testing::WithParamInterface<int> {};

TEST_P(BossWaveTest, ALeftoverKilledBeforeTheBossComesLeavesTheWaveToTheBoss) {
  // A follower of wave 14, still about when wave 15 (one kill: the boss) begins.
  Engine::GameObject& leftover = *PoolManager::Instance->PoolTake(PoolType::ENEMY_DEFAULT);
  leftover.GetTransform().SetPosition({-9, 4, 0});
  std::vector<int> newWaves;
  StartRunAtWave(15, GetParam());
  Engine::ScopedConnection waves(sequencer().OnNewWave.Subscribe([&](int w) { newWaves.push_back(w); }));
  Play(0.5f);
  ASSERT_EQ(scene.FindObjectOfType<BaseBossBehaviour>(), nullptr) << "the boss is still on its way";
  leftover.GetComponent<EnemyBehaviour>()->TakeDamage(ship().GetTransform(), 100);
  Play(4.0f);
  EXPECT_TRUE(newWaves.empty()) << "the wave goes on";
  ASSERT_NE(WaveInfo::Instance, nullptr);
  BaseBossBehaviour* boss = scene.FindObjectOfType<BaseBossBehaviour>();
  ASSERT_NE(boss, nullptr) << "the boss came";

  // Its kill ends the wave.
  boss->TakeDamage(boss->m_LifePoints);
  Play(0.1f);
  EXPECT_EQ(newWaves, std::vector<int>{15});
}

INSTANTIATE_TEST_SUITE_P(EveryShip, BossWaveTest, ::testing::Range(0, 6));

}  // namespace
