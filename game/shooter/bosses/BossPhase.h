#pragma once
// The phases a boss goes through as it loses life. The bosses use PHASE_1 to PHASE_3 and
// DEATH only.
#include <cstdint>

namespace Vorlaine::Shooter {

enum class BossPhase : int32_t {
  PHASE_1 = 0,
  PHASE_2 = 1,
  PHASE_3 = 2,
  PHASE_4 = 3,
  PHASE_5 = 4,
  PHASE_6 = 5,
  PHASE_7 = 6,
  DEATH = 7,
};

}  // namespace Vorlaine::Shooter
