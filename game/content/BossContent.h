#pragma once
// The "Boss" content of a wave part: a boss by name, spawned at the part's position.
//   "Boss": "Knight"
// A boss counts one kill, and the boss of a ship's fifteenth wave ends the run when it dies.
// Refused, with the place of the entry: a name that is not a boss built here, a position
// the boss may not stand at.
#include "game/shooter/enemies/WaveContentKinds.h"

namespace Vorlaine::Content {

class BossContent {
 public:
  static constexpr const char* ENTRY = "Boss";

  static void AddTo(Shooter::WaveContentKinds& kinds);
  static Shooter::WaveContent Read(Shooter::WaveEntry& entry, const Shooter::WaveContentPlace& place);
};

}  // namespace Vorlaine::Content
