#pragma once
// Easing curves: the classic Robert Penner set over normalised time. Every ease starts at
// exactly 0 and ends at exactly 1, so a finished tween lands on its end value.
#include <cstdint>

namespace Engine {

enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

namespace Eases {

inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;
inline constexpr float DEFAULT_AMPLITUDE = 1.0f;
inline constexpr float DEFAULT_PERIOD = 0.0f;  // 0: the formula's own (0.3, or 0.45 for InOut)

// `t` is the elapsed fraction; outside 0..1 it is clamped. `overshoot` shapes the Back
// eases, `amplitude` and `period` the Elastic ones.
float Evaluate(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT, float amplitude = DEFAULT_AMPLITUDE,
               float period = DEFAULT_PERIOD);

// The value's name ("OutBack"), for logs; "?" for a value outside the enumeration.
const char* Name(Ease ease);

}  // namespace Eases
}  // namespace Engine
