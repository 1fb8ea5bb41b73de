#pragma once
// The SKILL_SELECTION screen, the shop of passive skills: a button per skill, the panel of
// the highlighted one (its name and its description with the next level's value) and the buy
// button. Back returns to where the shop was opened from: the menu or the ship selection.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/DefaultInputActions.h"

namespace Engine::UI {
class Text;
}

namespace Vorlaine::Shooter::Skills {
class BaseSkillData;
}

namespace Vorlaine::Shooter {

class SkillUIButton;

class CanvasSkillSelection : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Text> m_CurrentSkillTitle;
  Engine::Ref<Engine::UI::Text> m_CurrentSkillDescription;
  Engine::Ref<Engine::UI::Text> m_TextBuy;
  // The highlighted skill's level, "LEVEL 3 / 5".
  Engine::Ref<Engine::UI::Text> m_CurrentSkillLevel;
  std::vector<Engine::Ref<SkillUIButton>> m_SkillUIButton;
  Engine::Ref<SkillUIButton> m_CurrentSkillUIButton;
  Skills::BaseSkillData* m_SkillData = nullptr;
  std::unique_ptr<Engine::DefaultInputActions> m_PlayerInputAction;

  void Start() override;
  void OnEnable() override;

  void Back();
  void Buy();
  void ChangeSkill(Skills::BaseSkillData* skill, SkillUIButton& button);
  void UnselectSkills();
};

}  // namespace Vorlaine::Shooter
