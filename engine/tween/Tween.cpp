/*
 * Turns calls on a small copyable handle into edits of the pool slot behind it. Each call resolves
 * the slot afresh through the manager, so a handle whose tween has ended falls through without
 * effect. The setters write fields that TweenManager reads later while it plays the tween, and
 * return a copy of the handle. The Sequence methods place items by passing AddToSequence a start
 * time, often taken from the sequence's current length or last insert.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace Engine {
namespace {

// Nested tweens follow their sequence's clock: controlling one alone would tear it.
bool Nested(const TweenSlot& t, const char* what) {
  if (t.parent == TweenSlot::NO_PARENT) return false;
  Log::Warning("Tween", "{} ignored: the tween belongs to a sequence", what);
  return true;
}

}  // namespace

TweenManager* Tween::Manager() const {
  // Generation 0 marks the empty handle; MarkDead skips that number when its counter wraps.
  if (!m_Generation) return nullptr;
  return static_cast<TweenManager*>(Object::Resolve(m_ManagerSlot, m_ManagerGeneration));
}

TweenSlot* Tween::Slot() const {
  TweenManager* m = Manager();
  return m ? m->Resolve(m_Index, m_Generation) : nullptr;
}

bool Tween::IsActive() const { return Slot() != nullptr; }

bool Tween::IsPlaying() const {
  const TweenSlot* t = Slot();
  return t && !t->paused && !t->complete;
}

Tween Tween::SetDelay(float seconds) const {
  // A change after part of the delay has run would disturb a wait already under way, so late calls
  // are ignored. Negative values and NaN become 0.
  if (TweenSlot* t = Slot(); t && !t->playedOnce && t->delayElapsed <= 0) {
    t->delay = seconds > 0 ? seconds : 0;
    t->delayDone = false;
  }
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  if (TweenSlot* t = Slot()) {
    t->ease = ease;
    t->useCurve = false;
  }
  return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
  if (TweenSlot* t = Slot()) {
    t->ease = ease;
    t->overshoot = overshoot;
    // The same number serves Back eases as overshoot and Elastic ones as amplitude; Evaluate uses
    // whichever the ease needs.
    t->amplitude = overshoot;
    t->useCurve = false;
  }
  return *this;
}

Tween Tween::SetEase(Ease ease, float amplitude, float period) const {
  if (TweenSlot* t = Slot()) {
    t->ease = ease;
    t->amplitude = amplitude;
    t->period = period;
    t->useCurve = false;
  }
  return *this;
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
  if (TweenSlot* t = Slot()) {
    t->curve = curve;  // copy-assignment reuses the slot's key storage
    t->useCurve = true;
  }
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  if (TweenSlot* t = Slot()) {
    if (loops < 0 && t->parent != TweenSlot::NO_PARENT) {
      Log::Warning("Tween", "a tween looping for ever plays once inside a sequence");
      loops = 1;
    }
    // Any negative count is stored as -1, for ever, and 0 becomes 1, so 0 is never stored.
    t->loops = loops < 0 ? -1 : loops == 0 ? 1 : loops;
    t->loopType = type;
  }
  return *this;
}

Tween Tween::SetUpdate(bool ignoreTimeScale) const {
  if (TweenSlot* t = Slot()) t->realTime = ignoreTimeScale;
  return *this;
}

Tween Tween::SetRelative(bool relative) const {
  // Startup uses this flag to turn the end into an absolute value, so a later change would have no
  // effect.
  if (TweenSlot* t = Slot(); t && !t->startupDone) t->relative = relative;
  return *this;
}

Tween Tween::SetSnapping(bool snapping) const {
  if (TweenSlot* t = Slot()) t->snapping = snapping;
  return *this;
}

Tween Tween::SetTarget(Object& target) const {
  if (TweenSlot* t = Slot()) {
    // Transform tweens write to their target: it cannot change.
    if (t->hasTarget && t->property != TweenProperty::Value && t->property != TweenProperty::None) {
      Log::Warning("Tween", "a transform tween keeps its transform as target");
      return *this;
    }
    t->target = &target;
    t->hasTarget = true;
  }
  return *this;
}

Tween Tween::OnStart(TweenCallback fn) const {
  if (TweenSlot* t = Slot()) t->onStart = std::move(fn);
  return *this;
}

Tween Tween::OnUpdate(TweenCallback fn) const {
  if (TweenSlot* t = Slot()) t->onUpdate = std::move(fn);
  return *this;
}

Tween Tween::OnComplete(TweenCallback fn) const {
  if (TweenSlot* t = Slot()) t->onComplete = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) const {
  TweenSlot* t = Slot();
  if (!t || Nested(*t, "Kill")) return;
  // This only marks the slot dead; the manager recycles it after a pass, which is why a callback
  // may kill its own tween.
  Manager()->KillSlot(m_Index, complete);
}

void Tween::Pause() const {
  if (TweenSlot* t = Slot(); t && !Nested(*t, "Pause")) t->paused = true;
}

void Tween::Play() const {
  if (TweenSlot* t = Slot(); t && !Nested(*t, "Play")) t->paused = false;
}

float Tween::Duration() const {
  const TweenSlot* t = Slot();
  return t ? t->duration : 0;
}

float Tween::Elapsed() const {
  const TweenSlot* t = Slot();
  return t ? t->elapsed : 0;
}

int Tween::CompletedLoops() const {
  const TweenSlot* t = Slot();
  return t ? t->completedLoops : 0;
}

// --- Sequence ------------------------------------------------------------------------------

Sequence Sequence::Append(Tween tween) const {
  // A Sequence can be built from any Tween handle, hence the motion check. Adding raises duration,
  // so the next Append starts where this one ends: tweens of 0.1 s and 0.2 s land at 0 and 0.1 and
  // leave a length of 0.3.
  if (TweenSlot* s = Slot(); s && s->motion == TweenMotion::Sequence)
    Manager()->AddToSequence(m_Index, tween, s->duration);
  return *this;
}

Sequence Sequence::Join(Tween tween) const {
  if (TweenSlot* s = Slot(); s && s->motion == TweenMotion::Sequence)
    Manager()->AddToSequence(m_Index, tween, s->lastInsert);
  return *this;
}

Sequence Sequence::Insert(float seconds, Tween tween) const {
  if (TweenSlot* s = Slot(); s && s->motion == TweenMotion::Sequence)
    Manager()->AddToSequence(m_Index, tween, seconds > 0 ? seconds : 0);
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (TweenSlot* s = Slot(); s && s->motion == TweenMotion::Sequence && !s->playedOnce && seconds > 0) {
    // The gap counts as the last insert: a Join right after it starts together with the gap, not
    // behind it.
    s->lastInsert = s->duration;
    s->duration += seconds;
  }
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  if (TweenSlot* s = Slot(); s && s->motion == TweenMotion::Sequence && !s->playedOnce && seconds > 0) {
    // Items, lastInsert and duration move together, so later Join and Append calls keep their
    // place relative to the items.
    for (auto& item : s->items) item.at += seconds;
    s->lastInsert += seconds;
    s->duration += seconds;
  }
  return *this;
}

Sequence Sequence::AppendCallback(TweenCallback fn) const {
  const TweenSlot* s = Slot();
  return s ? InsertCallback(s->duration, std::move(fn)) : *this;
}

Sequence Sequence::InsertCallback(float seconds, TweenCallback fn) const {
  TweenSlot* s = Slot();
  if (!s || s->motion != TweenMotion::Sequence) return *this;
  // A callback is an item of no length that calls back when it completes.
  TweenManager* m = Manager();
  Tween item;
  TweenSlot& c = m->Create(nullptr, 0, item);
  c.onComplete = std::move(fn);
  // A refused item would otherwise stay in the pool as a tween of its own and call back on a
  // coming pass.
  if (!m->AddToSequence(m_Index, item, seconds > 0 ? seconds : 0)) item.Kill();
  return *this;
}

}  // namespace Engine
