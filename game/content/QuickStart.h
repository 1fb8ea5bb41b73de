#pragma once
// Skips the menus: picks a ship (and, if asked, its bullet kind) and starts a run, driving
// the state machine as the ship selection screen would. A scripted run may begin at a later
// wave (the ones before it are skipped, not played) and stop the program when the run ends;
// with m_Tutorial, a save that has not done the tutorial starts in it.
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
  QuickStart(Shooter::SpaceShipData ship, int startWave, bool untilEnd)
      : m_Ship(std::move(ship)), m_StartWave(startWave), m_UntilEnd(untilEnd) {}
  // After every manager has started, as the selection screen acts on a later frame.
  int ExecutionOrder() const override { return 1000; }
  void Start() override;

  bool m_Tutorial = false;

 private:
  Shooter::SpaceShipData m_Ship;
  int m_StartWave;
  bool m_UntilEnd;
};

// Throws std::invalid_argument naming a bullet kind that is not a player bullet, or a start
// wave the ship does not have.
void AddQuickStart(Engine::Scene& scene, const GameContent& content, const Engine::AppOptions& options);

}  // namespace Vorlaine::Content
