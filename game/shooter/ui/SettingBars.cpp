/*
 * Turns pointer events on the parts of a settings row into calls on that row: arrows toggle it,
 * bars set its level. A part without a row ignores the event.
 */
#include "game/shooter/ui/SettingBars.h"

#include "engine/core/Transform.h"
#include "game/shooter/ui/VolumeSettingArea.h"

namespace Vorlaine::Shooter {

void SettingArrow::OnPointerClick(Engine::UI::PointerEventData& eventData) {
  if (eventData.pointerId == Engine::UI::PointerEventData::MOUSE_RIGHT ||
      eventData.pointerId == Engine::UI::PointerEventData::MOUSE_MIDDLE)
    return;
  BaseSettingArea* row = m_Row.Get();
  if (!row) return;
  if (m_Right) row->ToggleRight();
  else row->ToggleLeft();
}

void VolumeBar::OnPointerDown(Engine::UI::PointerEventData&) {
  if (VolumeSettingArea* row = m_Row.Get()) row->SetAudio(m_Level);
}

void VolumeBar::OnPointerEnter(Engine::UI::PointerEventData&) {
  if (VolumeSettingArea* row = m_Row.Get()) row->SetAudio(m_Level);
}

void FirstBarWatcher::OnPointerExit(Engine::UI::PointerEventData& eventData) {
  VolumeSettingArea* row = Row();
  // Only an exit to the left counts: with the bar at x 100, leaving at 90 passes -1 and leaving at
  // 120 does nothing.
  if (row && eventData.position.x < GetTransform().Position().x) row->SetAudio(-1);
}

// Converting to the base row needs the full class definitions, which the header only declares.
VolumeSettingArea* FirstSoundBar::Row() const { return m_SoundSettingArea.Get(); }
VolumeSettingArea* FirstVolumeBar::Row() const { return m_MusicSettingArea.Get(); }

}  // namespace Vorlaine::Shooter
