#pragma once
// The screen canvases of the states and the manager that switches them, and the intro shown
// first. Built here: the intro, the main menu, the in-game screen (the overwhelm gauge and the
// run clock), the pause screen, the settings, the credits and the on-screen controls; the
// progression screens (result, currency, ship selection, skill shop) come from
// AddProgressionScreens; the tutorial's canvas is still empty.
namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
namespace Vorlaine::Localization {
class TextTable;
}

namespace Vorlaine::Content {

// `controls` is the canvas of the on-screen joysticks.
void AddScreens(Engine::Scene& scene, Engine::GameObject& managers, Engine::GameObject& controls,
                const Localization::TextTable& texts);

}  // namespace Vorlaine::Content
