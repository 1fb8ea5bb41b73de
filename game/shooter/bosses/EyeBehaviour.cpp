/*
 * Places the pupil every frame relative to the rest position that Start records. While m_Follow is
 * set it is offset towards the target; otherwise it slides back to rest at a fixed speed.
 */
#include "game/shooter/bosses/EyeBehaviour.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shooter/enemies/EnemyBehaviour.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Shooter {

void EyeBehaviour::Start() {
  if (PlayerBehaviour::Instance) m_Target = PlayerBehaviour::Instance->GetTransform();
  if (const Engine::Transform* pupil = m_Pupil.Get()) m_DefaultLocalPosition = glm::vec2(pupil->LocalPosition());
  if (DAManager::Instance)
    if (Engine::SpriteRenderer* r = m_Renderer.Get()) r->SetColor(DAManager::Instance->SecondColor);
}

void EyeBehaviour::Update() {
  Engine::Transform* pupil = m_Pupil.Get();
  if (!pupil) return;
  const glm::vec3 rest(m_DefaultLocalPosition, 0);
  if (m_Follow) {
    const Engine::Transform* target = m_Target.Get();
    const glm::vec3 look = target ? EnemyBehaviour::Normalized(target->Position() - GetTransform().Position()) : glm::vec3(0);
    // m_Speed acts as a distance here: the pupil sits 0.2 units from rest by default, whatever the
    // range to the target. Without a target it sits at rest.
    pupil->SetLocalPosition(rest + glm::vec3(look.x, look.y, 0) * m_Speed);
    return;
  }
  const glm::vec3 towards = rest - pupil->LocalPosition();
  const float step = RETURN_SPEED * Engine::Time::DeltaTime();
  const float distance = glm::length(towards);
  // Snapping to rest within one step prevents overshoot and also avoids dividing by a distance of
  // 0.
  pupil->SetLocalPosition(distance <= step ? rest : pupil->LocalPosition() + towards / distance * step);
}

}  // namespace Vorlaine::Shooter
