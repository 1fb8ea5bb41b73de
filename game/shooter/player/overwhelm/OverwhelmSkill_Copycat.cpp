/*
 * Spawns the clones round the ship when the state starts and destroys them when it ends. The
 * references in m_CopyCatInstances are the only link between the two steps, so each clone must be
 * recorded there.
 */
#include "game/shooter/player/overwhelm/OverwhelmSkill_Copycat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/overwhelm/CopyCatBehaviour.h"
#include "game/shooter/skills/SkillBlast.h"

namespace Vorlaine::Shooter {

void OverwhelmSkill_Copycat::TriggerOverwhelmSkill() {
  // A state that starts with clones still there (none should be) does not leave them behind.
  StopOverwhelmSkill();
  Module::Audio::AudioManager::Play(Shooter2D::AudioEvents::SuperNova);
  CreateClone(0, {0, 0.75f, 0});
  CreateClone(1, {-0.75f, -0.5f, 0});
  CreateClone(2, {0.75f, -0.5f, 0});
  Skills::ShakeForSkill();
}

void OverwhelmSkill_Copycat::CreateClone(int index, glm::vec3 direction) {
  if (!m_CopyCatPrefab || !PlayerBehaviour::Instance) return;
  // With the default distance of 4, clone 0 sits at (0, 3, 0) from the ship and clone 1 at (-3,
  // -2, 0).
  const glm::vec3 offset = direction * m_DistanceToClone;
  Engine::GameObject& clone = GetScene().Instantiate(m_CopyCatPrefab, PlayerBehaviour::Instance->GetTransform().Position() + offset);
  if (auto* copy = clone.GetComponent<CopyCatBehaviour>()) copy->m_Offset = offset;
  m_CopyCatInstances[static_cast<size_t>(index)] = clone;
}

void OverwhelmSkill_Copycat::StopOverwhelmSkill() {
  for (Engine::Ref<Engine::GameObject>& clone : m_CopyCatInstances) {
    if (Engine::GameObject* o = clone.Get()) GetScene().Destroy(*o);
    // An emptied slot makes a second stop harmless, which the trigger relies on when it stops
    // first.
    clone.Reset();
  }
}

}  // namespace Vorlaine::Shooter
