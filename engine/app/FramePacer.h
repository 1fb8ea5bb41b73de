#pragma once
// Keeps a window's frames from coming faster than the display shows them. Where the swap
// waits for the display (vsync honoured), a frame takes about a refresh period by itself
// and nothing is added. Where it does not (a virtual display, some compositors, a minimised
// window that is not drawn), the pacer asks for the rest of the period, aiming at fixed
// deadlines so that a wait ending late is made up by the next one. Times are seconds on any
// steady clock: the pacer only does the arithmetic, the loop reads the clock and waits.
namespace Engine {

class FramePacer {
 public:
  static constexpr double DEFAULT_REFRESH_HZ = 60;
  // A frame that took at least this share of the period by itself was held by the display.
  static constexpr double HELD_BY_DISPLAY = 0.9;

  // An unknown rate (0 or less) counts as DEFAULT_REFRESH_HZ.
  explicit FramePacer(double refreshHz = 0) { SetRefreshRate(refreshHz); }
  void SetRefreshRate(double refreshHz);
  double Period() const { return m_Period; }

  // The frame that began at `began` (when the last wait ended) was presented at `now`:
  // the seconds to wait before the next frame begins.
  double WaitAfterFrame(double began, double now);

 private:
  double m_Period = 1.0 / DEFAULT_REFRESH_HZ;
  // When the frame just presented was due to begin; none before the first frame.
  double m_Due = 0;
  bool m_HasDue = false;
};

}  // namespace Engine
