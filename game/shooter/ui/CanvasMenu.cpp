/*
 * Plays the menu's opening, keeps its "O" pulsing and hands each button's action to the
 * GameManager. Every listed ButtonSelection reports its selection through OnSelectButton, and
 * DeselectButton then resets the others. Without a GameManager the state-changing actions do
 * nothing.
 */
#include "game/shooter/ui/CanvasMenu.h"

#include "engine/app/Application.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/ui/ButtonSelection.h"

namespace Vorlaine::Shooter {

using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;

void CanvasMenu::Start() {
  AudioManager::Play(AudioEvents::MainMenu, true);
  Engine::UI::CanvasGroup* title = m_GroupTitle.Get();
  Engine::UI::CanvasGroup* buttons = m_GroupButtons.Get();
  if (title) {
    Engine::DOKill(*title);
    title->SetAlpha(0);
    // The title is full at 1.5 s; the buttons follow from 2 s to 3 s.
    Engine::DOFade(*title, 1.0f, 0.5f).SetDelay(1.0f);
  }
  if (buttons) {
    Engine::DOKill(*buttons);
    buttons->SetAlpha(0);
    // The callback runs 3 s later, so it holds a Ref and checks it instead of keeping a bare
    // pointer.
    Engine::Ref<Engine::UI::CanvasGroup> group(*buttons);
    Engine::DOFade(*buttons, 1.0f, 1.0f).SetDelay(2.0f).OnComplete([group] {
      if (Engine::UI::CanvasGroup* g = group.Get()) g->SetInteractable(true);
    });
  }
  Bump_O();
  for (const Engine::Ref<ButtonSelection>& ref : m_Buttons)
    if (ButtonSelection* button = ref.Get()) Listen(button->OnSelectButton, [this](ButtonSelection& b) { DeselectButton(b); });
}

// One beat grows from 0 to 0.05 s and shrinks from 0.15 to 0.25 s; the next starts at 0.5 s, two
// beats a second.
void CanvasMenu::Bump_O() {
  if (Engine::UI::Image* o = m_O.Get()) {
    Engine::Transform& t = o->GetTransform();
    Engine::DOScale(t, 1.05f, 0.05f);
    Engine::DOScale(t, 1.0f, 0.1f).SetDelay(0.15f);
  }
  // Each call books the next one, even without an image, so a second call from elsewhere would
  // start a second chain of beats.
  Invoke("Bump_O", 0.5f, [this] { Bump_O(); });
}

void CanvasMenu::DeselectButton(ButtonSelection& selected) {
  for (const Engine::Ref<ButtonSelection>& ref : m_Buttons) {
    ButtonSelection* button = ref.Get();
    if (!button) continue;
    if (button == &selected) AudioManager::Play(AudioEvents::UI_Move);
    else button->OnDeselect();
  }
}

void CanvasMenu::CharacterSelection() {
  if (Core::GameManager::Instance) Core::GameManager::Instance->InCharacterSelection();
}

void CanvasMenu::Skill() {
  if (Core::GameManager::Instance) Core::GameManager::Instance->InSkillSelection();
}

void CanvasMenu::Credits() {
  if (Core::GameManager::Instance) Core::GameManager::Instance->Credits();
}

void CanvasMenu::Settings() {
  if (Core::GameManager::Instance) Core::GameManager::Instance->Settings();
}

void CanvasMenu::Quit() { Engine::Application::Quit(); }

}  // namespace Vorlaine::Shooter
