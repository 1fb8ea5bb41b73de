#pragma once
// A row of the settings screen: a label and two arrows around its value. The current row
// shows its arrows and colours its label; left and right change its value by one step.
// Hovering or touching the row makes it current.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Vorlaine::Shooter {

class BaseSettingArea : public Engine::Component,
                        public Engine::UI::ISelectHandler,
                        public Engine::UI::IPointerEnterHandler {
 public:
  static constexpr float ARROW_FADE = 0.2f;

  Engine::Color m_SelectedColor = Engine::Color::white;
  Engine::Ref<Engine::UI::Image> m_LeftImage;
  Engine::Ref<Engine::UI::Image> m_RightImage;
  Engine::Ref<Engine::UI::Text> m_SettingText;

  virtual void ToggleLeft() = 0;
  virtual void ToggleRight() = 0;

  // Makes this the current row of the settings screen above it.
  void OnSelect();
  // The look of the current row, and of the others.
  void Select();
  void UnSelect();

  void OnSelect(Engine::UI::BaseEventData&) override { OnSelect(); }
  void OnPointerEnter(Engine::UI::PointerEventData&) override;
};

}  // namespace Vorlaine::Shooter
