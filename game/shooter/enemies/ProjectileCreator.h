#pragma once
// The shooter's gun, on a child of the shooter: it puts one bullet on each of its spawn
// points (its own children), spins them round the shooter, and lets them go one second
// apart, the first two seconds after the salvo starts.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}

namespace Vorlaine::Shooter {

class EnemyBehaviour;

class ProjectileCreator : public Engine::Component {
 public:
  static constexpr float SPIN_DEGREES = 720;
  static constexpr float SPIN_DURATION = 2;
  static constexpr float GROW_DURATION = 0.3f;
  static constexpr float COLOR_DURATION = 0.7f;
  static constexpr float FIRST_LAUNCH = 2;

  std::vector<Engine::Ref<Engine::Transform>> m_PlaceToSpawnBullets;
  Engine::Ref<EnemyBehaviour> m_Enemy;

  void InitializeShoot();
};

}  // namespace Vorlaine::Shooter
