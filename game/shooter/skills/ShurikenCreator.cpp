#include "game/shooter/skills/ShurikenCreator.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Shooter::Skills {

void ShurikenCreator::Initialize(int shurikenToCreate, Engine::Transform& target) {
  m_Target = target;
  if (shurikenToCreate <= 0) return;
  Engine::Transform& t = GetTransform();
  for (int i = 0; i < shurikenToCreate; ++i) {
    const float theta = glm::radians(static_cast<float>(i) / static_cast<float>(shurikenToCreate) * 360.0f);
    const glm::vec3 position(RADIUS * std::cos(theta), RADIUS * std::sin(theta), RADIUS * t.Position().z);
    GetScene().Instantiate(m_ShurikenPrefab, position, glm::quat(1, 0, 0, 0), &t);
  }
  // Built round the origin; on the ship from its first frame rather than the next.
  Follow(target);
}

void ShurikenCreator::Awake() {
  // From its creation: a state that ends before its first frame still takes it away.
  if (PlayerBehaviour::Instance) Listen(PlayerBehaviour::Instance->OnEndOverHeat, [this] { DestroyEffect(); });
}

void ShurikenCreator::DestroyEffect() { GetScene().Destroy(GetGameObject()); }

void ShurikenCreator::Update() {
  const Core::GameManager* game = Core::GameManager::Instance;
  if (!game || game->CurrentState != Core::State::INGAME) return;
  Engine::Transform* target = m_Target.Get();
  if (!target) {
    DestroyEffect();
    return;
  }
  Follow(*target);
  GetTransform().Rotate({0, 0, m_RotationSpeed * Engine::Time::DeltaTime()});
}

void ShurikenCreator::Follow(Engine::Transform& target) { GetTransform().SetPosition(target.Position()); }

}  // namespace Vorlaine::Shooter::Skills
