// The assembled scene's pools fill over its first frames, and build each copy once: no copy
// is made at start only to be thrown away and made again.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Transform.h"
#include "game/content/ProjectileTemplates.h"
#include "game/module/pooling/PoolManager.h"
#include "support/GameSceneFixture.h"

namespace {

using Vorlaine::Module::Pooling::ObjectPool;
using Vorlaine::Module::Pooling::PoolManager;
using Vorlaine::Module::Pooling::PoolType;
using Vorlaine::Module::Pooling::ToString;

// The scene as it stands when its assembly returns, before any frame.
class PoolFillingTest : public GameSceneFixture {
 protected:
  PoolFillingTest() : GameSceneFixture({}, 0) {}
};

using Identity = std::pair<uint32_t, uint32_t>;  // handle slot and generation: never reused

TEST_F(PoolFillingTest, EachProjectilePoolBuildsItsCopiesOnceSpreadOverTheFirstFrames) {
  const auto pools = Vorlaine::Content::ProjectilePools();
  std::map<PoolType, std::set<Identity>> everSeen;
  // Whatever sits under a pool's holder is a copy it built (destroyed ones linger until the
  // frame ends, so a copy thrown away at start is seen too).
  auto look = [&] {
    for (const auto& data : pools)
      for (Engine::Transform* child : PoolManager::Instance->PoolField(data.type)->GetTransform().Children())
        everSeen[data.type].insert({child->GetGameObject().HandleSlot(), child->GetGameObject().HandleGeneration()});
  };

  int longestFill = 0;
  for (const auto& data : pools)
    longestFill = std::max(longestFill, (data.initialCount + data.progressiveInstantiationPerFrame - 1) /
                                            data.progressiveInstantiationPerFrame);
  for (int frame = 0; frame <= longestFill + 1; ++frame) {
    look();
    for (const auto& data : pools) {
      SCOPED_TRACE(::testing::Message() << ToString(data.type) << " after " << frame << " frames");
      ASSERT_NE(data.progressiveInstantiationPerFrame, 0) << "every projectile pool fills over frames";
      // One copy when the fill starts, then one step's worth a frame.
      const int expected = std::min(1 + frame * data.progressiveInstantiationPerFrame, data.initialCount);
      const ObjectPool& pool = *PoolManager::Instance->PoolField(data.type);
      EXPECT_EQ(pool.AvailableCount(), expected);
    }
    StepFrames(1);
  }

  for (const auto& data : pools) {
    SCOPED_TRACE(ToString(data.type));
    const std::set<Identity>& built = everSeen[data.type];
    EXPECT_EQ(built.size(), size_t(data.initialCount)) << "copies built";
    EXPECT_TRUE(std::all_of(built.begin(), built.end(), [](const Identity& copy) {
      return Engine::Object::Resolve(copy.first, copy.second) != nullptr;
    })) << "every copy built is kept";
  }
}

}  // namespace
