#include "engine/core/Time.h"

namespace Engine {

void Time::Reset() {
  s_DeltaTime = s_UnscaledDeltaTime = 0;
  s_TimeScale = 1;
  s_GameTime = s_Realtime = 0;
  s_FrameCount = 0;
  s_InFixedStep = false;
}

void Time::BeginFrame(float unscaledDelta) {
  // A long stall (debugger, window drag) must not turn into one huge step.
  constexpr float MAX_DELTA = 1.0f / 3.0f;
  if (unscaledDelta > MAX_DELTA) unscaledDelta = MAX_DELTA;
  if (unscaledDelta < 0) unscaledDelta = 0;
  s_UnscaledDeltaTime = unscaledDelta;
  s_DeltaTime = unscaledDelta * s_TimeScale;
  s_GameTime += s_DeltaTime;
  s_Realtime += unscaledDelta;
  ++s_FrameCount;
}

}  // namespace Engine
