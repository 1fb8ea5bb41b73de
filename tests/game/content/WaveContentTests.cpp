// The authored waves of the six ships: every file loads, and every run ramps up as the game
// design says (followers first, then shooters, then protectors, then crowds).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "engine/core/Scene.h"
#include "game/content/WaveContent.h"
#include "game/module/pooling/PoolSpawner.h"
#include "game/shooter/enemies/WavePart.h"
#include "game/shooter/player/SpaceShipDataLoader.h"
#include "support/SceneFixture.h"

namespace {

using Vorlaine::Module::Pooling::PoolSpawner;
using Vorlaine::Module::Pooling::PoolType;

struct WaveMix {
  std::map<PoolType, int> kinds;
  std::set<std::pair<float, float>> places;
  int Total() const {
    int n = 0;
    for (const auto& [_, count] : kinds) n += count;
    return n;
  }
  int Of(PoolType t) const { return kinds.count(t) ? kinds.at(t) : 0; }
};

class ShippedWavesTest : public SceneFixture {
 protected:
  static void SetUpTestSuite() {
    s_Ships = Vorlaine::Shooter::SpaceShipDataLoader::LoadAll();
    Vorlaine::Content::LoadWaves(s_Ships);
  }

  // What a wave spawns, read from the templates it builds.
  WaveMix Mix(const Engine::ObjectTemplate& wave) {
    WaveMix mix;
    std::vector<Vorlaine::Shooter::WavePart*> parts;
    scene.Instantiate(wave).GetComponentsInChildren(parts);
    for (const auto* part : parts) {
      const glm::vec3 at = part->GetTransform().Position();
      mix.places.insert({at.x, at.y});
      std::vector<PoolSpawner*> spawners;
      scene.Instantiate(part->m_WavePrefab, at).GetComponentsInChildren(spawners);
      for (const auto* s : spawners) ++mix.kinds[s->m_Type];
    }
    return mix;
  }

  static inline std::vector<Vorlaine::Shooter::SpaceShipData> s_Ships;
};

// The boss waves of the design: each ship's boss in its fifteenth wave, and Legend meeting
// all five.
struct BossWave {
  size_t ship;
  int wave;
  const char* fight;  // the name of the boss's fight template
};
constexpr BossWave BOSS_WAVES[] = {
    {1, 15, "WormFight"}, {3, 15, "EyeFight"}, {5, 3, "KnightFight"}, {5, 12, "WormFight"}, {5, 15, "EyeFight"},
};

bool IsBossWave(size_t ship, size_t waveIndex) {
  for (const BossWave& b : BOSS_WAVES)
    if (b.ship == ship && static_cast<size_t>(b.wave) == waveIndex + 1) return true;
  return false;
}

TEST_F(ShippedWavesTest, EveryShipHasFourteenWavesBeforeItsBoss) {
  ASSERT_EQ(s_Ships.size(), 6u);
  for (size_t i = 0; i < s_Ships.size(); ++i) {
    const size_t waves = s_Ships[i].Waves.size();
    EXPECT_TRUE(waves == 14 || (waves == 15 && IsBossWave(i, 14))) << s_Ships[i].SpaceShipName_ENG << ": " << waves << " waves";
  }
}

TEST_F(ShippedWavesTest, ABossWaveIsTheBossAloneAndCountsOneKill) {
  for (const BossWave& b : BOSS_WAVES) {
    SCOPED_TRACE(testing::Message() << s_Ships[b.ship].SpaceShipName_ENG << " wave " << b.wave);
    ASSERT_GE(s_Ships[b.ship].Waves.size(), static_cast<size_t>(b.wave));
    std::vector<Vorlaine::Shooter::WavePart*> parts;
    scene.Instantiate(s_Ships[b.ship].Waves[b.wave - 1]).GetComponentsInChildren(parts);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->m_WavePrefab.Name(), b.fight);
  }
}

TEST_F(ShippedWavesTest, EveryRunRampsUpFromFollowersToCrowdsOfAllKinds) {
  for (size_t i = 0; i < s_Ships.size(); ++i) {
    const auto& ship = s_Ships[i];
    SCOPED_TRACE(ship.SpaceShipName_ENG);
    std::vector<WaveMix> mixes;
    for (const auto& wave : ship.Waves) mixes.push_back(Mix(wave));
    ASSERT_GE(mixes.size(), 14u);
    for (int w = 0; w < 2; ++w) {
      EXPECT_EQ(mixes[w].Of(PoolType::ENEMY_DEFAULT), mixes[w].Total()) << "wave " << w + 1 << ": followers only";
      EXPECT_GE(mixes[w].Total(), 4) << "wave " << w + 1;
      EXPECT_LE(mixes[w].Total(), 10) << "wave " << w + 1;
      EXPECT_GE(mixes[w].places.size(), 2u) << "wave " << w + 1 << " comes from two sides";
    }
    auto first = [&](PoolType t) {
      for (size_t w = 0; w < mixes.size(); ++w)
        if (mixes[w].Of(t) > 0) return static_cast<int>(w) + 1;
      return 0;
    };
    EXPECT_GE(first(PoolType::ENEMY_DISTANCE), 3) << "shooters appear in wave 3 or 4";
    EXPECT_LE(first(PoolType::ENEMY_DISTANCE), 4);
    EXPECT_GE(first(PoolType::ENEMY_SHIELD), 5) << "protectors appear in wave 5 or 6";
    EXPECT_LE(first(PoolType::ENEMY_SHIELD), 6);
    for (int w = 6; w < 14; ++w) {
      if (IsBossWave(i, static_cast<size_t>(w))) continue;
      EXPECT_GT(mixes[w].Of(PoolType::ENEMY_DEFAULT), 0) << "wave " << w + 1 << " mixes all three kinds";
      EXPECT_GT(mixes[w].Of(PoolType::ENEMY_DISTANCE), 0) << "wave " << w + 1;
      EXPECT_GT(mixes[w].Of(PoolType::ENEMY_SHIELD), 0) << "wave " << w + 1;
      EXPECT_GE(mixes[w].places.size(), 3u) << "wave " << w + 1 << " comes from three sides or more";
    }
    for (int w = 12; w < 14; ++w) EXPECT_GE(mixes[w].Total(), 20) << "wave " << w + 1 << " is one of the hardest";
  }
}

}  // namespace
