#pragma once
// Reads the ship records from assets/ships/*.json, one ship per file. The files are
// authored content: every entry of SpaceShipData is written out (the waves have files of
// their own, see WaveLoader), so a record never silently falls back to a
// default. Loading is all or nothing: the first problem stops it with an error naming the
// file, the entry and what is wrong, and the game does not start on half-read ships.
//
// Shape of a file (entries in any order; numbers within the ranges the game can play):
//   "Index": 0,                          whole number 0..5, each index in exactly one file
//   "BGM": "BGM_Vanilla",                AudioEvents names
//   "BulletType": "BULLET_DEFAULT",      one of the six player bullet pools
//   "Speed": 9,                          world units a second, 1..30
//   "ShootCooldown": 0.07,               seconds, 0.02..5
//   "First_Color": "#35E8FF",            "#RRGGBB" or "#RRGGBBAA"
//   "DashGradient": [["#35E8FF", 0], ["#35E8FF00", 1]],
//                                        1 to 8 stops of colour (with alpha) and time 0..1
//   "Visual": {"Shape": "Triangle", "Size": [0.9, 1.1]},
//                                        a vector shape: Shape is a ShapeKind name; Size,
//                                        Sides, InnerRatio, CornerRadius, Outline optional
//   "OverheatSkillName": "OverwhelmSkill_SuperNova",
//                                        one of OVERWHELM_SKILL_NAMES, resolved to the
//                                        skill's template by the content code
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DataFile.h"
#include "game/shooter/player/SpaceShipData.h"

namespace Vorlaine::Shooter {

// What() reads "<file>: <entry>: <problem>".
using SpaceShipDataError = Engine::DataError;

class SpaceShipDataLoader {
 public:
  static constexpr const char* FOLDER = "ships";

  // $VORLAINE_ASSETS/ships, or assets/ships under the working folder.
  static std::filesystem::path DefaultFolder();

  // Every *.json of the folder, one ship per index 0..5, ordered by index.
  static std::vector<SpaceShipData> LoadAll(const std::filesystem::path& folder = DefaultFolder());
  static SpaceShipData LoadFile(const std::filesystem::path& file);
  // `source` names the text in errors.
  static SpaceShipData Parse(std::string_view json, const std::string& source);
};

}  // namespace Vorlaine::Shooter
