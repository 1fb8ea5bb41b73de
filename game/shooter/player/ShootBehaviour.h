#pragma once
// The ship's gun: points the visor from the aim (locking onto a target in the aim line),
// fires pooled bullets at the ship's rate, and fills the overwhelm gauge with every shot.
// A full gauge starts the overwhelm state, during which the gun is silent until the gauge
// has drained.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/core/State.h"
#include "game/module/audio/AudioEvents.h"
#include "game/module/pooling/PoolType.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Vorlaine::Shooter {

class ShootBehaviour : public Engine::Component {
 public:
  static constexpr float AIM_LOCK_DISTANCE = 10;
  static constexpr uint32_t AIM_LOCK_MASK = 1u << 10;

  std::vector<Engine::Ref<Engine::Transform>> m_ShootingTransform;
  float m_OverwhelmPerShoot = 0.03f;
  float m_OverwhelmWaitingTime = 2;
  bool m_Overwhelm = false;
  float m_ShootCooldown = 0.2f;
  Engine::ObjectTemplate m_FX_OverHeat;
  Engine::Ref<Engine::SpriteRenderer> m_Visor;
  Module::Pooling::PoolType m_BulletType = Module::Pooling::PoolType::BULLET_DEFAULT;
  glm::vec3 m_PreviousRotation{0};
  Shooter2D::AudioEvents m_BulletSound = Shooter2D::AudioEvents::None;
  float m_ShootCounter = 0.2f;
  float m_ShakeDuration = 0.1f;
  float m_ShakeStrength = 0.1f;
  int m_Index = 0;
  bool m_IsShooting = false;
  bool m_IsGamepad = false;

  void Start() override;
  void Update() override;

  void OverheatEffect();
  void CheckIfCanShoot(bool canShoot) { m_IsShooting = canShoot; }
  void UpdateActionChange(const std::string& controlSchemeName) { m_IsGamepad = controlSchemeName == "Gamepad"; }

 private:
  void Behave(Core::State state);
  void VisorRotation();
  void CheckShoot();
  void Shoot(glm::vec3 direction);
  void SetVisorVisible(bool visible);
};

}  // namespace Vorlaine::Shooter
