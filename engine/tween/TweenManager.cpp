/*
 * Runs tweens from a pool of slots. Create hands out a slot and a handle, and each OnTweens pass
 * gives the frame time to Advance for the root tweens. Advance waits out the delay, calls Begin,
 * counts loops and writes the value through ApplyAt, or through DriveSequence, which advances a
 * sequence's items in turn. Ending takes two steps: MarkDead changes the generation, so handles go
 * inactive at once, and Release recycles the slot after the pass. Callbacks may start or kill
 * tweens, so the playing code compares generations after calling out.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Engine {
namespace {

// Frame times are sums of floats: a tween due within this much of its end is at its end.
constexpr float EPSILON = 1e-5f;

// Bit i of the mask takes component i from value, and the rest stay as in current: mask 1 changes
// x alone, mask 7 changes x, y and z.
glm::vec4 Merge(const glm::vec4& current, const glm::vec4& value, uint8_t mask) {
  glm::vec4 out = current;
  for (int i = 0; i < 4; ++i)
    if (mask & (1 << i)) out[i] = value[i];
  return out;
}

glm::vec4 Snap(glm::vec4 v) {
  for (int i = 0; i < 4; ++i) v[i] = Mathf::Round(v[i]);
  return v;
}

// Transform properties always have their transform as target.
Transform* TargetTransform(const TweenSlot& t) {
  if (t.property == TweenProperty::Value || t.property == TweenProperty::None) return nullptr;
  return static_cast<Transform*>(t.target.Get());
}

// The room a tween takes on a sequence's timeline: delay 0.5, duration 1 and 3 loops give 3.5. The
// delay is waited once, not per loop, and an endless tween counts as one loop.
float FullDuration(const TweenSlot& t) {
  return t.delay + t.duration * static_cast<float>(t.loops > 0 ? t.loops : 1);
}

// Catmull-Rom through p1..p2 with neighbours p0 and p3.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

// Point of a path at parameter u in [0, segments]: segment floor(u), local u - floor(u).
glm::vec3 PathPoint(const TweenSlot& t, float u) {
  const auto& p = t.points;
  const int segments = static_cast<int>(p.size()) - 1;
  if (u <= 0) return p.front();
  if (u >= static_cast<float>(segments)) return p.back();
  const int s = static_cast<int>(u);
  const float local = u - static_cast<float>(s);
  if (t.pathType == PathType::Linear) return p[s] + (p[s + 1] - p[s]) * local;
  // The curve needs a neighbour on each side, so beyond the ends the adjacent point is mirrored: 2
  // * p[0] - p[1] is p[1] reflected through p[0].
  const glm::vec3 before = s > 0 ? p[s - 1] : 2.0f * p[0] - p[1];
  const glm::vec3 after = s + 2 <= segments ? p[s + 2] : 2.0f * p[segments] - p[segments - 1];
  return CatmullRom(before, p[s], p[s + 1], after, local);
}

// Path parameter at a fraction of the path's length; marks hold the cumulative length of
// each sample (every segment sampled `resolution` times, once for straight segments).
float PathParameter(const TweenSlot& t, float fraction) {
  const auto& m = t.marks;
  const float total = m.back();
  const int perSegment = t.pathType == PathType::Linear ? 1 : t.resolution;
  const int segments = static_cast<int>(t.points.size()) - 1;
  if (fraction >= 1 || total <= 0) return static_cast<float>(fraction >= 1 ? segments : 0);
  const float d = std::max(0.0f, fraction) * total;
  // Finds the last mark not beyond d and interpolates to the next. With straight segments and
  // marks 0, 1, 3, a fraction of 0.5 gives d = 1.5, j = 1 and local 0.25, so the parameter is
  // 1.25. The clamps on j keep j + 1 a valid mark.
  const auto it = std::upper_bound(m.begin(), m.end(), d);
  const size_t j = std::min<size_t>(std::max<ptrdiff_t>(it - m.begin(), 1) - 1, m.size() - 2);
  const float span = m[j + 1] - m[j];
  const float local = span > 0 ? (d - m[j]) / span : 0;
  return (static_cast<float>(j) + local) / static_cast<float>(perSegment);
}

// Needs the final points, origin included, because it measures along PathPoint. It leaves segments
// * perSegment + 1 marks starting with 0, the layout PathParameter relies on to turn a mark's
// index back into a path parameter.
void BuildPathMarks(TweenSlot& t) {
  const int segments = static_cast<int>(t.points.size()) - 1;
  const int perSegment = t.pathType == PathType::Linear ? 1 : t.resolution;
  t.marks.clear();
  t.marks.push_back(0);
  glm::vec3 last = t.points.front();
  for (int s = 0; s < segments; ++s) {
    for (int k = 1; k <= perSegment; ++k) {
      const glm::vec3 p = PathPoint(t, static_cast<float>(s) + static_cast<float>(k) / static_cast<float>(perSegment));
      t.marks.push_back(t.marks.back() + glm::length(p - last));
      last = p;
    }
  }
}

}  // namespace

TweenManager::TweenManager() {
  m_Free.reserve(INITIAL_CAPACITY);
  m_Active.reserve(INITIAL_CAPACITY);
  while (Capacity() < INITIAL_CAPACITY) Grow(false);
}

TweenManager::~TweenManager() {
  // Clears the cached pair so that Current and Find do not return a destroyed manager.
  if (s_Current == this) {
    s_Current = nullptr;
    s_CurrentScene = nullptr;
  }
}

TweenManager& TweenManager::Current() {
  Scene* scene = Scene::Active();
  if (!scene) throw std::logic_error("[Tween] no active scene to run tweens in");
  // Manager and scene are cached as a pair: when the active scene changes, the manager is looked
  // up again, and added if the scene has none.
  if (scene != s_CurrentScene || !s_Current) {
    TweenManager* m = scene->GetSystem<TweenManager>();
    if (!m) m = &scene->AddSystem<TweenManager>();
    s_Current = m;
    s_CurrentScene = scene;
  }
  return *s_Current;
}

TweenManager* TweenManager::Find() {
  Scene* scene = Scene::Active();
  if (!scene) return nullptr;
  if (scene == s_CurrentScene && s_Current) return s_Current;
  return scene->GetSystem<TweenManager>();
}

void TweenManager::Grow(bool report) {
  const auto first = static_cast<uint32_t>(Capacity());
  // Slots live in separately allocated arrays, so growing never moves them and references to slots
  // stay valid across callbacks.
  m_Chunks.push_back(std::make_unique<TweenSlot[]>(CHUNK_SIZE));
  // Room for the usual punch, shake, path or sequence up front, so that a slot handed a bigger one
  // than before does not have to allocate in play.
  for (size_t i = 0; i < CHUNK_SIZE; ++i) {
    m_Chunks.back()[i].points.reserve(RESERVED_POINTS);
    m_Chunks.back()[i].marks.reserve(RESERVED_POINTS * 2);
    m_Chunks.back()[i].items.reserve(RESERVED_ITEMS);
  }
  // Lowest indices on top: the pool fills in order.
  for (uint32_t i = CHUNK_SIZE; i-- > 0;) m_Free.push_back(first + i);
  if (report) Log::Info("Tween", "pool grew to {} tweens", Capacity());
}

// Takes a slot from the free list and resets its fields by hand. The generation stays as MarkDead
// left it, so handles to the slot's former tween remain inactive. Callbacks, getter and setter are
// not touched here, since Release resets them.
TweenSlot& TweenManager::Create(Object* target, float duration, Tween& handle) {
  if (m_Free.empty()) Grow(true);
  const uint32_t index = m_Free.back();
  m_Free.pop_back();
  TweenSlot& t = At(index);
  const uint32_t generation = t.generation;
  // Back to defaults, keeping the vectors' storage.
  t.inUse = true;
  t.dead = false;
  // OnTweens skips slots stamped with its own pass number, so a tween made in a callback waits for
  // the next pass, while one made between passes runs in the coming one.
  t.createdPass = m_Updating ? m_Pass : m_Pass - 1;
  t.parent = TweenSlot::NO_PARENT;
  t.target = target;
  // Remembers that there was a target, so that one gone null later reads as destroyed rather than
  // as never set.
  t.hasTarget = target != nullptr;
  t.property = TweenProperty::None;
  t.motion = TweenMotion::To;
  t.mask = 0;
  t.components = 0;
  t.rotateMode = RotateMode::Fast;
  t.pathType = PathType::Linear;
  t.orientation = PathOrientation::None;
  t.resolution = 10;
  t.ease = Ease::OutQuad;
  t.overshoot = Eases::DEFAULT_OVERSHOOT;
  t.amplitude = Eases::DEFAULT_AMPLITUDE;
  t.period = Eases::DEFAULT_PERIOD;
  t.useCurve = false;
  t.delay = 0;
  t.duration = duration > 0 ? duration : 0;
  t.loops = 1;
  t.loopType = LoopType::Restart;
  t.realTime = t.relative = t.snapping = t.paused = false;
  t.delayElapsed = t.elapsed = 0;
  t.completedLoops = 0;
  t.delayDone = t.startupDone = t.playedOnce = t.complete = false;
  t.start = t.end = t.change = glm::vec4(0);
  t.startRotation = glm::quat(1, 0, 0, 0);
  t.points.clear();
  t.marks.clear();
  t.items.clear();
  t.sequenceTime = t.lastInsert = 0;
  m_Active.push_back(index);
  handle = Tween(HandleSlot(), HandleGeneration(), index, generation);
  return t;
}

TweenSlot* TweenManager::Resolve(uint32_t index, uint32_t generation) {
  if (index >= Capacity()) return nullptr;
  TweenSlot& t = At(index);
  return t.inUse && !t.dead && t.generation == generation ? &t : nullptr;
}

size_t TweenManager::ActiveCount() const {
  size_t n = 0;
  for (const auto& chunk : m_Chunks)
    for (size_t i = 0; i < CHUNK_SIZE; ++i)
      if (chunk[i].inUse && !chunk[i].dead) ++n;
  return n;
}

void TweenManager::Invoke(TweenCallback& fn, const char* what) {
  if (!fn) return;
  // A throwing callback is logged and swallowed, so it cannot cut the pass short and leave
  // m_Updating set.
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error("Tween", "{} callback failed: {}", what, e.what());
  } catch (...) {
    Log::Error("Tween", "{} callback failed", what);
  }
}

void TweenManager::OnTweens() {
  ++m_Pass;
  m_Updating = true;
  const float scaled = Time::DeltaTime();
  const float real = Time::UnscaledDeltaTime();
  // Tweens made during the pass are in the vector but wait for the next frame.
  for (size_t k = 0; k < m_Active.size(); ++k) {
    const uint32_t index = m_Active[k];
    TweenSlot& t = At(index);
    if (!t.inUse || t.dead || t.parent != TweenSlot::NO_PARENT || t.paused || t.createdPass == m_Pass) continue;
    if (t.hasTarget && !t.target) {
      MarkDead(t);  // its object is gone: end without a word
      continue;
    }
    const float dt = t.realTime ? real : scaled;
    // A frozen clock moves nothing and calls nothing, except for tweens with no length.
    if (dt <= 0 && (t.delay > 0 || t.duration > 0)) continue;
    Advance(index, dt);
  }
  m_Updating = false;
  // Drop finished tweens (keeping creation order) and recycle their slots.
  size_t kept = 0;
  for (size_t k = 0; k < m_Active.size(); ++k) {
    const uint32_t index = m_Active[k];
    TweenSlot& t = At(index);
    if (!t.inUse || t.parent != TweenSlot::NO_PARENT) continue;
    if (t.dead) {
      Release(t, index);
      continue;
    }
    m_Active[kept++] = index;
  }
  m_Active.resize(kept);
}

// Returns the slot and those of its items to the free list and drops the callables. Items are
// matched by parent rather than by generation, since MarkDead has already changed theirs. It must
// not run during one of the tween's own callbacks, whose callable it resets; OnTweens calls it
// after the pass.
void TweenManager::Release(TweenSlot& t, uint32_t index) {
  if (!t.inUse) return;
  MarkDead(t);
  t.inUse = false;
  for (const SequenceItem& item : t.items) {
    TweenSlot& child = At(item.index);
    if (child.inUse && child.parent == index) Release(child, item.index);
  }
  t.items.clear();
  t.target.Reset();
  t.getter.Reset();
  t.setter.Reset();
  t.onStart.Reset();
  t.onUpdate.Reset();
  t.onComplete.Reset();
  m_Free.push_back(index);
}

// Changing the generation makes outstanding handles read as inactive at once. The callables are
// left in place, because the one now running may belong to this tween. Items die along with their
// sequence.
void TweenManager::MarkDead(TweenSlot& t) {
  if (t.dead) return;
  t.dead = true;
  ++t.generation;
  if (t.generation == 0) t.generation = 1;  // 0 is the empty handle
  for (const SequenceItem& item : t.items) {
    TweenSlot& child = At(item.index);
    if (child.inUse && child.generation == item.generation) MarkDead(child);
  }
}

void TweenManager::KillSlot(uint32_t index, bool complete) {
  TweenSlot& t = At(index);
  if (!t.inUse || t.dead) return;
  if (t.hasTarget && !t.target) complete = false;  // nothing left to complete
  if (complete) {
    const uint32_t generation = t.generation;
    // Completing skips what is left of the delay, yet still goes through Begin, so start values
    // are read and OnStart is called before the end is written.
    if (!t.delayDone) {
      t.delayDone = true;
      t.delayElapsed = t.delay;
    }
    if (!Begin(t)) return;
    // The end of the last loop, or of the current one when the tween loops for ever.
    if (t.loops > 0) t.completedLoops = t.loops - 1;
    t.elapsed = t.duration;
    if (t.motion == TweenMotion::Sequence) DriveSequence(index, t.duration);
    else ApplyAt(t, t.duration, true);
    if (t.generation != generation || t.dead) return;
    t.complete = true;
    TweenCallback fn = std::move(t.onComplete);
    Invoke(fn, "OnComplete");
  }
  MarkDead(t);
}

// Killed tweens stay in m_Active until a pass removes them, so the first count entries keep their
// places while callbacks append. Items of a sequence are passed over, as their sequence decides
// when they end.
int TweenManager::Kill(const Object& target, bool complete) {
  int killed = 0;
  // Tweens started by OnComplete callbacks of this kill survive it.
  const size_t count = m_Active.size();
  for (size_t k = 0; k < count; ++k) {
    const uint32_t index = m_Active[k];
    TweenSlot& t = At(index);
    if (!t.inUse || t.dead || t.parent != TweenSlot::NO_PARENT || !t.hasTarget) continue;
    if (t.target.Get() != &target) continue;
    KillSlot(index, complete);
    ++killed;
  }
  return killed;
}

int TweenManager::KillAll(bool complete) {
  int killed = 0;
  const size_t count = m_Active.size();
  for (size_t k = 0; k < count; ++k) {
    const uint32_t index = m_Active[k];
    TweenSlot& t = At(index);
    if (!t.inUse || t.dead || t.parent != TweenSlot::NO_PARENT) continue;
    KillSlot(index, complete);
    ++killed;
  }
  return killed;
}

bool TweenManager::IsTweening(const Object& target) const {
  for (const uint32_t index : m_Active) {
    const TweenSlot& t = m_Chunks[index / CHUNK_SIZE][index % CHUNK_SIZE];
    if (t.inUse && !t.dead && t.parent == TweenSlot::NO_PARENT && t.hasTarget && t.target.Get() == &target)
      return true;
  }
  return false;
}

void TweenManager::Advance(uint32_t index, float dt) {
  TweenSlot& t = At(index);  // chunks never move: the reference survives new tweens
  const uint32_t generation = t.generation;
  auto alive = [&] { return t.generation == generation && !t.dead; };

  if (!t.delayDone) {
    t.delayElapsed += dt;
    if (t.delayElapsed < t.delay - EPSILON) return;
    // Time beyond the delay goes to the first loop: with delay 0.5, 0.48 already waited and a step
    // of 0.05, 0.03 is left to play.
    dt = std::max(0.0f, t.delayElapsed - t.delay);
    t.delayDone = true;
  }
  if (!Begin(t)) return;

  t.elapsed += dt;
  bool finished = false;
  // One long step may finish several loops. With duration 1, elapsed 1.2 and 3 loops, the first
  // round leaves elapsed at 0.2 and one completed loop. On the last loop the count stops at loops
  // - 1, so Yoyo still sees the direction of the loop being finished. A count of -1 never
  // finishes.
  while (t.elapsed >= t.duration - EPSILON) {
    if (t.loops >= 0 && t.completedLoops + 1 >= t.loops) {
      finished = true;
      break;
    }
    if (t.motion == TweenMotion::Sequence) {
      // Plays the timeline to its end before rewinding, so items due in the last stretch of the
      // loop are not skipped.
      DriveSequence(index, t.duration);
      if (!alive()) return;
      Rewind(t);
    }
    t.elapsed = std::max(0.0f, t.elapsed - t.duration);
    ++t.completedLoops;
    if (t.loopType == LoopType::Incremental && t.motion == TweenMotion::To) {
      // Start and end shift together, so change stays valid: 0 to 5 becomes 5 to 10.
      t.start += t.change;
      t.end += t.change;
    }
    // Without this break a tween of no length looping for ever would never leave the while loop.
    if (t.duration <= EPSILON) break;  // a loop of no length: one per update
  }

  if (t.motion == TweenMotion::Sequence) DriveSequence(index, finished ? t.duration : t.elapsed);
  else ApplyAt(t, finished ? t.duration : t.elapsed, finished);
  if (!alive()) return;
  Invoke(t.onUpdate, "OnUpdate");
  if (!alive() || !finished) return;

  t.complete = true;
  if (t.parent != TweenSlot::NO_PARENT) {
    // A sequence's item may play again in its next loop.
    Invoke(t.onComplete, "OnComplete");
    return;
  }
  TweenCallback fn = std::move(t.onComplete);
  Invoke(fn, "OnComplete");
  if (alive()) MarkDead(t);
}

// Reads the start values before running OnStart, so the callback cannot alter what the tween
// starts from. Both happen once: an item that plays again in its sequence's next loop keeps its
// first start values. playedOnce is set before the callback, which already shuts out SetDelay and
// further additions to a sequence. Returns false when the callback ended the tween.
bool TweenManager::Begin(TweenSlot& t) {
  const uint32_t generation = t.generation;
  if (!t.startupDone) {
    Startup(t);
    t.startupDone = true;
  }
  if (!t.playedOnce) {
    t.playedOnce = true;
    TweenCallback fn = std::move(t.onStart);
    Invoke(fn, "OnStart");
  }
  return t.generation == generation && !t.dead;
}

// Must run only once per tween: it turns offsets into absolute values in place and puts the origin
// in front of a path, so a second run would add them again.
void TweenManager::Startup(TweenSlot& t) {
  if (t.hasTarget && !t.target) return;
  Transform* transform = TargetTransform(t);
  auto read = [&]() -> glm::vec4 {
    switch (t.property) {
      case TweenProperty::Value: return t.getter ? t.getter() : glm::vec4(0);
      case TweenProperty::Position: return glm::vec4(transform->Position(), 0);
      case TweenProperty::LocalPosition: return glm::vec4(transform->LocalPosition(), 0);
      case TweenProperty::LocalScale: return glm::vec4(transform->LocalScale(), 0);
      case TweenProperty::Euler: return glm::vec4(transform->EulerAngles(), 0);
      case TweenProperty::LocalEuler: return glm::vec4(transform->LocalEulerAngles(), 0);
      case TweenProperty::None: break;
    }
    return glm::vec4(0);
  };
  if (t.property != TweenProperty::Value && t.property != TweenProperty::None && !transform) return;

  switch (t.motion) {
    case TweenMotion::To: {
      const glm::vec4 current = read();
      t.start = current;
      const glm::vec4 end = t.relative ? current + t.end : t.end;
      // Components outside the mask take the current value as their end, so their change is 0.
      t.end = Merge(current, end, t.mask);
      t.change = t.end - t.start;
      const bool euler = t.property == TweenProperty::Euler || t.property == TweenProperty::LocalEuler;
      if (euler && t.rotateMode == RotateMode::Fast && !t.relative) {
        // The change comes from DeltaAngle rather than from end minus start, so the end is then
        // moved to match it; ApplyAt writes the end itself when the ease gives 1.
        for (int i = 0; i < 3; ++i) t.change[i] = Mathf::DeltaAngle(t.start[i], t.end[i]);
        t.end = t.start + t.change;
      }
      break;
    }
    case TweenMotion::Waypoints: {
      t.start = read();
      const glm::vec3 origin(t.start);
      for (auto& p : t.points) p += origin;
      if (t.property == TweenProperty::LocalEuler) t.startRotation = transform->LocalRotation();
      break;
    }
    case TweenMotion::Path: {
      t.start = read();
      const glm::vec3 origin(t.start);
      if (t.relative)
        for (auto& p : t.points) p += origin;
      // The path begins at the present value. It goes in after the relative shift, which would
      // otherwise move it too, and before the marks are measured.
      t.points.insert(t.points.begin(), origin);
      BuildPathMarks(t);
      break;
    }
    case TweenMotion::Sequence:
      for (auto& item : t.items) item.done = false;
      break;
  }
}

void TweenManager::ApplyAt(TweenSlot& t, float time, bool finished) {
  if (t.property == TweenProperty::None || (t.hasTarget && !t.target)) return;
  Transform* transform = TargetTransform(t);
  if (t.property != TweenProperty::Value && !transform) return;

  const bool backwards = t.loopType == LoopType::Yoyo && t.completedLoops % 2 == 1;
  auto ease = [&](float ratio) {
    if (!t.useCurve) return Eases::Evaluate(t.ease, ratio, t.overshoot, t.amplitude, t.period);
    const auto keys = t.curve.Keys();
    if (keys.empty()) return ratio;
    // Stretches 0..1 over the curve's time span: a ratio of 0.5 with the last key at time 2 reads
    // the curve at 1.
    return t.curve.Evaluate(Mathf::Clamp01(ratio) * keys.back().time);
  };

  glm::vec4 value{0};
  bool exactStart = false;  // punches and shakes put the original value back bit for bit
  switch (t.motion) {
    case TweenMotion::To: {
      float ratio = t.duration > 0 ? time / t.duration : 1;
      if (backwards) ratio = 1 - ratio;
      const float e = ease(ratio);
      // The exact comparisons avoid the rounding of start + change * e at both ends.
      value = e == 1 ? t.end : e == 0 ? t.start : t.start + t.change * e;
      break;
    }
    // Here the marks hold the time at which each waypoint is reached, one per point, and the ease
    // runs anew on each leg. With marks 0.1 and 0.3 and at = 0.2, s is 1 and the ease gets 0.5
    // between points 0 and 1.
    case TweenMotion::Waypoints: {
      const float total = t.marks.empty() ? 0 : t.marks.back();
      float at = backwards ? t.duration - time : time;
      if ((finished && !backwards) || at >= total) {
        value = glm::vec4(t.points.back(), 0);
        exactStart = true;
        break;
      }
      if (at < 0) at = 0;
      const auto it = std::upper_bound(t.marks.begin(), t.marks.end(), at);
      const size_t s = std::min<size_t>(it - t.marks.begin(), t.points.size() - 1);
      const float segmentStart = s > 0 ? t.marks[s - 1] : 0;
      const float span = t.marks[s] - segmentStart;
      const glm::vec3 from = s > 0 ? t.points[s - 1] : glm::vec3(t.start);
      const float e = ease(span > 0 ? (at - segmentStart) / span : 1);
      value = glm::vec4(from + (t.points[s] - from) * e, 0);
      break;
    }
    case TweenMotion::Path: {
      float ratio = t.duration > 0 ? time / t.duration : 1;
      if (backwards) ratio = 1 - ratio;
      const float e = ease(ratio);
      const float u = PathParameter(t, e);
      value = glm::vec4(PathPoint(t, u), 0);
      if (t.orientation != PathOrientation::None) {
        const int segments = static_cast<int>(t.points.size()) - 1;
        const float du = 0.01f;
        // Near the end the first sample is held back by du, so the two never coincide: with 3
        // segments and u = 3 they lie at 2.99 and 3.
        const glm::vec3 a = PathPoint(t, std::min(u, segments - du));
        const glm::vec3 b = PathPoint(t, std::min(u + du, static_cast<float>(segments)));
        glm::vec3 dir = backwards ? a - b : b - a;
        if (glm::length(glm::vec2(dir)) > 1e-6f) {
          float angle = std::atan2(dir.y, dir.x) * Mathf::Rad2Deg;
          // The angle as computed points the x axis along the path; a quarter turn back points the
          // y axis there.
          if (t.orientation == PathOrientation::Up) angle -= 90;
          if (t.property == TweenProperty::LocalPosition) transform->SetLocalEulerAngles({0, 0, angle});
          else transform->SetEulerAngles({0, 0, angle});
        }
      }
      break;
    }
    case TweenMotion::Sequence: return;
  }
  if (t.snapping && !exactStart) value = Snap(value);

  const glm::vec3 v3(value);
  switch (t.property) {
    case TweenProperty::Value: {
      if (!t.setter) return;
      // One bit per component: 3 components give 7. With a partial mask the rest is read back
      // through the getter on each write, so other code may drive those components meanwhile.
      const uint8_t full = static_cast<uint8_t>((1 << t.components) - 1);
      if ((t.mask & full) == full || !t.getter) t.setter(value);
      else t.setter(Merge(t.getter(), value, t.mask));
      break;
    }
    case TweenProperty::Position:
      transform->SetPosition(t.mask == 7 ? v3 : glm::vec3(Merge(glm::vec4(transform->Position(), 0), value, t.mask)));
      break;
    case TweenProperty::LocalPosition:
      transform->SetLocalPosition(
          t.mask == 7 ? v3 : glm::vec3(Merge(glm::vec4(transform->LocalPosition(), 0), value, t.mask)));
      break;
    case TweenProperty::LocalScale:
      transform->SetLocalScale(t.mask == 7 ? v3 : glm::vec3(Merge(glm::vec4(transform->LocalScale(), 0), value, t.mask)));
      break;
    case TweenProperty::Euler: transform->SetEulerAngles(v3); break;
    case TweenProperty::LocalEuler:
      if (exactStart) transform->SetLocalRotation(t.startRotation);
      else transform->SetLocalEulerAngles(v3);
      break;
    case TweenProperty::None: break;
  }
}

void TweenManager::DriveSequence(uint32_t index, float time) {
  TweenSlot& s = At(index);
  const uint32_t generation = s.generation;
  const float previous = s.sequenceTime;
  s.sequenceTime = time;
  // Items are fixed once the sequence plays: the vector does not move.
  for (size_t k = 0; k < s.items.size(); ++k) {
    SequenceItem& item = s.items[k];
    if (item.done || time < item.at - EPSILON) continue;
    TweenSlot& child = At(item.index);
    if (!child.inUse || child.dead || child.generation != item.generation) continue;
    if (child.hasTarget && !child.target) {
      MarkDead(child);
      continue;
    }
    const float full = FullDuration(child);
    const float from = Mathf::Clamp(previous - item.at, 0.0f, full);
    const float to = Mathf::Clamp(time - item.at, 0.0f, full);
    // Reaching the item's end finishes it outright, whatever the rounding of the steps.
    const float step = to >= full - EPSILON ? (full - from) + 1.0f : std::max(0.0f, to - from);
    Advance(item.index, step);
    if (s.generation != generation || s.dead) return;
    if (child.complete) item.done = true;
  }
}

// Puts items that were reached back to their beginning and writes their start values again,
// keeping the ones Startup read. Nested sequences are rewound in turn.
void TweenManager::Rewind(TweenSlot& t) {
  // Back to the start of the timeline, latest items first so earlier starts win.
  t.sequenceTime = 0;
  for (size_t k = t.items.size(); k-- > 0;) {
    SequenceItem& item = t.items[k];
    item.done = false;
    TweenSlot& child = At(item.index);
    if (!child.inUse || child.dead || child.generation != item.generation) continue;
    if (!child.delayDone && child.delayElapsed <= 0) continue;  // never reached
    if (child.loopType == LoopType::Incremental && child.motion == TweenMotion::To) {
      // Undoes the shift Advance made for each completed loop: after 2 loops with a change of 5,
      // start goes from 10 back to 0.
      child.start -= child.change * static_cast<float>(child.completedLoops);
      child.end = child.start + child.change;
    }
    child.delayElapsed = child.elapsed = 0;
    // Has to be 0 before the ApplyAt below, which takes a Yoyo tween's direction from it.
    child.completedLoops = 0;
    child.delayDone = child.complete = false;
    if (child.motion == TweenMotion::Sequence) Rewind(child);
    else if (child.startupDone) {
      ApplyAt(child, 0, false);
    }
  }
}

bool TweenManager::AddToSequence(uint32_t sequence, Tween handle, float at) {
  TweenSlot& s = At(sequence);
  if (s.playedOnce || s.delayElapsed > 0) {
    Log::Warning("Tween", "a sequence that has started cannot take more tweens");
    return false;
  }
  TweenSlot* child = handle.Slot();
  // Items are stored as indices into this manager's pool, so a tween of another manager could not
  // be found again.
  if (!child || handle.Manager() != this) {
    Log::Warning("Tween", "only a live tween can join a sequence");
    return false;
  }
  if (child == &s || child->parent != TweenSlot::NO_PARENT || child->playedOnce || child->delayElapsed > 0) {
    Log::Warning("Tween", "a tween already playing or in a sequence cannot join another sequence");
    return false;
  }
  if (child->loops < 0) {
    Log::Warning("Tween", "a tween looping for ever plays once inside a sequence");
    child->loops = 1;
  }
  child->parent = sequence;
  // A nested handle refuses Play, so a pause left on would keep IsPlaying false for good.
  child->paused = false;
  s.items.push_back({handle.m_Index, handle.m_Generation, at, false});
  s.lastInsert = at;
  // An insert within the timeline leaves the length alone: with duration 1, an item of 0.5 placed
  // at 0.2 keeps it at 1, and at 0.8 makes it 1.3. The item's length is read here once, so its
  // delay and loops must be set before it is added.
  s.duration = std::max(s.duration, at + FullDuration(*child));
  return true;
}

}  // namespace Engine
