#pragma once
// A handle to one running tween (or sequence): the tween's pool index and generation, so it
// reads as inactive once the tween has ended, however its slot is reused. Every setter
// returns the handle, for chaining:
//   m_Tween = DOScale(transform, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Done(); });
// Calls on an inactive handle do nothing.
#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/tween/Ease.h"

namespace Engine {

class AnimationCurve;
class Object;
class TweenManager;
struct TweenSlot;

using TweenCallback = Callback<void(), 48>;

enum class LoopType : uint8_t {
  Restart,      // every loop runs from the start to the end
  Yoyo,         // every other loop runs backwards
  Incremental,  // every loop starts where the previous one ended (paths and punches restart)
};

class Tween {
 public:
  Tween() = default;

  // Alive: not finished, not killed, target not destroyed.
  bool IsActive() const;
  // Alive and not paused (a tween waiting out its delay is playing).
  bool IsPlaying() const;
  explicit operator bool() const { return IsActive(); }

  // Seconds to wait before starting; only before the tween has begun.
  Tween SetDelay(float seconds) const;
  Tween SetEase(Ease ease) const;
  // Back eases: how far they overshoot (1.70158 by default).
  Tween SetEase(Ease ease, float overshoot) const;
  // Elastic eases: amplitude (at least 1) and period (0: the formula's own).
  Tween SetEase(Ease ease, float amplitude, float period) const;
  // Eases along a curve: its keys from time 0 to the last key's time map to the tween.
  Tween SetEase(const AnimationCurve& curve) const;
  // `loops` runs in all, -1 for ever.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // true: real time, unaffected by the time scale (pause screens, frozen-time explanations).
  Tween SetUpdate(bool ignoreTimeScale) const;
  // The end value is an offset from the start value read when the tween starts.
  Tween SetRelative(bool relative = true) const;
  // Round every value written to whole units.
  Tween SetSnapping(bool snapping = true) const;
  // The object the tween belongs to, for kill-by-target and the destroyed-target end.
  Tween SetTarget(Object& target) const;

  // Once, when the delay is over and the tween starts.
  Tween OnStart(TweenCallback fn) const;
  // Every update while it plays, after the value is written.
  Tween OnUpdate(TweenCallback fn) const;
  // Once, when the last loop ends (and on Kill(true) / Complete()).
  Tween OnComplete(TweenCallback fn) const;

  // Ends the tween where it is, without callbacks; with `complete`, first jumps to the end
  // and calls OnComplete.
  void Kill(bool complete = false) const;
  void Complete() const { Kill(true); }
  void Pause() const;
  void Play() const;

  // Seconds of one loop (without delay); 0 for an inactive handle.
  float Duration() const;
  // Seconds played in the current loop.
  float Elapsed() const;
  int CompletedLoops() const;

  friend bool operator==(const Tween&, const Tween&) = default;

 protected:
  friend class TweenManager;
  friend class Sequence;
  Tween(uint32_t managerSlot, uint32_t managerGeneration, uint32_t index, uint32_t generation)
      : m_ManagerSlot(managerSlot), m_ManagerGeneration(managerGeneration), m_Index(index), m_Generation(generation) {}

  TweenManager* Manager() const;
  // The slot when the handle is alive, else null.
  TweenSlot* Slot() const;

  uint32_t m_ManagerSlot = 0;
  uint32_t m_ManagerGeneration = 0;
  uint32_t m_Index = 0;
  uint32_t m_Generation = 0;
};

}  // namespace Engine
