/*
 * Stores keys sorted by time and interpolates between neighbours. The constructor and the factory
 * functions add keys through AddKey, which keeps the times unique and ascending; Evaluate relies
 * on that order for its binary search and its division.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  // Of several keys at one time the first is kept, as AddKey refuses the rest.
  for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero, so a single key with the first value stands for the curve.
  if (t0 == t1) return AnimationCurve{Keyframe{t0, v0, 0, 0}};
  const float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve{Keyframe{t0, v0, slope, slope}, Keyframe{t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve{Keyframe{t0, v0, 0, 0}};
  return AnimationCurve{Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) { return EaseInOut(t0, value, t1, value); }

float AnimationCurve::Evaluate(float time) const {
  if (m_Keys.empty()) return 0.0f;
  if (!(time > m_Keys.front().time)) return m_Keys.front().value;  // NaN lands here too
  if (time >= m_Keys.back().time) return m_Keys.back().value;
  // Finds the first key later than time. The two checks above guarantee a key on each side, and
  // unique times make dt positive.
  const auto next = std::upper_bound(m_Keys.begin(), m_Keys.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k0 = *(next - 1);
  const Keyframe& k1 = *next;
  const float dt = k1.time - k0.time;
  // Tangents are slopes per unit time; the unit segment needs them scaled by its length.
  const float m0 = k0.outTangent * dt;
  const float m1 = k1.inTangent * dt;
  // A non-finite tangent makes a step: k0's value holds until k1's time is reached.
  if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
  const float t = (time - k0.time) / dt;
  const float t2 = t * t, t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1;
  const float h10 = t3 - 2 * t2 + t;
  const float h01 = -2 * t3 + 3 * t2;
  const float h11 = t3 - t2;
  // For flat keys (0, 0) and (2, 10) at time 0.5, t is 0.25, h01 is 0.15625 and the result is
  // 1.5625.
  return h00 * k0.value + h10 * m0 + h01 * k1.value + h11 * m1;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  const auto at = std::lower_bound(m_Keys.begin(), m_Keys.end(), key.time,
                                   [](const Keyframe& k, float t) { return k.time < t; });
  if (at != m_Keys.end() && at->time == key.time) return -1;
  // Inserting shifts later keys up by one, so indices returned earlier may no longer match.
  const auto inserted = m_Keys.insert(at, key);
  return static_cast<int>(inserted - m_Keys.begin());
}

void AnimationCurve::RemoveKey(std::size_t index) {
  if (index >= m_Keys.size()) {
    throw std::out_of_range("[AnimationCurve] index " + std::to_string(index) + " out of range, " +
                            std::to_string(m_Keys.size()) + " keys");
  }
  m_Keys.erase(m_Keys.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace Engine
