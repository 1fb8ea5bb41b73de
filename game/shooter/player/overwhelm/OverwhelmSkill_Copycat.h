#pragma once
// The overwhelm state calls three clones of the ship in a triangle round it; each follows
// the ship, fires with it and carries its own full set of passive skills. They vanish when
// the state ends.
#include <array>
#include <glm/vec3.hpp>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/shooter/player/overwhelm/BaseOverwhelmSkill.h"

namespace Engine {
class GameObject;
}

namespace Vorlaine::Shooter {

class OverwhelmSkill_Copycat : public BaseOverwhelmSkill {
 public:
  static constexpr int CLONE_COUNT = 3;

  Engine::ObjectTemplate m_CopyCatPrefab;
  std::array<Engine::Ref<Engine::GameObject>, CLONE_COUNT> m_CopyCatInstances;
  float m_DistanceToClone = 4;

  void StopOverwhelmSkill() override;
  void TriggerOverwhelmSkill() override;

 private:
  void CreateClone(int index, glm::vec3 direction);
};

}  // namespace Vorlaine::Shooter
