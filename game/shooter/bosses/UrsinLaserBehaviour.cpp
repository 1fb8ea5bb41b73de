/*
 * Redraws a beam between two transforms each frame, and draws nothing new while either end is
 * missing. Update places the straight line and the collider, then Jitter bends each visual line
 * and stores the beam length in m_DistanceBetweenBorn, which sizes the collider on the next frame.
 */
#include "game/shooter/bosses/UrsinLaserBehaviour.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"

namespace Vorlaine::Shooter {

void UrsinLaserBehaviour::Start() {
  // Jitter writes points 0 to 3 without setting a count, so the lines need their four points
  // first.
  for (Engine::LineRenderer* line : {m_LineRenderer_Visual_1.Get(), m_LineRenderer_Visual_2.Get()})
    if (line) line->SetPositionCount(VISUAL_POINTS);
}

void UrsinLaserBehaviour::Update() {
  const Engine::Transform* born1 = m_Born_1.Get();
  const Engine::Transform* born2 = m_Born_2.Get();
  if (!born1 || !born2) return;
  const glm::vec3 from = born1->Position();
  const glm::vec3 to = born2->Position();
  if (Engine::LineRenderer* line = m_LineRenderer.Get()) {
    line->SetPositionCount(2);
    line->SetPosition(0, from);
    line->SetPosition(1, to);
  }
  // Sized by the distance of the frame before, which the visual lines refresh below.
  if (Engine::BoxCollider2D* collider = m_Collider.Get()) {
    collider->SetSize({COLLIDER_WIDTH, m_DistanceBetweenBorn});
    // Centred between the ends: from (0, 0) to (0, -12) gives the centre (0, -6) and a length of
    // 12.
    const glm::vec3 middle = (from + to) * 0.5f;
    collider->GetTransform().SetPosition({middle.x, middle.y, 0});
  }
  for (Engine::LineRenderer* line : {m_LineRenderer_Visual_1.Get(), m_LineRenderer_Visual_2.Get()})
    if (line) Jitter(*line, from, to);
}

void UrsinLaserBehaviour::Jitter(Engine::LineRenderer& line, const glm::vec3& from, const glm::vec3& to) {
  m_DistanceBetweenBorn = glm::distance(glm::vec2(from), glm::vec2(to));
  const Engine::Transform& t = GetTransform();
  const glm::vec3 up = t.Up();
  const glm::vec3 right = t.Right();
  const float d = m_DistanceBetweenBorn;
  auto r = [](float k) { return Engine::Random::Range(-k, k); };
  line.SetPosition(0, from + right * r(END_JITTER));
  // The inner points are measured along this object's up axis, not towards `to`, so they lie on
  // the beam only while that axis points along it. With d = 12 they sit 3 and 9 units out, each
  // pushed sideways by up to 0.15.
  line.SetPosition(1, from + up * d * 0.25f + right * r(MIDDLE_JITTER));
  line.SetPosition(2, from + up * d * 0.75f + right * r(MIDDLE_JITTER));
  line.SetPosition(3, to + right * r(END_JITTER));
}

}  // namespace Vorlaine::Shooter
