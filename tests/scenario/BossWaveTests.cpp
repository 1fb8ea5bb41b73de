// The boss's wave ends with the boss: a leftover enemy of an earlier wave, killed while the
// boss is on its way in, counted for the boss's wave and ended it before the boss came, and
// the run stalled for good.
#include <gtest/gtest.h>

#include "game/shooter/bosses/Boss_Knight.h"
#include "support/WaveFixture.h"

namespace {

using Vorlaine::Module::Pooling::PoolManager;
using Vorlaine::Module::Pooling::PoolType;
using Vorlaine::Shooter::Boss_Knight;
using Vorlaine::Shooter::EnemyBehaviour;
using Vorlaine::Shooter::WaveInfo;

class BossWaveTest : public WaveFixture {};

TEST_F(BossWaveTest, ALeftoverKilledBeforeTheBossComesLeavesTheWaveToTheBoss) {
  // A follower of wave 14, still about when wave 15 (one kill: the Knight) begins.
  Engine::GameObject& leftover = *PoolManager::Instance->PoolTake(PoolType::ENEMY_DEFAULT);
  leftover.GetTransform().SetPosition({-9, 4, 0});
  std::vector<int> newWaves;
  StartRunAtWave(15);
  Engine::ScopedConnection waves(sequencer().OnNewWave.Subscribe([&](int w) { newWaves.push_back(w); }));
  Play(0.5f);
  ASSERT_EQ(scene.FindObjectOfType<Boss_Knight>(), nullptr) << "the Knight is still on its way";
  leftover.GetComponent<EnemyBehaviour>()->TakeDamage(ship().GetTransform(), 100);
  Play(4.0f);
  EXPECT_TRUE(newWaves.empty()) << "the wave goes on";
  ASSERT_NE(WaveInfo::Instance, nullptr);
  Boss_Knight* knight = scene.FindObjectOfType<Boss_Knight>();
  ASSERT_NE(knight, nullptr) << "the Knight came";

  // Its kill ends the wave, as a boss's does.
  knight->TakeDamage(knight->m_LifePoints);
  Play(0.1f);
  EXPECT_EQ(newWaves, std::vector<int>{15});
}

}  // namespace
