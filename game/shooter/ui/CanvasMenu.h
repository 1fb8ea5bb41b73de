#pragma once
// The main menu: the menu music, the title and then the buttons fading in, the title's "O"
// pulsing for as long as the menu exists, and one selected button at a time. Each button
// leads to one state through the GameManager.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
}  // namespace Engine::UI

namespace Vorlaine::Shooter {

class ButtonSelection;

class CanvasMenu : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::CanvasGroup> m_GroupTitle;
  Engine::Ref<Engine::UI::CanvasGroup> m_GroupButtons;  // not interactable until it has faded in
  Engine::Ref<Engine::UI::Image> m_O;
  std::vector<Engine::Ref<ButtonSelection>> m_Buttons;

  void Start() override;

  void CharacterSelection();
  void Skill();
  void Credits();
  void Settings();
  void Quit();

 private:
  void Bump_O();
  void DeselectButton(ButtonSelection& button);
};

}  // namespace Vorlaine::Shooter
