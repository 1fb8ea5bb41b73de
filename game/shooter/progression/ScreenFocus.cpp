#include "game/shooter/progression/ScreenFocus.h"

#include "engine/core/Time.h"

namespace Vorlaine::Shooter {

void ScreenFocus::FrontChanged() { m_ChangedFrame = Engine::Time::FrameCount(); }

void ScreenFocus::SetOverlayOpen(bool open) {
  m_OverlayOpen = open;
  FrontChanged();
}

bool ScreenFocus::FrontSettled() const { return Engine::Time::FrameCount() > m_ChangedFrame; }

bool ScreenFocus::ScreenTakesBack() { return !Instance || (!Instance->m_OverlayOpen && Instance->FrontSettled()); }

bool ScreenFocus::OverlayTakesBack() { return Instance && Instance->m_OverlayOpen && Instance->FrontSettled(); }

}  // namespace Vorlaine::Shooter
