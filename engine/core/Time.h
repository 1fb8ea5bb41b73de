#pragma once
// Frame clock of the running scene. Game time is scaled by TimeScale; real time is not.
// During fixed steps DeltaTime reports the fixed step, as physics code expects.
namespace Engine {

class Time {
 public:
  static constexpr float FIXED_DELTA_TIME = 0.02f;
  // Waits end this close to their due time, so that 0.1 s is five frames of 0.02 s even
  // though neither is exact in binary.
  static constexpr double EPSILON = 1e-5;

  static float DeltaTime() { return s_InFixedStep ? FIXED_DELTA_TIME : s_DeltaTime; }
  static float UnscaledDeltaTime() { return s_UnscaledDeltaTime; }
  static float FixedDeltaTime() { return FIXED_DELTA_TIME; }
  static float TimeScale() { return s_TimeScale; }
  static void SetTimeScale(float scale) { s_TimeScale = scale < 0 ? 0 : scale; }
  // Seconds of game time since the scene began.
  static double GameTime() { return s_GameTime; }
  // Seconds of real time since the scene began.
  static double Realtime() { return s_Realtime; }
  static long FrameCount() { return s_FrameCount; }
  static bool InFixedStep() { return s_InFixedStep; }

  // Driven by the scene's frame loop.
  static void Reset();
  static void BeginFrame(float unscaledDelta);
  static void SetInFixedStep(bool inStep) { s_InFixedStep = inStep; }

 private:
  static inline float s_DeltaTime = 0;
  static inline float s_UnscaledDeltaTime = 0;
  static inline float s_TimeScale = 1;
  static inline double s_GameTime = 0;
  static inline double s_Realtime = 0;
  static inline long s_FrameCount = 0;
  static inline bool s_InFixedStep = false;
};

}  // namespace Engine
