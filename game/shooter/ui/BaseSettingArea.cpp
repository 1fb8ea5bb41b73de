/*
 * Passes a row's selection up to the CanvasSettings above it, which answers by calling Select on
 * that row and UnSelect on the others in its list. Hovering joins the same path, so the screen
 * decides which row is lit.
 */
#include "game/shooter/ui/BaseSettingArea.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/shooter/ui/CanvasSettings.h"

namespace Vorlaine::Shooter {

void BaseSettingArea::OnSelect() {
  if (CanvasSettings* settings = GetGameObject().GetComponentInParent<CanvasSettings>()) settings->Select(*this);
}

void BaseSettingArea::OnPointerEnter(Engine::UI::PointerEventData&) {
  // Through the row's selectable when it has one, so keys and pads go on from this row.
  Engine::UI::Selectable* selectable = GetGameObject().GetComponent<Engine::UI::Selectable>();
  const Engine::UI::EventSystem* events = Engine::UI::EventSystem::Current();
  // Hovering the row that is already selected must not select it again, which would replay the
  // move sound.
  if (events && events->CurrentSelectedGameObject() == &GetGameObject()) return;
  if (selectable) selectable->Select();
  else OnSelect();
}

void BaseSettingArea::Select() {
  for (Engine::UI::Image* arrow : {m_LeftImage.Get(), m_RightImage.Get()}) {
    if (!arrow) continue;
    Engine::DOKill(*arrow);
    Engine::DOFade(*arrow, 1.0f, ARROW_FADE);
  }
  if (Engine::UI::Text* text = m_SettingText.Get()) text->SetColor(m_SelectedColor);
}

void BaseSettingArea::UnSelect() {
  for (Engine::UI::Image* arrow : {m_LeftImage.Get(), m_RightImage.Get()}) {
    if (!arrow) continue;
    // A fade-in still running, say 0.1 s into its 0.2 s, would bring the arrow back after it is
    // hidden.
    Engine::DOKill(*arrow);
    arrow->SetColor(Engine::Color(1, 1, 1, 0));
  }
  if (Engine::UI::Text* text = m_SettingText.Get()) text->SetColor(Engine::Color::white);
}

}  // namespace Vorlaine::Shooter
