// One arena for everything in it: the ship, the end of its dash and its bullets keep to the
// bounds the enemies keep to, and follow them when the arena changes.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/module/pooling/ObjectPool.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/projectiles/BulletBehaviour.h"
#include "game/shooter/skills/Library.h"
#include "support/GameSceneFixture.h"

namespace {

using Vorlaine::Module::Pooling::PoolManager;
using Vorlaine::Module::Pooling::PoolType;
using Vorlaine::Shooter::Skills::Library;

struct ArenaCase {
  const char* name;
  glm::vec2 arenaX, arenaY;
  // Where the ship's centre may go: half a unit inside the arena, as the enemies keep.
  glm::vec2 shipX, shipY;
};

// Bullets end this far past the ship's range; the last frame of a flight gets within half a
// unit of it (more than a bullet flies in a frame).
constexpr float BULLET_REACH = 2;
constexpr float LAST_FRAME = 0.5f;

class ArenaBoundsTest : public GameSceneFixture {
 protected:
  // The furthest the live default bullets are along `axis` (0: x, 1: y).
  static float FurthestBullet(int axis) {
    float furthest = -1e9f;
    Vorlaine::Module::Pooling::ObjectPool* pool = PoolManager::Instance->PoolField(PoolType::BULLET_DEFAULT).Get();
    for (Engine::Transform* copy : pool->GetTransform().Children()) {
      const auto* bullet = copy->GetGameObject().GetComponent<Vorlaine::Shooter::BulletBehaviour>();
      if (bullet && bullet->Alive()) furthest = std::max(furthest, copy->Position()[axis]);
    }
    return furthest;
  }

  // Fires along `aim` for a second: the furthest any bullet got along `axis`.
  float FireAndTrack(glm::vec2 aim, int axis) {
    HoldAim(aim);
    float furthest = -1e9f;
    for (int frame = 0; frame < 60; ++frame) {
      StepFrames(1);
      furthest = std::max(furthest, FurthestBullet(axis));
    }
    ReleaseAim();
    Step(0.5f);
    return furthest;
  }
};

TEST_F(ArenaBoundsTest, ShipDashAndBulletsKeepToTheArenasBounds) {
  EXPECT_EQ(Library::Instance->ClampX, glm::vec2(-12, 12)) << "the game's arena";
  EXPECT_EQ(Library::Instance->ClampY, glm::vec2(-6.5f, 6.5f));
  const ArenaCase cases[] = {
      {"the game's arena", {-12, 12}, {-6.5f, 6.5f}, {-11.5f, 11.5f}, {-6, 6}},
      {"a narrower arena off centre", {-8, 6}, {-4, 3}, {-7.5f, 5.5f}, {-3.5f, 2.5f}},
  };
  save().FirstOverheat = true;
  for (const ArenaCase& c : cases) {
    SCOPED_TRACE(c.name);
    Library::Instance->ClampX = c.arenaX;
    Library::Instance->ClampY = c.arenaY;
    EXPECT_EQ(Library::BodyRangeX(), c.shipX) << "what the enemies keep to";
    EXPECT_EQ(Library::BodyRangeY(), c.shipY);
    content.ships.at(0).Waves.clear();  // nothing in the arena but the ship and its bullets
    StartRun(0);
    // The ship alone: enemies reaching it in its corners would hit it and eat its bullets.
    Vorlaine::Shooter::EnemyManager::Instance->CancelInvoke("CreateWave");
    gun().m_OverwhelmPerShoot = 0;
    Step(1.2f);

    // Flown into two corners, the ship stops on the bounds.
    HoldMovement(glm::normalize(glm::vec2(-1, -1)));
    Step(5);
    EXPECT_FLOAT_EQ(shipPosition().x, c.shipX.x);
    EXPECT_FLOAT_EQ(shipPosition().y, c.shipY.x);
    HoldMovement(glm::normalize(glm::vec2(1, 1)));
    Step(5);
    EXPECT_FLOAT_EQ(shipPosition().x, c.shipX.y);
    EXPECT_FLOAT_EQ(shipPosition().y, c.shipY.y);

    // A dash up from just under the top wall ends on it and never passes it on the way.
    HoldMovement({0, -1});
    Step(0.1f);
    HoldMovement({0, 1});
    StepFrames(1);
    ReleaseMovement();
    ASSERT_LT(shipPosition().y, c.shipY.y - 0.5f);
    input().Dash();
    float highest = shipPosition().y;
    for (int frame = 0; frame < 12; ++frame) {
      StepFrames(1);
      highest = std::max(highest, shipPosition().y);
    }
    EXPECT_FLOAT_EQ(highest, c.shipY.y);
    EXPECT_FLOAT_EQ(shipPosition().y, c.shipY.y);

    // Bullets fired from the corner fly out to the ship's range and 2 more, never further.
    const float right = FireAndTrack({1, 0}, 0);
    EXPECT_LE(right, c.shipX.y + BULLET_REACH);
    EXPECT_GT(right, c.shipX.y + BULLET_REACH - LAST_FRAME);
    const float top = FireAndTrack({0, 1}, 1);
    EXPECT_LE(top, c.shipY.y + BULLET_REACH);
    EXPECT_GT(top, c.shipY.y + BULLET_REACH - LAST_FRAME);

    ReleaseMovement();
    game().Menu();
    StepFrames(2);
  }
}

}  // namespace
