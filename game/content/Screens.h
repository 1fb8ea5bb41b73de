#pragma once
// The screen canvases of the states and the manager that switches them. Screens built so
// far: the in-game screen (the overwhelm gauge and the run clock), the pause screen and the
// on-screen controls; the progression screens (result, currency, ship selection, skill shop)
// come from AddProgressionScreens; the others are empty canvases that the menus will fill.
namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Vorlaine::Content {

// `controls` is the canvas of the on-screen joysticks.
void AddScreens(Engine::Scene& scene, Engine::GameObject& managers, Engine::GameObject& controls);

}  // namespace Vorlaine::Content
