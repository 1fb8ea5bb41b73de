/*
 * Maps the elapsed fraction of a tween to an eased fraction, with one closed formula per ease
 * chosen in a switch. Evaluate settles both ends before the switch, so the formulas only see
 * fractions strictly between 0 and 1. Apart from InOutSine, the InOut cases double the fraction
 * and join two half-height pieces at 0.5. The bounce and elastic cases share the helpers OutBounce
 * and ElasticShape. Nothing here keeps state, so calls may come in any order.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace Engine::Eases {
namespace {

constexpr float PI = 3.14159265358979323846f;
constexpr float HALF_PI = PI * 0.5f;
constexpr float TWO_PI = PI * 2.0f;

// Four parabolas of the same steepness. As 2.75 squared is 7.5625, the first reaches 1 at t = 1 /
// 2.75, and each later one dips to its own low point and meets its neighbour at 1. In the middle
// of the second piece, t = 1.5 / 2.75, the result is 0.75.
float OutBounce(float t) {
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

// Elastic phase shift: an amplitude below 1 cannot reach the end, so it is raised to 1.
void ElasticShape(float& amplitude, float period, float& shift) {
  if (amplitude < 1) {
    amplitude = 1;
    shift = period / 4;
  } else {
    // Picks the shift that makes amplitude * sin(-shift * TWO_PI / period) equal -1, which lets
    // the elastic curves meet 0 or 1 where they are undamped. asin needs an argument of at most 1,
    // hence the branch above; at amplitude 1 both branches give period / 4.
    shift = period / TWO_PI * std::asin(1 / amplitude);
  }
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float amplitude, float period) {
  // Written as a negation so that NaN also gives 0. Without these two exits InExpo would start at
  // 2^-10, about 0.001, instead of 0.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  const float s = overshoot;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * HALF_PI);
    case Ease::OutSine: return std::sin(t * HALF_PI);
    case Ease::InOutSine: return -0.5f * (std::cos(PI * t) - 1);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    case Ease::InOutQuad:
      t *= 2;
      if (t < 1) return 0.5f * t * t;
      t -= 1;
      return -0.5f * (t * (t - 2) - 1);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: t -= 1; return t * t * t + 1;
    case Ease::InOutCubic:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t;
      t -= 2;
      return 0.5f * (t * t * t + 2);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: t -= 1; return -(t * t * t * t - 1);
    case Ease::InOutQuart:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t * t;
      t -= 2;
      return -0.5f * (t * t * t * t - 2);
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: t -= 1; return t * t * t * t * t + 1;
    case Ease::InOutQuint:
      t *= 2;
      if (t < 1) return 0.5f * t * t * t * t * t;
      t -= 2;
      return 0.5f * (t * t * t * t * t + 2);
    case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      t *= 2;
      if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
      return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
    case Ease::InCirc: return -(std::sqrt(1 - t * t) - 1);
    case Ease::OutCirc: t -= 1; return std::sqrt(1 - t * t);
    case Ease::InOutCirc:
      t *= 2;
      if (t < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
      t -= 2;
      return 0.5f * (std::sqrt(1 - t * t) + 1);
    case Ease::InElastic: {
      const float p = period > 0 ? period : 0.3f;
      float shift;
      ElasticShape(amplitude, p, shift);
      t -= 1;
      return -(amplitude * std::pow(2.0f, 10 * t) * std::sin((t - shift) * TWO_PI / p));
    }
    case Ease::OutElastic: {
      const float p = period > 0 ? period : 0.3f;
      float shift;
      ElasticShape(amplitude, p, shift);
      return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - shift) * TWO_PI / p) + 1;
    }
    case Ease::InOutElastic: {
      const float p = period > 0 ? period : 0.45f;
      float shift;
      ElasticShape(amplitude, p, shift);
      t = t * 2 - 1;
      if (t < 0) return -0.5f * (amplitude * std::pow(2.0f, 10 * t) * std::sin((t - shift) * TWO_PI / p));
      return amplitude * std::pow(2.0f, -10 * t) * std::sin((t - shift) * TWO_PI / p) * 0.5f + 1;
    }
    // Negative while t is below s / (s + 1): with s = 1.70158 and t = 0.5 it gives about -0.088,
    // the pull back before the move.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: t -= 1; return t * t * ((s + 1) * t + s) + 1;
    case Ease::InOutBack: {
      const float k = s * 1.525f;
      t *= 2;
      if (t < 1) return 0.5f * (t * t * ((k + 1) * t - k));
      t -= 2;
      return 0.5f * (t * t * ((k + 1) * t + k) + 2);
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      if (t < 0.5f) return 0.5f * (1 - OutBounce(1 - t * 2));
      return 0.5f * OutBounce(t * 2 - 1) + 0.5f;
  }
  // Reached only by a value outside the enumeration, which then eases linearly.
  return t;
}

const char* Name(Ease ease) {
  // Indexed by the enum's value, so the order must match the declaration of Ease exactly.
  static constexpr const char* NAMES[] = {
      "Linear",    "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",     "InOutQuad",
      "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",  "InOutQuart",  "InQuint",
      "OutQuint",  "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",      "OutCirc",
      "InOutCirc", "InElastic",  "OutElastic",   "InOutElastic", "InBack",  "OutBack",     "InOutBack",
      "InBounce",  "OutBounce",  "InOutBounce"};
  const auto i = static_cast<size_t>(ease);
  return i < sizeof(NAMES) / sizeof(NAMES[0]) ? NAMES[i] : "?";
}

}  // namespace Engine::Eases
