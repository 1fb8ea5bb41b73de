#pragma once
// A short, fast jump along the movement, limited by charges that refill one at a time and
// by a minimum gap between two dashes. A refused dash sounds and shows it.
#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/core/State.h"

namespace Engine {
class ParticleSystem;
}

namespace Vorlaine::Shooter {

class DashBehaviour : public Engine::Component {
 public:
  static constexpr float DASH_DURATION = 0.1f;
  static constexpr float STOP_PARTICLE_DELAY = 0.3f;

  float m_WaitingTimeBetweenDashes = 0.3f;
  int m_DashCountMax = 3;
  int m_DashCount = 3;
  float m_DashStrength = 5;
  Engine::Ref<Engine::ParticleSystem> m_PS_Dash;
  Engine::Ref<Engine::ParticleSystem> m_PSFailDash;
  float m_DashCounter = 0;
  float m_RefillDashCounter = 0;
  Engine::ObjectTemplate m_DashParticlePrefab;

  int DashCountMax() const { return m_DashCountMax; }
  int DashCount() const { return m_DashCount; }
  void SetDashCount(int count) { m_DashCount = count; }

  void Start() override;
  void Update() override;

  void CheckDash();
  void Dash(float h, float v);
  void RefillAllDashes();
  void RefillDash();
  void StopParticle();

 private:
  void Behave(Core::State state);
  static bool InPlay();
};

}  // namespace Vorlaine::Shooter
