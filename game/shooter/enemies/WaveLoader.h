#pragma once
// Reads a ship's waves from assets/waves/<Index>_<name>.json into wave templates. A file:
//   {
//     "Waves": [
//       {
//         "EnemyCount": 6,                    kills that end the wave
//         "Parts": [
//           {
//             "Position": [-9, 0],            where the content appears
//             "DelayBeforeLaunch": 0.5,       from the wave's start to the apparition effect
//             "DelayBeforeAppear": 1.5,       from the apparition effect to the spawn
//             "Enemies": [{"Kind": "Follower", "Count": 3, "Step": [0, 1.2]}]
//           }
//         ]
//       }
//     ]
//   }
// A part holds exactly one content entry of a kind WaveContentKinds knows ("Enemies", see
// EnemyGroup; "Hazard" and "Boss", see HazardContent and BossContent in game/content). The whole file is checked before any of it is used, and the first problem
// refuses it with the file, the wave and the part: a missing or unknown entry, a content
// kind, enemy kind or formation it cannot read, a position outside the arena, or a kill
// count the wave cannot reach (its parts produce fewer kills, and the run would stall).
// A ship has 1 to 15 waves; the sequencer never goes past the fifteenth.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/shooter/enemies/WaveContentKinds.h"
#include "game/shooter/player/SpaceShipData.h"

namespace Engine {
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace Vorlaine::Shooter {

struct WaveLoadSettings {
  WaveContentKinds kinds;
  ArenaBounds arena;
  // Gives a part's object its apparition effect, which plays for `appearDelay` seconds
  // until the content appears.
  std::function<Engine::Ref<Engine::ParticleSystem>(Engine::GameObject& part, float appearDelay)> apparition;
};

class WaveLoader {
 public:
  static constexpr const char* FOLDER = "waves";
  static constexpr size_t MAX_WAVES = 15;
  static constexpr size_t MAX_PARTS = 12;
  static constexpr float MAX_DELAY = 120;

  // $VORLAINE_ASSETS/waves, or assets/waves under the working folder.
  static std::filesystem::path DefaultFolder();

  // `source` names the text in errors.
  static std::vector<Engine::ObjectTemplate> Parse(std::string_view json, const std::string& source,
                                                   const WaveLoadSettings& settings);
  static std::vector<Engine::ObjectTemplate> LoadFile(const std::filesystem::path& file, const WaveLoadSettings& settings);
  // Fills every ship's Waves from the one file of the folder named after its index.
  static void LoadAll(std::vector<SpaceShipData>& ships, const WaveLoadSettings& settings,
                      const std::filesystem::path& folder = DefaultFolder());
};

}  // namespace Vorlaine::Shooter
