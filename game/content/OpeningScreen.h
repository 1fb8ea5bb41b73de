#pragma once
// Opens the game on the ship selection or the skill shop (--screen), as the main menu's
// buttons do: for scripted runs that buy and choose through the screens.
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Scene;
}

namespace Vorlaine::Content {

class OpeningScreen : public Engine::Component {
 public:
  explicit OpeningScreen(std::string screen) : m_Screen(std::move(screen)) {}
  // After every manager has started: the screens follow the state from their own start.
  int ExecutionOrder() const override { return 1000; }
  void Start() override;

 private:
  std::string m_Screen;
};

// `screen`: "ships" or "skills" (the command line checks it); empty adds nothing.
void AddOpeningScreen(Engine::Scene& scene, const std::string& screen);

}  // namespace Vorlaine::Content
