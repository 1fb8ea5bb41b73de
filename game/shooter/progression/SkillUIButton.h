#pragma once
// One skill's button in the shop: its icon, five level pips, the price of the next level (or
// "MAX") and a marker when that level is affordable. Buying raises the saved level by one.
#include <array>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Vorlaine::Shooter::Skills {
class BaseSkillData;
}

namespace Vorlaine::Shooter {

class CanvasSkillSelection;
class SkillIcon;

class SkillUIButton : public Engine::Component {
 public:
  static constexpr int PIPS = 5;

  Engine::Ref<Engine::UI::Image> m_Selection;
  Engine::Ref<SkillIcon> m_ButtonImage;
  Engine::Ref<Engine::UI::Text> m_TXT_Cost;
  Engine::Ref<CanvasSkillSelection> m_CanvasSkillSelection;
  Skills::BaseSkillData* m_Data = nullptr;
  Engine::Color m_ActiveColor{0, 1, 1, 1};
  std::array<Engine::Ref<Engine::UI::Image>, PIPS> m_LevelImage{};
  Engine::Ref<Engine::GameObject> m_CanBuy;
  Engine::Event<> OnSelectSkill;
  glm::vec3 m_LockPosition{0, 0, -1};

  Skills::BaseSkillData* Data() const { return m_Data; }

  void Start() override;
  void OnEnable() override;

  void UpdateUI();
  void Buy();
  void OnSelect();
  void OnUnSelect();
  // Icon, level, price, pips and marker from the save record.
  void Refresh();
};

}  // namespace Vorlaine::Shooter
