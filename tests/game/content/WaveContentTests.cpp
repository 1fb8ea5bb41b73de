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

TEST_F(ShippedWavesTest, EveryShipHasFourteenWavesUntilItsBossComes) {
  ASSERT_EQ(s_Ships.size(), 6u);
  for (const auto& ship : s_Ships) EXPECT_EQ(ship.Waves.size(), 14u) << ship.SpaceShipName_ENG;
}

TEST_F(ShippedWavesTest, EveryRunRampsUpFromFollowersToCrowdsOfAllKinds) {
  for (const auto& ship : s_Ships) {
    SCOPED_TRACE(ship.SpaceShipName_ENG);
    std::vector<WaveMix> mixes;
    for (const auto& wave : ship.Waves) mixes.push_back(Mix(wave));
    ASSERT_EQ(mixes.size(), 14u);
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
      EXPECT_GT(mixes[w].Of(PoolType::ENEMY_DEFAULT), 0) << "wave " << w + 1 << " mixes all three kinds";
      EXPECT_GT(mixes[w].Of(PoolType::ENEMY_DISTANCE), 0) << "wave " << w + 1;
      EXPECT_GT(mixes[w].Of(PoolType::ENEMY_SHIELD), 0) << "wave " << w + 1;
      EXPECT_GE(mixes[w].places.size(), 3u) << "wave " << w + 1 << " comes from three sides or more";
    }
    for (int w = 12; w < 14; ++w) EXPECT_GE(mixes[w].Total(), 20) << "wave " << w + 1 << " is one of the hardest";
  }
}

}  // namespace
