#pragma once
// Assembles the game's one scene: the engine systems, the scene-wide managers in the start
// order the game relies on, the camera rig, the ship, the pools and the screens.
#include "engine/app/CommandLine.h"

namespace Engine {
class Scene;
}

namespace Vorlaine::Content {

class GameScene {
 public:
  static void Build(Engine::Scene& scene, const Engine::AppOptions& options);
};

}  // namespace Vorlaine::Content
