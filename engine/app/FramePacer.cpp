#include "engine/app/FramePacer.h"

namespace Engine {

void FramePacer::SetRefreshRate(double refreshHz) { m_Period = 1.0 / (refreshHz > 0 ? refreshHz : DEFAULT_REFRESH_HZ); }

double FramePacer::WaitAfterFrame(double began, double now) {
  if (!m_HasDue) {
    m_Due = began;
    m_HasDue = true;
  }
  const double next = m_Due + m_Period;
  // Held by the display, or already past the next deadline (a stall): the deadlines start
  // again from now rather than hurrying frames to catch up.
  if (now - began >= HELD_BY_DISPLAY * m_Period || next <= now) {
    m_Due = now;
    return 0;
  }
  m_Due = next;
  return next - now;
}

}  // namespace Engine
