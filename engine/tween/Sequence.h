#pragma once
// A timeline of tweens, intervals and callbacks played as one tween: UI reveals, flashes.
//   Tweens::Sequence().Append(DOScale(t, 1.1f, 0.1f)).Append(DOScale(t, 1, 0.2f)).AppendCallback([] {...});
// Add everything before the sequence first plays (the frame it is made in). A tween placed
// in a sequence belongs to it: the sequence's clock, delay, loops and kill drive it, and
// kill-by-target no longer reaches it. Sequences loop by restarting; their ease is linear.
#include <utility>

#include "engine/tween/Tween.h"

namespace Engine {

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const Tween& t) : Tween(t) {}

  // At the current end of the timeline.
  Sequence Append(Tween t) const;
  // At the same time as the last tween or callback added.
  Sequence Join(Tween t) const;
  // At `seconds` from the sequence's start.
  Sequence Insert(float seconds, Tween t) const;
  Sequence AppendInterval(float seconds) const;
  // Moves everything already added `seconds` later.
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(TweenCallback fn) const;
  Sequence InsertCallback(float seconds, TweenCallback fn) const;

  // The Tween setters, keeping the Sequence type for further appends.
  Sequence SetDelay(float seconds) const { return Sequence(Tween::SetDelay(seconds)); }
  Sequence SetLoops(int loops, LoopType type = LoopType::Restart) const { return Sequence(Tween::SetLoops(loops, type)); }
  Sequence SetUpdate(bool ignoreTimeScale) const { return Sequence(Tween::SetUpdate(ignoreTimeScale)); }
  Sequence SetTarget(Object& target) const { return Sequence(Tween::SetTarget(target)); }
  Sequence OnStart(TweenCallback fn) const { return Sequence(Tween::OnStart(std::move(fn))); }
  Sequence OnUpdate(TweenCallback fn) const { return Sequence(Tween::OnUpdate(std::move(fn))); }
  Sequence OnComplete(TweenCallback fn) const { return Sequence(Tween::OnComplete(std::move(fn))); }
};

}  // namespace Engine
