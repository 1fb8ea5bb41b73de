#pragma once
// A menu button in both languages: its caption follows the saved language, and while the
// button is selected the caption is framed by a prefix and a suffix and grows to 1.5 times
// its size (in real time, so it animates over a paused game). Hovering it with the pointer
// selects it, so mouse, touch, keys and pads all show the same selected button.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace Engine::UI {
class Button;
class EventSystem;
class Text;
}  // namespace Engine::UI

namespace Vorlaine::Shooter {

class ButtonSelection : public Engine::Component,
                        public Engine::UI::ISelectHandler,
                        public Engine::UI::IDeselectHandler,
                        public Engine::UI::IPointerEnterHandler {
 public:
  static constexpr float SELECTED_SCALE = 1.5f;
  static constexpr float FIRST_ENABLE_WAIT = 0.07f;  // real seconds: the screen picks its selection first

  Engine::Ref<Engine::UI::Text> m_Text;  // among the button's children
  std::string m_CurrentText;
  std::string m_TextDisplay_ENG;
  std::string m_TextDisplay_FRA;
  std::string m_PrefixOnSelect;
  std::string m_SuffixOnSelect;
  float m_SelectSizeDuration = 0.3f;
  float m_UnselectSizeDuration = 0.1f;
  Engine::Ref<Engine::UI::Button> m_Button;
  Engine::Ref<Engine::UI::EventSystem> m_EventSystem;
  Engine::Event<ButtonSelection&> OnSelectButton;

  void OnEnable() override;
  void Start() override;

  void OnSelect();
  void OnDeselect();

  void OnSelect(Engine::UI::BaseEventData&) override { OnSelect(); }
  void OnDeselect(Engine::UI::BaseEventData&) override { OnDeselect(); }
  void OnPointerEnter(Engine::UI::PointerEventData&) override;

 private:
  Engine::Routine LoadLanguageAfterFirstEnable();
  void LoadLanguage();
  void SetCurrentText();
  // The caption again in the current language, keeping the selection's look.
  void Relabel();
  std::string Decorated() const { return m_PrefixOnSelect + m_CurrentText + m_SuffixOnSelect; }
  void ScaleLabel(float scale, float duration);
};

}  // namespace Vorlaine::Shooter
