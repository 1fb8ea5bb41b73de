/*
 * Animates a button's scale as the selection enters and leaves it. Both directions first kill the
 * tween still running on the transform, so a quick move across several buttons never leaves a grow
 * and a shrink competing for the same scale.
 */
#include "game/shooter/progression/ScreenButton.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/shooter/progression/TileInput.h"

namespace Vorlaine::Shooter {

void ScreenButton::OnSelect(Engine::UI::BaseEventData&) {
  // Raised before the animation starts, so listeners run while the button still has its old scale.
  OnSelectButton.Raise(*this);
  Engine::Transform& t = GetTransform();
  Engine::DOKill(t);
  // Menus animate while the game is frozen.
  Engine::DOScale(t, SELECTED_SCALE, SELECT_DURATION).SetEase(Engine::Ease::OutBack).SetUpdate(true);
}

void ScreenButton::OnDeselect(Engine::UI::BaseEventData&) { OnDeselect(); }

// Needs no event data, so other code can also shrink the button directly; the event handler above
// just forwards here.
void ScreenButton::OnDeselect() {
  Engine::Transform& t = GetTransform();
  Engine::DOKill(t);
  Engine::DOScale(t, 1.0f, UNSELECT_DURATION).SetUpdate(true);
}

void ScreenButton::OnPointerEnter(Engine::UI::PointerEventData& eventData) { SelectOnHover(GetGameObject(), eventData); }

}  // namespace Vorlaine::Shooter
