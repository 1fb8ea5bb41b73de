/*
 * Turns the event system's callbacks into the tile's two events. Selection raises OnSelected,
 * while OnAct needs the tile to be the current selection, and for a click also to have been so
 * when the press began.
 */
#include "game/shooter/progression/TileInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"

namespace Vorlaine::Shooter {

using Engine::UI::EventSystem;
using Engine::UI::PointerEventData;

namespace {

bool IsSideButton(const PointerEventData& e) {
  return e.pointerId == PointerEventData::MOUSE_RIGHT || e.pointerId == PointerEventData::MOUSE_MIDDLE;
}

}  // namespace

void SelectOnHover(Engine::GameObject& object, const PointerEventData& eventData) {
  if (!eventData.IsMouse()) return;
  // A disabled tile ignores the mouse and leaves the current selection alone.
  if (auto* selectable = object.GetComponent<Engine::UI::Selectable>(); selectable && selectable->IsInteractable())
    selectable->Select();
}

bool TileInput::IsSelected() const {
  const EventSystem* events = EventSystem::Current();
  return events && events->CurrentSelectedGameObject() == &GetGameObject();
}

void TileInput::OnSelect(Engine::UI::BaseEventData&) { OnSelected.Raise(); }

void TileInput::OnPointerEnter(PointerEventData& eventData) { SelectOnHover(GetGameObject(), eventData); }

void TileInput::OnPointerDown(PointerEventData& eventData) {
  // Read at press time because by the click the same press may have selected the tile, and a first
  // tap would then act at once.
  if (!IsSideButton(eventData)) m_SelectedAtPress = IsSelected();
}

void TileInput::OnPointerClick(PointerEventData& eventData) {
  if (IsSideButton(eventData)) return;
  if (m_SelectedAtPress && IsSelected()) OnAct.Raise();
  // Cleared so that one press can act only once.
  m_SelectedAtPress = false;
}

void TileInput::OnSubmit(Engine::UI::BaseEventData&) {
  if (IsSelected()) OnAct.Raise();
}

}  // namespace Vorlaine::Shooter
