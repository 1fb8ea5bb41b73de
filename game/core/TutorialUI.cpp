/*
 * Shared behaviour of the tutorial's step panels: fading in when enabled, switching the hints with
 * the input scheme, and closing. A derived panel that counts the player's actions does so through
 * Tick, and calls Complete once it is satisfied. Complete moves the step number on and asks the
 * TutorialManager for the next step after a short delay.
 */
#include "game/core/TutorialUI.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/GameManager.h"
#include "game/core/TutorialManager.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/input/InputManager.h"

namespace Vorlaine::Core {

using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;

void TutorialUI::OnEnable() {
  Engine::UI::CanvasGroup* group = m_Group.Get();
  Engine::UI::CanvasGroup* information = m_GroupInformation.Get();
  if (group) {
    group->SetAlpha(0);
    Engine::DOFade(*group, 1, 0.2f).SetDelay(2);
  }
  if (information) {
    information->SetAlpha(0);
    Engine::DOFade(*information, 1, 0.5f).SetDelay(3);
  }
  // Start only hears of later changes, so the scheme already in use is applied here.
  if (Shooter::InputManager::Instance) UpdateActionChange(Shooter::InputManager::Instance->CurrentInput);
}

void TutorialUI::Start() {
  if (Shooter::InputManager::Instance)
    Listen(Shooter::InputManager::Instance->OnInputChange, [this](const std::string& scheme) { UpdateActionChange(scheme); });
}

void TutorialUI::UpdateActionChange(const std::string& controlShemeName) {
  if (!GameManager::Instance) return;
  const bool gamepad = controlShemeName == "Gamepad";
  if (Engine::GameObject* controller = m_Controller.Get()) controller->SetActive(gamepad);
  if (Engine::GameObject* kbm = m_KBM.Get()) kbm->SetActive(!gamepad);
}

void TutorialUI::NextStep() {
  if (TutorialManager::Instance) TutorialManager::Instance->NextStep();
}

void TutorialUI::Complete() {
  // The number moves on before the delay: the derived panels compare it with their own STEP, so
  // actions during the next half second can't complete this one twice.
  if (TutorialManager::Instance) ++TutorialManager::Instance->m_CurrentStep;
  Invoke("NextStep", 0.5f, [this] { NextStep(); });
  AudioManager::Play(AudioEvents::UI_Buy);
  Engine::Transform& t = GetTransform();
  Engine::DOScale(t, t.LocalScale() * 1.2f, 0.3f).SetEase(Engine::Ease::OutBack);
  if (Engine::UI::CanvasGroup* group = m_Group.Get()) Engine::DOFade(*group, 0, 0.3f).SetDelay(0.3f);
}

// The caller must check counter against the size first, as the index isn't checked here. A tick
// whose object is gone still sounds and counts.
void TutorialUI::Tick(const std::vector<Engine::Ref<Engine::GameObject>>& ticks, int& counter) {
  Engine::GameObject* tick = ticks[static_cast<size_t>(counter)].Get();
  if (tick) {
    tick->SetActive(true);
    if (Engine::Transform* parent = tick->GetTransform().Parent()) {
      Engine::DOScale(*parent, 1.2f, 0.1f);
      Engine::DOScale(*parent, 1.0f, 0.2f).SetDelay(0.3f);
    }
  }
  AudioManager::Play(AudioEvents::UI_Select);
  ++counter;
}

}  // namespace Vorlaine::Core
