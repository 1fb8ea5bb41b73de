// The authored waves of the six ships: every file loads, every run ramps up as the game
// design says (followers first, then shooters, then protectors, then crowds), and the bosses
// come alone where the design puts them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "engine/core/Scene.h"
#include "game/content/WaveContent.h"
#include "game/module/pooling/PoolSpawner.h"
#include "game/shooter/bosses/BaseBossBehaviour.h"
#include "game/shooter/bosses/Boss_Knight.h"
#include "game/shooter/bosses/Boss_Monster.h"
#include "game/shooter/bosses/BossEye.h"
#include "game/shooter/bosses/Boss_Ursin.h"
#include "game/shooter/bosses/Boss_Worm.h"
#include "game/shooter/enemies/WaveInfo.h"
#include "game/shooter/enemies/WavePart.h"
#include "game/shooter/player/SpaceShipDataLoader.h"
#include "support/SceneFixture.h"

namespace {

using Vorlaine::Module::Pooling::PoolSpawner;
using Vorlaine::Module::Pooling::PoolType;

// Builds the shipped waves in a scene and tallies what they would spawn, then holds the tallies
// against the design. The ships are loaded once for the suite and shared by its tests, which only
// read them. Mix turns one wave into a WaveMix by building the wave, then the prefab of each part
// in it. The boss test goes through BOSS_WAVES, while the ramp test tallies a ship's whole run
// first and uses the same table to skip boss waves.
struct WaveMix {
  std::map<PoolType, int> kinds;
  // A set, so parts at exactly the same x and y count once: two at (3, 0) and one at (0, 3) make
  // two places.
  std::set<std::pair<float, float>> places;
  // Not owned: these point into objects built in the test's scene and are good only as long as
  // those live.
  std::vector<Vorlaine::Shooter::BaseBossBehaviour*> bosses;
  // Stays 0 when the wave's root has no WaveInfo.
  int kills = 0;
  // Counts pool spawners only. Bosses are kept apart, which is why a boss that comes alone gives
  // 0.
  int Total() const {
    int n = 0;
    for (const auto& [_, count] : kinds) n += count;
    return n;
  }
  // A kind the wave lacks has no map entry, and at() would throw for it, hence the check first.
  int Of(PoolType t) const { return kinds.count(t) ? kinds.at(t) : 0; }
};

class ShippedWavesTest : public SceneFixture {
 protected:
  static void SetUpTestSuite() {
    // The ships must be there before LoadWaves, which fills in their Waves.
    s_Ships = Vorlaine::Shooter::SpaceShipDataLoader::LoadAll();
    Vorlaine::Content::LoadWaves(s_Ships);
  }

  // What a wave spawns, read from the templates it builds.
  WaveMix Mix(const Engine::ObjectTemplate& wave) {
    WaveMix mix;
    std::vector<Vorlaine::Shooter::WavePart*> parts;
    Engine::GameObject& root = scene.Instantiate(wave);
    root.GetComponentsInChildren(parts);
    if (const auto* info = root.GetComponent<Vorlaine::Shooter::WaveInfo>()) mix.kills = info->m_EnemyCount;
    for (const auto* part : parts) {
      const glm::vec3 at = part->GetTransform().Position();
      mix.places.insert({at.x, at.y});
      std::vector<PoolSpawner*> spawners;
      // The prefab is built twice, here for its spawners and below for its bosses. Each copy is
      // searched for one sort of component only, so nothing is counted double.
      scene.Instantiate(part->m_WavePrefab, at).GetComponentsInChildren(spawners);
      for (const auto* s : spawners) ++mix.kinds[s->m_Type];
      std::vector<Vorlaine::Shooter::BaseBossBehaviour*> bosses;
      scene.Instantiate(part->m_WavePrefab, at).GetComponentsInChildren(bosses);
      mix.bosses.insert(mix.bosses.end(), bosses.begin(), bosses.end());
    }
    return mix;
  }

  static inline std::vector<Vorlaine::Shooter::SpaceShipData> s_Ships;
};

// The boss waves of the design: ship, wave (from 1) and whether that wave holds that boss.
struct BossWave {
  // Ships count from 0 but waves from 1, so {5, 3} is the sixth ship's third wave, found at
  // Waves[2].
  size_t ship;
  size_t wave;
  bool (*isBoss)(const Vorlaine::Shooter::BaseBossBehaviour*);
};

template <class Boss>
bool Is(const Vorlaine::Shooter::BaseBossBehaviour* boss) {
  // Also true for a class derived from Boss. As a plain function template its address fits the
  // table's function pointer.
  return dynamic_cast<const Boss*>(boss) != nullptr;
}

const BossWave BOSS_WAVES[] = {
    {0, 15, &Is<Vorlaine::Shooter::Boss_Knight>},  {1, 15, &Is<Vorlaine::Shooter::Boss_Worm>},
    {2, 15, &Is<Vorlaine::Shooter::Boss_Monster>}, {3, 15, &Is<Vorlaine::Shooter::BossEye>},
    {4, 15, &Is<Vorlaine::Shooter::Boss_Ursin>},   {5, 3, &Is<Vorlaine::Shooter::Boss_Knight>},
    {5, 6, &Is<Vorlaine::Shooter::Boss_Monster>},  {5, 9, &Is<Vorlaine::Shooter::Boss_Ursin>},
    {5, 12, &Is<Vorlaine::Shooter::Boss_Worm>},    {5, 15, &Is<Vorlaine::Shooter::BossEye>},
};

// Expects the wave counted from 1; a caller with a 0-based index adds one.
bool IsBossWave(size_t ship, size_t wave) {
  for (const BossWave& b : BOSS_WAVES)
    if (b.ship == ship && b.wave == wave) return true;
  return false;
}

TEST_F(ShippedWavesTest, EveryShipHasFourteenWavesThenItsBoss) {
  ASSERT_EQ(s_Ships.size(), 6u);
  for (const auto& ship : s_Ships) {
    EXPECT_EQ(ship.Waves.size(), 15u) << ship.SpaceShipName_ENG;
  }
}

TEST_F(ShippedWavesTest, EachBossComesAloneInItsWaveAndCountsOneKill) {
  for (const BossWave& b : BOSS_WAVES) {
    const auto& ship = s_Ships.at(b.ship);
    SCOPED_TRACE(::testing::Message() << ship.SpaceShipName_ENG << ", wave " << b.wave);
    // Guards the index below; as waves count from 1, wave - 1 cannot wrap around.
    ASSERT_GE(ship.Waves.size(), b.wave);
    const WaveMix mix = Mix(ship.Waves[b.wave - 1]);
    // Has to stop the test here, since the next line reads mixes' first boss without looking.
    ASSERT_EQ(mix.bosses.size(), 1u);
    EXPECT_TRUE(b.isBoss(mix.bosses[0])) << "the boss the design gives this wave";
    EXPECT_EQ(mix.Total(), 0) << "no enemies beside it";
    EXPECT_EQ(mix.kills, 1) << "its death is the wave's one kill";
  }
}

TEST_F(ShippedWavesTest, EveryRunRampsUpFromFollowersToCrowdsOfAllKinds) {
  for (size_t s = 0; s < s_Ships.size(); ++s) {
    const auto& ship = s_Ships[s];
    SCOPED_TRACE(ship.SpaceShipName_ENG);
    std::vector<WaveMix> mixes;
    for (const auto& wave : ship.Waves) mixes.push_back(Mix(wave));
    // The loops below index up to mixes[13].
    ASSERT_GE(mixes.size(), 14u);
    for (int w = 0; w < 2; ++w) {
      EXPECT_EQ(mixes[w].Of(PoolType::ENEMY_DEFAULT), mixes[w].Total()) << "wave " << w + 1 << ": followers only";
      EXPECT_GE(mixes[w].Total(), 4) << "wave " << w + 1;
      EXPECT_LE(mixes[w].Total(), 10) << "wave " << w + 1;
      EXPECT_GE(mixes[w].places.size(), 2u) << "wave " << w + 1 << " comes from two sides";
    }
    // The number, from 1, of the first wave with this kind, or 0 if none has it. That 0 passes the
    // upper limits below but fails the lower ones, so a missing kind is still caught.
    auto first = [&](PoolType t) {
      for (size_t w = 0; w < mixes.size(); ++w)
        if (mixes[w].Of(t) > 0) return static_cast<int>(w) + 1;
      return 0;
    };
    // The sixth ship has less room: its waves 3 and 6 are boss waves without enemies, so its
    // shooters must start in wave 4 and its protectors in wave 5.
    EXPECT_GE(first(PoolType::ENEMY_DISTANCE), 3) << "shooters appear in wave 3 or 4";
    EXPECT_LE(first(PoolType::ENEMY_DISTANCE), 4);
    EXPECT_GE(first(PoolType::ENEMY_SHIELD), 5) << "protectors appear in wave 5 or 6";
    EXPECT_LE(first(PoolType::ENEMY_SHIELD), 6);
    // Indices 6 to 13 are waves 7 to 14. For the sixth ship, waves 9 and 12 are skipped as boss
    // waves.
    for (int w = 6; w < 14; ++w) {
      if (IsBossWave(s, static_cast<size_t>(w) + 1)) continue;
      EXPECT_GT(mixes[w].Of(PoolType::ENEMY_DEFAULT), 0) << "wave " << w + 1 << " mixes all three kinds";
      EXPECT_GT(mixes[w].Of(PoolType::ENEMY_DISTANCE), 0) << "wave " << w + 1;
      EXPECT_GT(mixes[w].Of(PoolType::ENEMY_SHIELD), 0) << "wave " << w + 1;
      EXPECT_GE(mixes[w].places.size(), 3u) << "wave " << w + 1 << " comes from three sides or more";
    }
    // Waves 13 and 14 need no skip, because BOSS_WAVES has no entry for them.
    for (int w = 12; w < 14; ++w) EXPECT_GE(mixes[w].Total(), 20) << "wave " << w + 1 << " is one of the hardest";
  }
}

}  // namespace
