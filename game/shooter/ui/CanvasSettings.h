#pragma once
// The settings screen: one current row at a time, changed by left and right (arrow keys,
// the stick or d-pad: a push steps at once, holding it steps again every 0.2 s), and
// leaving it (the back button, Cancel) writes the save record and returns to the menu.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/DefaultInputActions.h"
#include "game/shooter/ui/ScreenCancel.h"

namespace Engine::UI {
class EventSystem;
}

namespace Vorlaine::Shooter {

class BaseSettingArea;

class CanvasSettings : public Engine::Component {
 public:
  static constexpr float STICK_THRESHOLD = 0.7f;
  static constexpr float REPEAT_TIME = 0.2f;

  Engine::Ref<BaseSettingArea> m_CurrentSetting;
  std::vector<Engine::Ref<BaseSettingArea>> m_Settings;
  Engine::Ref<Engine::UI::EventSystem> m_EventSystem;
  std::unique_ptr<Engine::DefaultInputActions> m_PlayerInputAction;
  float m_WaitingTime = 0;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void Select(BaseSettingArea& setting);
  void Unselect() { m_CurrentSetting = nullptr; }
  void SelectBackButton() { m_CurrentSetting = nullptr; }
  void SelectSound();
  void InMenu();

 private:
  ScreenCancel m_Cancel;
};

}  // namespace Vorlaine::Shooter
