#pragma once
// The "Hazard" content of a wave part: one hazard, read from a wave file and laid out
// around the part's position.
//   "Hazard": {"Kind": "Laser", "Direction": "HORIZONTAL", "Speed": 2.5, "Lifetime": 16}
//       a fence across the whole arena, from wall to wall, that slides along x
//       (HORIZONTAL) or y (VERTICAL) at Speed (its sign gives the way) for Lifetime seconds
//   "Hazard": {"Kind": "Asteroids", "From": "Right", "Speeds": [24, 28, 22], "Width": 4}
//       a band across the whole arena through the part's position, Width wide (6.9 by
//       default), crossed by one asteroid per speed coming from Right, Left, Top or Bottom
//   "Hazard": {"Kind": "Discs", "Count": 3, "Radius": 2.5, "Spin": 45, "Lifetime": 14}
//       Count discs on a circle of Radius (0 by default, for one disc) around the part,
//       turning Spin degrees a second (0 by default), for Lifetime seconds
// Refused, with the place of the entry: an unknown kind or side, a value out of its range,
// several discs closer than a disc's width, a band or an orbit that does not fit the arena.
// Hazards count no kill.
#include "game/shooter/enemies/WaveContentKinds.h"

namespace Vorlaine::Content {

class HazardContent {
 public:
  static constexpr const char* ENTRY = "Hazard";
  static constexpr size_t MAX_ASTEROIDS = 12;
  static constexpr int MAX_DISCS = 8;

  static void AddTo(Shooter::WaveContentKinds& kinds);
  static Shooter::WaveContent Read(Shooter::WaveEntry& entry, const Shooter::WaveContentPlace& place);
};

}  // namespace Vorlaine::Content
