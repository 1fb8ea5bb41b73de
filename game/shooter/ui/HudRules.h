#pragma once
// What the in-game gauges share: when a state change starts a new run for them, and how
// their pips are cleared and built.
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"

namespace Vorlaine::Shooter::UI {

// INGAME, unless it resumes a run from the pause or the skill selection.
inline bool IsNewRun(Core::State state) {
  const Core::GameManager* game = Core::GameManager::Instance;
  if (state != Core::State::INGAME || !game) return false;
  return game->PreviousState != Core::State::SKILL_SELECTION && game->PreviousState != Core::State::PAUSE;
}

// The pips pop in one after the other, a second after the screen shows.
inline void PopIn(Engine::Transform& pip, int index) {
  pip.SetLocalScale(glm::vec3(0));
  Engine::DOScale(pip, 1.0f, 0.4f).SetEase(Engine::Ease::OutBack).SetDelay(1 + 0.2f * static_cast<float>(index));
}

inline void ClearChildren(Engine::Transform& parent) {
  Engine::Scene& scene = parent.GetGameObject().GetScene();
  for (size_t i = parent.ChildCount(); i-- > 0;) scene.Destroy(parent.GetChild(i)->GetGameObject());
}

// Pip `index` built from `pip` under `parent`; its root carries the T that is returned.
template <class T>
T& AddPip(Engine::Transform& parent, const Engine::ObjectTemplate& pip, int index) {
  Engine::GameObject& o = parent.GetGameObject().GetScene().Instantiate(pip, glm::vec3(0), glm::quat(1, 0, 0, 0), &parent);
  PopIn(o.GetTransform(), index);
  return *o.GetComponent<T>();
}

}  // namespace Vorlaine::Shooter::UI
