/*
 * Turns calls such as "move this there in 0.3 s" into filled tween slots. Each starting function
 * takes a slot from the active scene's manager, writes what to change, how and towards what, and
 * returns the handle that Create filled in. Nothing is moved or read from the target here: start
 * values are picked up when the tween begins, so offsets and ends are stored without them. Plain
 * moves and scales, punches, shakes and paths each go through one shared helper, and the public
 * functions mostly choose a property, a component mask and fixed arguments for it.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"

namespace Engine {
namespace {

// Shared by the moves and scales. `end` holds all three axes, but only those whose bit is set in
// `mask` count (0x1 for x, 0x2 for y, 0x4 for z), so callers put zeros in the rest.
Tween TransformTween(Transform& target, TweenProperty property, const glm::vec3& end, uint8_t mask, float duration,
                     bool snapping = false) {
  Tween handle;
  TweenSlot& t = TweenManager::Current().Create(&target, duration, handle);
  t.property = property;
  t.end = glm::vec4(end, 0);
  t.mask = mask;
  t.snapping = snapping;
  return handle;
}

// Segment end times for `count` segments: equal, or growing (i + 1) so the swings slow
// down as they fade; scaled to sum to `duration`.
void SegmentTimes(std::vector<float>& marks, int count, float duration, bool growing) {
  marks.clear();
  float sum = 0;
  for (int i = 0; i < count; ++i) sum += growing ? static_cast<float>(i + 1) : 1.0f;
  float at = 0;
  for (int i = 0; i < count; ++i) {
    at += (growing ? static_cast<float>(i + 1) : 1.0f) / sum * duration;
    marks.push_back(at);
  }
  // The running sum can miss `duration` by a rounding error; the last segment has to end exactly
  // with the tween.
  marks.back() = duration;
}

// Shortens `v` to `maxLength`, keeping its direction; shorter vectors pass unchanged. The test for
// a positive length keeps a zero vector from being divided by zero.
glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength) {
  const float length = glm::length(v);
  return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

// Fills one offset from the start for each time mark, so `points` and `marks` end up equally long.
// With vibrato 10, duration 0.5, a punch of length 1 and elasticity 0.5, the five offsets measure
// 1, -0.4, 0.6, -0.2 and 0 along the punch.
Tween Punch(Transform& target, TweenProperty property, const glm::vec3& punch, float duration, int vibrato,
            float elasticity, bool snapping) {
  Tween handle;
  TweenSlot& t = TweenManager::Current().Create(&target, duration, handle);
  t.property = property;
  t.motion = TweenMotion::Waypoints;
  t.mask = 0x7;
  t.snapping = snapping;
  elasticity = Mathf::Clamp01(elasticity);
  float strength = glm::length(punch);
  // The product is truncated, and at least two segments are kept so that even a very short punch
  // goes out and comes back: 10 a second over 0.1 s gives 1, raised to 2.
  const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  const float decay = strength / static_cast<float>(count);
  SegmentTimes(t.marks, count, t.duration, true);
  // Out, back past the start, out again, each swing weaker; the last lands on the start.
  for (int i = 0; i < count - 1; ++i) {
    // Points are appended without clearing first, unlike the marks, so this relies on Create
    // handing over a slot with none.
    if (i == 0) t.points.push_back(punch);
    else if (i % 2 == 1) t.points.push_back(-ClampMagnitude(punch, strength * elasticity));
    else t.points.push_back(ClampMagnitude(punch, strength));
    strength -= decay;
  }
  t.points.push_back(glm::vec3(0));
  return handle;
}

// `planar`: a float strength; around Z for rotations, in XY otherwise.
Tween Shake(Transform& target, TweenProperty property, float duration, const glm::vec3& strength, bool planar,
            int vibrato, float randomness, bool snapping, bool fadeOut) {
  Tween handle;
  TweenSlot& t = TweenManager::Current().Create(&target, duration, handle);
  t.property = property;
  t.motion = TweenMotion::Waypoints;
  t.mask = 0x7;
  t.snapping = snapping;
  // At 0 every swing reverses along the same line; at 180 the next direction can be any on the
  // circle.
  randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
  const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  // Segments lengthen only when the shake fades; otherwise they take equal time, which keeps the
  // jitter even.
  SegmentTimes(t.marks, count, t.duration, fadeOut);
  // Each new direction heads back roughly opposite the last one, strayed by `randomness`.
  float angle = Random::Range(0.0f, 360.0f);
  for (int i = 0; i < count - 1; ++i) {
    // From 90 degrees with a randomness of 30, the next angle falls between -120 and -60. The
    // angle is never wrapped, as sine and cosine repeat anyway.
    if (i > 0) angle = angle - 180 + Random::Range(-randomness, randomness);
    // With five segments the factors are 1, 0.8, 0.6 and 0.4; the zero offset added after the loop
    // finishes the fade.
    const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
    const float c = std::cos(angle * Mathf::Deg2Rad), s = std::sin(angle * Mathf::Deg2Rad);
    glm::vec3 offset;
    // Only z turns, by the cosine alone, so the swing's sign and size both come from the
    // direction's x part.
    if (planar && property == TweenProperty::LocalEuler) offset = {0, 0, c * strength.x};
    else if (planar) offset = {c * strength.x, s * strength.x, 0};
    else {
      // Depth gets its own phase so a 3D strength does not move on a flat line.
      const float depth = strength.z != 0 ? std::cos((angle + 90) * Mathf::Deg2Rad) : 0.0f;
      offset = {c * strength.x, s * strength.y, depth * strength.z};
    }
    t.points.push_back(offset * fade);
  }
  t.points.push_back(glm::vec3(0));
  return handle;
}

// Stores the waypoints only. `marks` stays unfilled here, because the lengths along the path
// depend on the start point, which isn't known yet.
Tween Path(Transform& target, TweenProperty property, std::span<const glm::vec3> waypoints, float duration,
           PathType type, int resolution, PathOrientation orientation) {
  Tween handle;
  TweenSlot& t = TweenManager::Current().Create(&target, duration, handle);
  t.property = property;
  t.motion = TweenMotion::Path;
  t.mask = 0x7;
  t.pathType = type;
  // At least one sample per segment, so a zero or negative argument still lets a curve be
  // measured.
  t.resolution = std::max(1, resolution);
  t.orientation = orientation;
  // Room for the start point, added when the tween starts.
  t.points.reserve(waypoints.size() + 1);
  // Copies the waypoints, so the caller's span need not outlive this call. Reserving first means
  // this copy and the later start point fit in one allocation.
  t.points.assign(waypoints.begin(), waypoints.end());
  return handle;
}

}  // namespace

Tween DOMove(Transform& target, const glm::vec3& to, float duration, bool snapping) {
  return TransformTween(target, TweenProperty::Position, to, 0x7, duration, snapping);
}
// The mask leaves out z, so the target keeps its depth; the zero put there is never a destination.
Tween DOMove(Transform& target, const glm::vec2& to, float duration, bool snapping) {
  return TransformTween(target, TweenProperty::Position, glm::vec3(to, 0), 0x3, duration, snapping);
}
Tween DOMoveX(Transform& target, float to, float duration, bool snapping) {
  return TransformTween(target, TweenProperty::Position, {to, 0, 0}, 0x1, duration, snapping);
}
Tween DOMoveY(Transform& target, float to, float duration, bool snapping) {
  return TransformTween(target, TweenProperty::Position, {0, to, 0}, 0x2, duration, snapping);
}
Tween DOMoveZ(Transform& target, float to, float duration, bool snapping) {
  return TransformTween(target, TweenProperty::Position, {0, 0, to}, 0x4, duration, snapping);
}
Tween DOLocalMove(Transform& target, const glm::vec3& to, float duration, bool snapping) {
  return TransformTween(target, TweenProperty::LocalPosition, to, 0x7, duration, snapping);
}
Tween DOLocalMoveX(Transform& target, float to, float duration, bool snapping) {
  return TransformTween(target, TweenProperty::LocalPosition, {to, 0, 0}, 0x1, duration, snapping);
}
Tween DOLocalMoveY(Transform& target, float to, float duration, bool snapping) {
  return TransformTween(target, TweenProperty::LocalPosition, {0, to, 0}, 0x2, duration, snapping);
}
Tween DOLocalMoveZ(Transform& target, float to, float duration, bool snapping) {
  return TransformTween(target, TweenProperty::LocalPosition, {0, 0, to}, 0x4, duration, snapping);
}
Tween DOScale(Transform& target, const glm::vec3& to, float duration) {
  return TransformTween(target, TweenProperty::LocalScale, to, 0x7, duration);
}
// Spreads the one value over the three axes, so a target with uneven scale ends up uniform.
Tween DOScale(Transform& target, float to, float duration) {
  return TransformTween(target, TweenProperty::LocalScale, glm::vec3(to), 0x7, duration);
}
Tween DOScaleX(Transform& target, float to, float duration) {
  return TransformTween(target, TweenProperty::LocalScale, {to, 0, 0}, 0x1, duration);
}
Tween DOScaleY(Transform& target, float to, float duration) {
  return TransformTween(target, TweenProperty::LocalScale, {0, to, 0}, 0x2, duration);
}
Tween DOScaleZ(Transform& target, float to, float duration) {
  return TransformTween(target, TweenProperty::LocalScale, {0, 0, to}, 0x4, duration);
}

// Fills the slot directly because the rotation mode must be stored too. The turn itself depends on
// the angles at the start: from 350 to 10 degrees, Fast turns by 20 forwards, while FastBeyond360
// goes 340 back.
Tween DORotate(Transform& target, const glm::vec3& to, float duration, RotateMode mode) {
  Tween handle;
  TweenSlot& t = TweenManager::Current().Create(&target, duration, handle);
  t.property = TweenProperty::Euler;
  t.end = glm::vec4(to, 0);
  t.mask = 0x7;
  t.rotateMode = mode;
  return handle;
}
Tween DOLocalRotate(Transform& target, const glm::vec3& to, float duration, RotateMode mode) {
  Tween handle;
  TweenSlot& t = TweenManager::Current().Create(&target, duration, handle);
  t.property = TweenProperty::LocalEuler;
  t.end = glm::vec4(to, 0);
  t.mask = 0x7;
  t.rotateMode = mode;
  return handle;
}

// Punches and shakes work on local values, so the offsets add to the target's place under its
// parent.
Tween DOPunchPosition(Transform& target, const glm::vec3& punch, float duration, int vibrato, float elasticity,
                      bool snapping) {
  return Punch(target, TweenProperty::LocalPosition, punch, duration, vibrato, elasticity, snapping);
}
Tween DOPunchScale(Transform& target, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  return Punch(target, TweenProperty::LocalScale, punch, duration, vibrato, elasticity, false);
}
Tween DOPunchRotation(Transform& target, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
  return Punch(target, TweenProperty::LocalEuler, punch, duration, vibrato, elasticity, false);
}

// The strength is copied to all three axes to fit the shared signature, but the planar case reads
// just x and leaves z at zero.
Tween DOShakePosition(Transform& target, float duration, float strength, int vibrato, float randomness, bool snapping,
                      bool fadeOut) {
  return Shake(target, TweenProperty::LocalPosition, duration, glm::vec3(strength), true, vibrato, randomness, snapping,
               fadeOut);
}
Tween DOShakePosition(Transform& target, float duration, const glm::vec3& strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut) {
  return Shake(target, TweenProperty::LocalPosition, duration, strength, false, vibrato, randomness, snapping, fadeOut);
}
Tween DOShakeScale(Transform& target, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(target, TweenProperty::LocalScale, duration, glm::vec3(strength), true, vibrato, randomness, false,
               fadeOut);
}
Tween DOShakeScale(Transform& target, float duration, const glm::vec3& strength, int vibrato, float randomness,
                   bool fadeOut) {
  return Shake(target, TweenProperty::LocalScale, duration, strength, false, vibrato, randomness, false, fadeOut);
}
// LocalEuler together with the planar flag selects the turn about Z; the vector overload below
// passes false and so turns about every axis with a nonzero strength.
Tween DOShakeRotation(Transform& target, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
  return Shake(target, TweenProperty::LocalEuler, duration, glm::vec3(strength), true, vibrato, randomness, false,
               fadeOut);
}
Tween DOShakeRotation(Transform& target, float duration, const glm::vec3& strength, int vibrato, float randomness,
                      bool fadeOut) {
  return Shake(target, TweenProperty::LocalEuler, duration, strength, false, vibrato, randomness, false, fadeOut);
}

Tween DOPath(Transform& target, std::span<const glm::vec3> waypoints, float duration, PathType type, int resolution,
             PathOrientation orientation) {
  return Path(target, TweenProperty::Position, waypoints, duration, type, resolution, orientation);
}
Tween DOLocalPath(Transform& target, std::span<const glm::vec3> waypoints, float duration, PathType type,
                  int resolution, PathOrientation orientation) {
  return Path(target, TweenProperty::LocalPosition, waypoints, duration, type, resolution, orientation);
}

// Looks the manager up with Find rather than Current, so killing in a scene that has never tweened
// doesn't add one; the count is then 0.
int DOKill(const Object& target, bool complete) {
  TweenManager* m = TweenManager::Find();
  return m ? m->Kill(target, complete) : 0;
}

namespace Tweens {

// The untyped end of the templates in the header: values arrive packed in a vec4. `target` may be
// null, for tweens bound to no object. `components` tells how wide the value is and `mask` which
// parts move, and they can differ: fading a Color passes 4 components but the mask 0x8, for alpha
// alone. The getter is stored, not called.
Tween Detail::Create(Object* target, TweenGetter getter, TweenSetter setter, int components, uint8_t mask,
                     const glm::vec4& end, float duration) {
  Tween handle;
  TweenSlot& t = TweenManager::Current().Create(target, duration, handle);
  t.property = TweenProperty::Value;
  t.getter = std::move(getter);
  t.setter = std::move(setter);
  t.components = static_cast<uint8_t>(components);
  t.mask = mask;
  t.end = end;
  return handle;
}

// The return type is qualified because inside this namespace the plain name means this function,
// which hides the class.
Engine::Sequence Sequence() {
  Tween handle;
  // It has no target and a length of zero, as there are no items yet.
  TweenSlot& t = TweenManager::Current().Create(nullptr, 0, handle);
  t.motion = TweenMotion::Sequence;
  // Replaces the default OutQuad, which would bend the timeline and play early items too fast and
  // late ones too slowly.
  t.ease = Ease::Linear;
  return Engine::Sequence(handle);
}

}  // namespace Tweens
}  // namespace Engine
