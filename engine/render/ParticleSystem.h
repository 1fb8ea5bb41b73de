#pragma once
// The particle system component: a ParticleSimulation that emits from its transform. It
// plays when enabled if playOnAwake is set, is cleared when disabled (so pooled effects start
// fresh), advances after every LateUpdate on game time (or real time), and draws as one mesh.
// Play, Stop and Clear act on the particle systems of the children too unless told not to.
#include "engine/render/ParticleSimulation.h"
#include "engine/render/Renderer.h"

namespace Engine {

class ParticleSystem : public Renderer {
 public:
  // Runs after the other components' LateUpdate, so emitters have reached their final place.
  static constexpr int EXECUTION_ORDER = 100000;
  int ExecutionOrder() const override { return EXECUTION_ORDER; }

  ParticleMainModule& Main() { return m_Simulation.main; }
  ParticleEmissionModule& Emission() { return m_Simulation.emission; }
  ParticleShapeModule& Shape() { return m_Simulation.shape; }
  ParticleColorOverLifetime& ColorOverLifetime() { return m_Simulation.colorOverLifetime; }
  ParticleSizeOverLifetime& SizeOverLifetime() { return m_Simulation.sizeOverLifetime; }
  ParticleRotationOverLifetime& RotationOverLifetime() { return m_Simulation.rotationOverLifetime; }
  // The look of a particle (its sprite and blend); sorting comes from the component.
  ParticleRendererSettings& RendererSettings() { return m_Simulation.renderer; }
  ParticleSimulation& Simulation() { return m_Simulation; }
  const ParticleSimulation& Simulation() const { return m_Simulation; }

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);

  bool IsPlaying() const { return m_Simulation.IsPlaying(); }
  bool IsEmitting() const { return m_Simulation.IsEmitting(); }
  bool IsPaused() const { return m_Simulation.IsPaused(); }
  bool IsAlive() const { return m_Simulation.IsAlive(); }
  int ParticleCount() const { return m_Simulation.ParticleCount(); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Draw(Renderer2D& batch) override;

 private:
  template <class F>
  void ForEach(bool withChildren, F&& f);

  ParticleSimulation m_Simulation;
};

}  // namespace Engine
