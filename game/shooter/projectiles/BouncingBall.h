#pragma once
// A ball that bounces instead of ending: off the arena's edges, and off enemies, up to
// m_BouncingCount times per launch; the next contact ends it. Its life time and the menu end
// it whatever bounces are left.
//
// A bounce inside the arena (an enemy consumed it) flies away from the nearest collider on
// layer 8 within BOUNCE_SEARCH_RADIUS. With none there but a known last enemy, the ball
// bounces off that enemy as off a box: it compares its offset from the enemy on both axes,
// and on the axis where it is farther off (x on a tie) it turns that component of its
// direction away from the enemy if it was heading toward it; otherwise it keeps its course.
// Past an edge, only a ball still heading out bounces (or ends): one already turned back is
// on its way in, however long a frame kept it outside. A ball past a corner gets one call
// per axis in the same frame and so turns on both.
#include "engine/core/Ref.h"
#include "game/shooter/projectiles/BulletBehaviour.h"

namespace Vorlaine::Shooter {

class BouncingBall : public BulletBehaviour {
 public:
  static constexpr float BOUNCE_SEARCH_RADIUS = 3;
  static constexpr int BOUNCE_LAYER = 8;
  static constexpr float MIN_AWAY_DISTANCE = 1e-5f;

  int m_BouncingCount = 3;
  int m_BouncingIndex = 3;
  Engine::Ref<Engine::Transform> m_LastEnemy;

  Engine::Transform* LastEnemy() const { return m_LastEnemy.Get(); }
  void SetLastEnemy(Engine::Transform* enemy) { m_LastEnemy = enemy; }

  void OnEnable() override;
  void OnDisable() override;
  void Behave(Core::State state) override;
  void ClampPosition() override;
  void DestroyEffect() override;
  // End of life: spends every bounce left, then ends.
  void _DestroyEffect();

 protected:
  void ScheduleEndOfLife() override;

 private:
  // Outside the arena on that axis and flying further out.
  bool HeadingOutX() const;
  bool HeadingOutY() const;
  // Turns the ball for an in-arena bounce; false when it has nothing to bounce off.
  bool BounceInArena();
};

}  // namespace Vorlaine::Shooter
