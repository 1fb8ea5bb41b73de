#pragma once
// Skips the menus: picks a ship (and, if asked, its bullet kind) and starts a run, driving
// the state machine as the ship selection screen would; with m_Tutorial, a save that has not
// done the tutorial starts in it.
#include "engine/app/CommandLine.h"
#include "engine/core/Component.h"
#include "game/shooter/player/SpaceShipData.h"

namespace Engine {
class Scene;
}

namespace Vorlaine::Content {

struct GameContent;

class QuickStart : public Engine::Component {
 public:
  explicit QuickStart(Shooter::SpaceShipData ship) : m_Ship(std::move(ship)) {}
  // After every manager has started, as the selection screen acts on a later frame.
  int ExecutionOrder() const override { return 1000; }
  void Start() override;

  bool m_Tutorial = false;

 private:
  Shooter::SpaceShipData m_Ship;
};

// Throws std::invalid_argument naming a bullet kind that is not a player bullet.
void AddQuickStart(Engine::Scene& scene, const GameContent& content, const Engine::AppOptions& options);

}  // namespace Vorlaine::Content
