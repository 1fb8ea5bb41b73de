/*
 * Waits m_DelayBeforeSpawn from Start, then instantiates the prefab at this transform, tweens it
 * up to full size, shakes the screen and destroys its own object. With no prefab set, the shake
 * and the destruction still happen.
 */
#include "game/shooter/ui/SpawnWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/shooter/fx/Shaker.h"

namespace Vorlaine::Shooter::UI {

void SpawnWidget::Start() { Invoke("Spawn", m_DelayBeforeSpawn, [this] { Spawn(); }); }

void SpawnWidget::Spawn() {
  Engine::Scene& scene = GetScene();
  if (m_PrefabToSpawn) {
    Engine::Transform& spawned = scene.Instantiate(m_PrefabToSpawn, GetTransform().Position()).GetTransform();
    // Zero before the tween starts, so the object grows from nothing; OutBack runs slightly past 1
    // before settling there.
    spawned.SetLocalScale(glm::vec3(0));
    Engine::DOScale(spawned, 1.0f, 0.3f).SetEase(Engine::Ease::OutBack);
  }
  if (Shaker::Instance) Shaker::Instance->Shake(0.05f, 0.7f);
  scene.Destroy(GetGameObject());
}

}  // namespace Vorlaine::Shooter::UI
