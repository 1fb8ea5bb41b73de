#pragma once
// A sliding laser fence between two emitters. The emitters slide out to the beam's ends and
// the beam shows, harmless; the fence creeps along its axis at 1 unit/s while it settles,
// moves at m_Speed from 3 s, and turns deadly once its warm-up is over. Both the movement
// and the warm-up follow the light-speed modifier (Library's EnemySpeed). It never removes
// itself: the group that spawned it does.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Gradient.h"
#include "game/shooter/enemies/LaserDirection.h"

namespace Engine {
class Collider2D;
class LineRenderer;
class Transform;
}  // namespace Engine

namespace Vorlaine::Shooter {

class LaserBehaviour : public Engine::Component {
 public:
  static constexpr float EMITTER_SLIDE = 0.8f;
  static constexpr float CAN_MOVE_DELAY = 3;
  static constexpr float BEAM_WIDTH = 0.05f;
  static constexpr float BEAM_GROWTH = 0.6f;
  static constexpr float BEAM_JITTER = 0.03f;
  static constexpr float LIGHTNING_END_JITTER = 0.05f;
  static constexpr float LIGHTNING_JITTER = 0.15f;
  static constexpr int LIGHTNING_POINTS = 4;

  LaserDirection m_Direction = LaserDirection::HORIZONTAL;
  float m_Speed = 3;
  float m_WaitingTimeBeforeActivate = 3;
  Engine::Ref<Engine::Transform> m_Born_1, m_Born_2;
  Engine::Ref<Engine::Transform> m_VisualBorn_1, m_VisualBorn_2;
  Engine::Ref<Engine::LineRenderer> m_LineRenderer;
  Engine::Ref<Engine::LineRenderer> m_LineRendererFX_1, m_LineRendererFX_2;
  Engine::Ref<Engine::Collider2D> m_ColliderLaser;
  Engine::Gradient m_StartGradient;
  Engine::Gradient m_ActiveGradient;
  float m_DistanceBetweenBorn = 0;
  bool m_Active = false;
  bool m_Ready = false;
  float m_Counter = 0;

  void Start() override;
  void Update() override;

  // Shows the harmless beam once the emitters are in place.
  void ActivateFeedbackAppear();

 private:
  // The axis the fence moves along, and the one its beam runs along.
  glm::vec3 MovementAxis() const;
  glm::vec3 BeamAxis() const;
  void Move(float speed);
  void Redraw();
  void DrawLightning(Engine::LineRenderer& line);
  void Activate();
};

}  // namespace Vorlaine::Shooter
