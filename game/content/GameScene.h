#pragma once
// Assembles the game's one scene: the engine systems, the scene-wide managers in the start
// order the game relies on, the input rig, the camera rig, the ship and its pools.
#include <memory>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/input/InputActionAsset.h"
#include "game/core/TutorialLayout.h"
#include "game/localization/TextTable.h"
#include "game/shooter/player/SpaceShipData.h"
#include "game/shooter/progression/ProgressionTexts.h"
#include "game/shooter/skills/BaseSkillData.h"

namespace Engine {
class Scene;
}

namespace Vorlaine::Content {

// The authored records the scene hands out; they outlive the scene.
struct GameContent {
  std::vector<Shooter::SpaceShipData> ships;
  std::vector<Shooter::Skills::BaseSkillData> skills;
  std::unique_ptr<Engine::InputActionAsset> controls;  // handed to the player's input
  Localization::TextTable texts;
  Shooter::TextTable progressionTexts;  // of the progression screens
  Core::TutorialLayout tutorial;
};

// Reads the ship, wave, skill, controls, text and tutorial files; throws with a message naming the file
// and entry.
GameContent LoadGameContent();

class GameScene {
 public:
  static void Build(Engine::Scene& scene, GameContent& content, const Engine::AppOptions& options);
};

}  // namespace Vorlaine::Content
