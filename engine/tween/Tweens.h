#pragma once
// Starting tweens. Transforms have shortcuts; anything else (renderer colours, canvas-group
// alpha, camera sizes, plain floats) goes through a getter and a setter:
//   DOMove(transform, {0, 0, 0}, 0.2f).SetEase(Ease::OutBack);
//   Tweens::To(*this, [this] { return m_Speed; }, [this](float v) { m_Speed = v; }, -3, 0.1f);
//   DOFade(group, 1, 0.2f).SetDelay(1);                  any object with Alpha() / SetAlpha()
//   DOColor(sprite, palette.SecondColor, 0.3f);         any object with GetColor() / SetColor()
// A tween with a target ends silently once the target is destroyed, so a setter may use
// the target freely. Without a target (Tweens::To with no object) the setter must stay valid.
// Tweens run in game time with easing OutQuad unless told otherwise.
#include <concepts>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <type_traits>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

// --- Transforms -------------------------------------------------------------------------
Tween DOMove(Transform& target, const glm::vec3& to, float duration, bool snapping = false);
Tween DOMove(Transform& target, const glm::vec2& to, float duration, bool snapping = false);
Tween DOMoveX(Transform& target, float to, float duration, bool snapping = false);
Tween DOMoveY(Transform& target, float to, float duration, bool snapping = false);
Tween DOMoveZ(Transform& target, float to, float duration, bool snapping = false);
Tween DOLocalMove(Transform& target, const glm::vec3& to, float duration, bool snapping = false);
Tween DOLocalMoveX(Transform& target, float to, float duration, bool snapping = false);
Tween DOLocalMoveY(Transform& target, float to, float duration, bool snapping = false);
Tween DOLocalMoveZ(Transform& target, float to, float duration, bool snapping = false);
Tween DOScale(Transform& target, const glm::vec3& to, float duration);
Tween DOScale(Transform& target, float to, float duration);  // all three axes
Tween DOScaleX(Transform& target, float to, float duration);
Tween DOScaleY(Transform& target, float to, float duration);
Tween DOScaleZ(Transform& target, float to, float duration);
// Euler angles in degrees.
Tween DORotate(Transform& target, const glm::vec3& to, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& target, const glm::vec3& to, float duration, RotateMode mode = RotateMode::Fast);

// Punches swing the local value by `punch` and back, `vibrato` swings a second, each
// smaller than the last; `elasticity` (0..1) is how far the back swings go past the start.
// They end exactly on the value they started from.
Tween DOPunchPosition(Transform& target, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1, bool snapping = false);
Tween DOPunchScale(Transform& target, const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1);
Tween DOPunchRotation(Transform& target, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1);

// Shakes jitter the local value in random directions, `vibrato` times a second;
// `randomness` (0..180 degrees) is how far each new direction strays from the opposite of
// the last; with `fadeOut` the jitter dies down. A float strength shakes position and
// scale in the XY plane and rotation about Z (this is a 2D game); a vector strength gives
// each axis its own reach. They end exactly on the value they started from.
Tween DOShakePosition(Transform& target, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform& target, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween DOShakeScale(Transform& target, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                   bool fadeOut = true);
Tween DOShakeScale(Transform& target, float duration, const glm::vec3& strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(Transform& target, float duration, float strength = 90, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeRotation(Transform& target, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);

// Moves through `waypoints` (from the current position) at constant speed. `resolution`
// is the number of samples per segment used to measure curved paths.
Tween DOPath(Transform& target, std::span<const glm::vec3> waypoints, float duration,
             PathType type = PathType::Linear, int resolution = 10,
             PathOrientation orientation = PathOrientation::None);
Tween DOLocalPath(Transform& target, std::span<const glm::vec3> waypoints, float duration,
                  PathType type = PathType::Linear, int resolution = 10,
                  PathOrientation orientation = PathOrientation::None);

// Kills the tweens of `target`; with `complete` they jump to their ends and call back.
int DOKill(const Object& target, bool complete = false);
inline int DOComplete(const Object& target) { return DOKill(target, true); }

// --- Anything, through a getter and a setter --------------------------------------------
namespace Tweens {
namespace Detail {

template <class V>
constexpr int Components() {
  if constexpr (std::is_same_v<V, float>) return 1;
  else if constexpr (std::is_same_v<V, glm::vec2>) return 2;
  else if constexpr (std::is_same_v<V, glm::vec3>) return 3;
  else return 4;
}
template <class V>
glm::vec4 Pack(const V& v) {
  if constexpr (std::is_same_v<V, float>) return {v, 0, 0, 0};
  else if constexpr (std::is_same_v<V, glm::vec2>) return {v, 0, 0};
  else if constexpr (std::is_same_v<V, glm::vec3>) return {v, 0};
  else if constexpr (std::is_same_v<V, Color>) return v.ToVec4();
  else return v;
}
template <class V>
V Unpack(const glm::vec4& v) {
  if constexpr (std::is_same_v<V, float>) return v.x;
  else if constexpr (std::is_same_v<V, glm::vec2>) return {v.x, v.y};
  else if constexpr (std::is_same_v<V, glm::vec3>) return {v.x, v.y, v.z};
  else if constexpr (std::is_same_v<V, Color>) return {v.x, v.y, v.z, v.w};
  else return v;
}

Tween Create(Object* target, TweenGetter getter, TweenSetter setter, int components, uint8_t mask,
             const glm::vec4& end, float duration);

template <class V, class G, class S>
Tween Make(Object* target, G&& getter, S&& setter, const glm::vec4& end, uint8_t mask, float duration) {
  TweenGetter get = [g = std::forward<G>(getter)]() mutable { return Pack<V>(static_cast<V>(g())); };
  TweenSetter set = [s = std::forward<S>(setter)](const glm::vec4& v) mutable { s(Unpack<V>(v)); };
  return Create(target, std::move(get), std::move(set), Components<V>(), mask, end, duration);
}

template <class V>
constexpr uint8_t FullMask() {
  return static_cast<uint8_t>((1 << Components<V>()) - 1);
}

}  // namespace Detail

// Tweens a float, 2D or 3D vector or colour from what `getter` returns when the tween
// starts to `end`, writing through `setter`.
template <class G, class S, class V>
  requires(std::same_as<V, float> || std::same_as<V, glm::vec2> || std::same_as<V, glm::vec3> ||
           std::same_as<V, Color>)
Tween To(G&& getter, S&& setter, const V& end, float duration) {
  return Detail::Make<V>(nullptr, std::forward<G>(getter), std::forward<S>(setter), Detail::Pack(end),
                         Detail::FullMask<V>(), duration);
}
template <class G, class S, class V>
  requires(std::same_as<V, float> || std::same_as<V, glm::vec2> || std::same_as<V, glm::vec3> ||
           std::same_as<V, Color>)
Tween To(Object& target, G&& getter, S&& setter, const V& end, float duration) {
  return Detail::Make<V>(&target, std::forward<G>(getter), std::forward<S>(setter), Detail::Pack(end),
                         Detail::FullMask<V>(), duration);
}
// Integer and double literals for float tweens.
template <class G, class S>
Tween To(G&& getter, S&& setter, double end, float duration) {
  return To(std::forward<G>(getter), std::forward<S>(setter), static_cast<float>(end), duration);
}
template <class G, class S>
Tween To(Object& target, G&& getter, S&& setter, double end, float duration) {
  return To(target, std::forward<G>(getter), std::forward<S>(setter), static_cast<float>(end), duration);
}

// An empty sequence to fill.
Sequence Sequence();

}  // namespace Tweens

// Colour of `target` through its getter and setter (both of Color).
template <class G, class S>
Tween DOColor(Object& target, G&& getter, S&& setter, const Color& end, float duration) {
  return Tweens::Detail::Make<Color>(&target, std::forward<G>(getter), std::forward<S>(setter), end.ToVec4(), 0xf,
                                     duration);
}
// Alpha of `target`: the getter returns a Color (only its alpha moves; the rest is read
// back each time) or a float.
template <class G, class S>
Tween DOFade(Object& target, G&& getter, S&& setter, float endAlpha, float duration) {
  using R = std::decay_t<std::invoke_result_t<G&>>;
  if constexpr (std::is_same_v<R, Color>)
    return Tweens::Detail::Make<Color>(&target, std::forward<G>(getter), std::forward<S>(setter),
                                       glm::vec4(0, 0, 0, endAlpha), 0x8, duration);
  else
    return Tweens::Detail::Make<float>(&target, std::forward<G>(getter), std::forward<S>(setter),
                                       glm::vec4(endAlpha, 0, 0, 0), 0x1, duration);
}

// Shortcuts for objects with `GetColor()` / `SetColor(Color)` (sprite renderers, UI
// graphics) or `Alpha()` / `SetAlpha(float)` (canvas groups, UI graphics).
template <class T>
concept ColorTarget = std::derived_from<T, Object> && requires(T& t, const Color& c) {
  { t.GetColor() } -> std::convertible_to<Color>;
  t.SetColor(c);
};
template <class T>
concept AlphaTarget = std::derived_from<T, Object> && requires(T& t, float a) {
  { t.Alpha() } -> std::convertible_to<float>;
  t.SetAlpha(a);
};

template <ColorTarget T>
Tween DOColor(T& target, const Color& end, float duration) {
  return DOColor(target, [&target] { return Color(target.GetColor()); },
                 [&target](const Color& c) { target.SetColor(c); }, end, duration);
}
template <class T>
  requires(ColorTarget<T> || AlphaTarget<T>)
Tween DOFade(T& target, float endAlpha, float duration) {
  if constexpr (AlphaTarget<T>)
    return DOFade(target, [&target] { return static_cast<float>(target.Alpha()); },
                  [&target](float a) { target.SetAlpha(a); }, endAlpha, duration);
  else
    return DOFade(target, [&target] { return Color(target.GetColor()); },
                  [&target](const Color& c) { target.SetColor(c); }, endAlpha, duration);
}

}  // namespace Engine
