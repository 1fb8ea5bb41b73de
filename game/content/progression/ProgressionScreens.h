#pragma once
// The screens of the progression: the result screen, the coin counter, the ship selection,
// the skill shop, the achievements list and its unlock notice, each built in its own file.
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
}

namespace Vorlaine::Core {
class InterfaceManager;
}

namespace Vorlaine::Shooter {
struct SpaceShipData;
class CanvasAchievements;
}  // namespace Vorlaine::Shooter

namespace Vorlaine::Content {

// Fills the interface manager's RESULT, CHARACTER_SELECTION, SKILL_SELECTION and currency
// canvases; `ships` outlive the scene.
void AddProgressionScreens(Engine::Scene& scene, Core::InterfaceManager& ui, std::vector<Shooter::SpaceShipData>& ships);

// One screen each; the selection and shop screens open `achievements` from a button.
Engine::GameObject& AddResultScreen(Engine::Scene& scene, const std::vector<Shooter::SpaceShipData>& ships);
Engine::GameObject& AddCurrencyDisplay(Engine::Scene& scene, Engine::GameObject& resultScreen);
Engine::GameObject& AddSelectionScreen(Engine::Scene& scene, std::vector<Shooter::SpaceShipData>& ships,
                                       Shooter::CanvasAchievements& achievements);
Engine::GameObject& AddSkillShop(Engine::Scene& scene, Shooter::CanvasAchievements& achievements);
Shooter::CanvasAchievements& AddAchievementScreens(Engine::Scene& scene, const std::vector<Shooter::SpaceShipData>& ships);
// The button that opens the achievements over the screen whose group is `covered`.
void AddAchievementsButton(Engine::GameObject& parent, glm::vec2 at, Shooter::CanvasAchievements& achievements,
                           Engine::UI::CanvasGroup& covered);

}  // namespace Vorlaine::Content
