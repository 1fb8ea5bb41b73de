/*
 * Drives a ParticleSimulation from the component's lifecycle: enabling may start it, each
 * LateUpdate advances it, and Draw hands its particles to the renderer. The emitter's current
 * world matrix is passed in on every update, draw and manual emit. Play, Stop, Pause and Clear go
 * through one walk that can also cover every descendant.
 */
#include "engine/render/ParticleSystem.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

// Calls f on this system first, then on those of its descendants; other systems on this same
// object are not visited. The lambda takes itself as an argument so that it can recurse. f must
// not add or remove children or components, since the loops are iterating over them.
template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  f(*this);
  if (!withChildren) return;
  // Depth first through the hierarchy, without collecting into a list.
  const auto visit = [&](auto& self, const Transform& parent) -> void {
    for (Transform* child : parent.Children()) {
      for (const auto& c : child->GetGameObject().Components())
        if (auto* ps = dynamic_cast<ParticleSystem*>(c.get())) f(*ps);
      self(self, *child);
    }
  };
  visit(visit, GetTransform());
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) {
    // Inactive systems do not play, as they are not simulated.
    if (ps.IsActiveAndEnabled()) ps.m_Simulation.Play();
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForEach(withChildren, [behavior](ParticleSystem& ps) { ps.m_Simulation.Stop(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) { ps.m_Simulation.Pause(); });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& ps) { ps.m_Simulation.Clear(); });
}

// Affects this system alone, with no walk through the children.
void ParticleSystem::Emit(int count) { m_Simulation.Emit(count, WorldMatrix(GetTransform())); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (m_Simulation.main.playOnAwake) m_Simulation.Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  m_Simulation.Stop(ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::LateUpdate() {
  const float dt = m_Simulation.main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  m_Simulation.Update(dt, WorldMatrix(GetTransform()));
}

void ParticleSystem::Draw(Renderer2D& batch) {
  // Overwritten on each draw, so an order set through RendererSettings does not last.
  m_Simulation.renderer.order = Order();
  m_Simulation.Draw(batch, WorldMatrix(GetTransform()));
}

}  // namespace Engine
