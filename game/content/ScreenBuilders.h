#pragma once
// The builders of the screens around play that AddScreens calls, one source file each.
// Every builder fills a canvas made by UiKit::Canvas with its screen and the screen's
// controller component; the texts come from the text table in both languages.
#include <span>
#include <string>
#include <string_view>

#include "game/content/Screens.h"
#include "game/core/Language.h"

namespace Vorlaine::Core {
struct TutorialLayout;
}
namespace Vorlaine::Localization {
class TextTable;
}

namespace Vorlaine::Content {

// The intro: the save notice with its spinner, then the headphone notice, over a loading
// bar; it gives way to the main menu once the game's pools are built. The first screen.
void AddIntroScreen(Engine::Scene& scene, Engine::GameObject& canvas, const Localization::TextTable& texts);
// The main menu: the title with its pulsing "O", the five buttons in a column and the
// version in the corner.
void AddMenuScreen(Engine::Scene& scene, Engine::GameObject& canvas, const Localization::TextTable& texts);
// The pause screen: the frozen run dimmed behind a title, the resume button (selected) and
// the main menu button.
void AddPauseScreen(Engine::Scene& scene, Engine::GameObject& canvas, const Localization::TextTable& texts);
// The settings: the effect volume, music volume and language rows, and the back button
// that saves and returns to the menu.
void AddSettingsScreen(Engine::Scene& scene, Engine::GameObject& canvas, const Localization::TextTable& texts);
// The in-game screen: the lives and dash charges in the top left corner, the overwhelm
// gauge in the middle, the wave counter and the run clock in the top right corner, and the
// music credit along the bottom at the start of a run.
void AddInGameScreen(Engine::Scene& scene, Engine::GameObject& canvas, const Localization::TextTable& texts);
// The aim reticle on a canvas of its own, over the in-game screen, and the world sprite
// under the mouse pointer.
void AddAimVisor(Engine::Scene& scene);
// The tutorial's three step panels (move, dash, shoot) and its manager on `managers`; the
// targets stand where `layout` says and the steps reveal the joysticks of `controls`.
void AddTutorialScreen(Engine::Scene& scene, Engine::GameObject& canvas, Engine::GameObject& managers,
                       Engine::GameObject& controls, const Localization::TextTable& texts,
                       const Core::TutorialLayout& layout);
// The credits: the game's name and what it is, then every library it is built on with its
// licence, scrolling up; a back button in the corner.
void AddCreditsScreen(Engine::Scene& scene, Engine::GameObject& canvas, const Localization::TextTable& texts);

struct LibraryCredit {
  std::string_view name;
  std::string_view licence;
  std::string_view package;
};
// The libraries of the dependency list (tools/deps), in its order, as noted there.
std::span<const LibraryCredit> LibraryCredits();
// The credits' rolling text in `language`, as rich text.
std::string CreditsText(const Localization::TextTable& texts, Core::Language language);

}  // namespace Vorlaine::Content
