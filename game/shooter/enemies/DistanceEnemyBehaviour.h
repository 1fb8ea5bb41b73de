#pragma once
// The shooter: keeps a distance band around the ship, and once inside it stops, spins its
// gun and fires a ring of bullets (ProjectileCreator). It may open fire again 6 s later;
// until then it stays where it stopped and keeps facing where it faced.
#include "engine/core/Ref.h"
#include "game/shooter/enemies/EnemyBehaviour.h"

namespace Vorlaine::Shooter {

class ProjectileCreator;

class DistanceEnemyBehaviour : public EnemyBehaviour {
 public:
  static constexpr float VISUAL_SPIN = 60;  // degrees per second
  static constexpr float SALVO_INTERVAL = 6;

  float m_DistanceMax = 12;
  float m_DistanceMin = 5;
  Engine::Ref<ProjectileCreator> m_ProjectileCreator;
  bool m_Shoot = false;

  bool Shoot() const { return m_Shoot; }
  void SetShoot(bool shoot) { m_Shoot = shoot; }

  void OnEnable() override;
  void Update() override;

 private:
  void OpenFire();
};

}  // namespace Vorlaine::Shooter
