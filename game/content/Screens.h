#pragma once
// The screen canvases of the states and the manager that switches them, and the intro shown
// first. Built here: the intro, the main menu, the in-game screen with its aim reticle, the
// tutorial, the pause screen, the settings, the credits and the on-screen controls; the
// progression screens (result, currency, ship selection, skill shop) come from
// AddProgressionScreens.
namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
namespace Vorlaine::Content {

struct GameContent;

// `controls` is the canvas of the on-screen joysticks.
void AddScreens(Engine::Scene& scene, Engine::GameObject& managers, Engine::GameObject& controls,
                const GameContent& content);

}  // namespace Vorlaine::Content
