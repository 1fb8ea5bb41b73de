#pragma once
// How the worm moves: the head travels straight to the exit point of the current pass,
// wiggling its facing (never its path), while every body segment replays the pose of the
// segment before it m_DistanceBetweenParts seconds late. The body grows one segment at a
// time at the start of the fight, each smaller than the last. A volley of the body is armed
// by each pass (and, in the second phase, by every hit) and fires after m_DelayBetweenShoot
// seconds of movement. The light-speed modifiers do not slow the worm.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Vorlaine::Shooter {

class Boss_Worm;

class WormMovement : public Engine::Component {
 public:
  static constexpr float RAD_TO_DEG = 57.29578f;
  static constexpr float MIN_DIRECTION_LENGTH = 0.00001f;
  static constexpr float ARRIVAL_DISTANCE = 0.1f;
  static constexpr float SAME_ROTATION_DOT = 0.999999f;
  static constexpr float FIRST_SEGMENT_SCALE = 1.4f;
  static constexpr float SEGMENT_SHRINK = 0.2f;
  static constexpr float HURT_VOLLEY_DELAY = 2.5f;
  static constexpr float FAR_ENTRY_Y = 8;
  static constexpr float FAR_VOLLEY_DELAY = 1;
  static constexpr float SIDE_VOLLEY_DELAY = 2;
  static constexpr float VOLLEY_STEP = 0.1f;

  bool m_IsDead = false;
  float m_Speed = 4;
  float m_RotationSpeed = 180;
  float m_DistanceBetweenParts = 0.2f;
  Engine::Ref<Engine::GameObject> m_Head;
  std::vector<Engine::ObjectTemplate> m_BodyParts;
  std::vector<Engine::Ref<Engine::GameObject>> m_WormBody;
  Engine::Ref<Engine::Transform> m_TargetPosition;
  float m_OscillationAngle = 30;
  float m_OscillationTime = 2;
  float m_DelayBetweenShoot = 2;
  Engine::Ref<Boss_Worm> m_Boss;
  float m_ShootCounter = 0;
  bool m_CanShoot = false;
  float m_CurrentOscillationTime = 0;
  bool m_IsMoving = false;
  bool m_CanCreateBodyPart = false;
  float m_Countup = 0;
  Engine::Event<> OnStopMove;

  bool IsDead() const { return m_IsDead; }
  void SetIsDead(bool dead) { m_IsDead = dead; }
  bool CanShoot() const { return m_CanShoot; }
  void SetCanShoot(bool canShoot) { m_CanShoot = canShoot; }
  bool CanCreateBodyPart() const { return m_CanCreateBodyPart; }
  void SetCanCreateBodyPart(bool can) { m_CanCreateBodyPart = can; }
  Engine::Transform* TargetPosition() const { return m_TargetPosition.Get(); }
  void SetTargetPosition(Engine::Transform* target);
  const std::vector<Engine::Ref<Engine::GameObject>>& WormBody() const { return m_WormBody; }

  void Start() override;
  void Update() override;

  // Puts the whole worm on `point`, arms a volley and shows the entry warning.
  void TeleportTo(Engine::Transform& point);
  void MoveToTarget();
  void DestroyEffect();

 private:
  void CreateBodyPart();
  void SnakeMovement();
  void TurnHead(Engine::Transform& head, const glm::vec3& dir);
  void FireVolley();
  void MoveBodyParts();
};

}  // namespace Vorlaine::Shooter
