#pragma once
// Attaches one component of every configured skill to the ship at the start of each run.
#include <vector>

#include "engine/core/Component.h"
#include "game/shooter/skills/BaseSkillData.h"

namespace Engine {
class Transform;
}

namespace Vorlaine::Shooter::Skills {

class SkillManager : public Engine::Component {
 public:
  static inline SkillManager* Instance = nullptr;

  SkillManager() { Instance = this; }
  ~SkillManager() override {
    if (Instance == this) Instance = nullptr;
  }

  std::vector<BaseSkillData> DefaultSkills;
  std::vector<BaseSkillData>& DefaultSkillsArray() { return DefaultSkills; }

  // Replaces the skills under `parent` (the ship's skills parent when null) with fresh ones.
  void GetSkills(Engine::Transform* parent = nullptr);
};

}  // namespace Vorlaine::Shooter::Skills
