/*
 * Switches the game to the skill or ship selection through a component whose late Start calls the
 * GameManager. Any name but "skills" leads to the ships.
 */
#include "game/content/OpeningScreen.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/core/GameManager.h"

namespace Vorlaine::Content {

void OpeningScreen::Start() {
  Engine::Log::Info("OpeningScreen", "opening on the {}", m_Screen == "skills" ? "skill shop" : "ship selection");
  if (m_Screen == "skills") Core::GameManager::Instance->InSkillSelection();
  else Core::GameManager::Instance->InCharacterSelection();
}

void AddOpeningScreen(Engine::Scene& scene, const std::string& screen) {
  if (!screen.empty()) scene.CreateObject("OpeningScreen").AddComponent<OpeningScreen>(screen);
}

}  // namespace Vorlaine::Content
