/*
 * Leads the player through the tutorial, revealing one control per step, and starts the run after
 * the last. m_CurrentStep indexes both the panels in m_Step and the controls in m_CanvasGroup.
 * NextStep shows the step it names without advancing it, so the index must be moved on before the
 * call.
 */
#include "game/core/TutorialManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/Save.h"

namespace Vorlaine::Core {

namespace {

void Reveal(Engine::UI::CanvasGroup& control) {
  control.SetBlocksRaycasts(true);
  control.SetInteractable(true);
}

}  // namespace

void TutorialManager::Start() {
  if (GameManager::Instance) Listen(GameManager::Instance->OnStateChanged, [this](State s) { Behave(s); });
}

void TutorialManager::FadeIn(Engine::UI::CanvasGroup& control) {
  // The fade waits 1 s, but Reveal does not: the control takes input before it is visible.
  Engine::DOFade(control, CONTROL_ALPHA, 0.2f).SetDelay(1);
  Reveal(control);
}

void TutorialManager::Behave(State state) {
  if (state == State::TUTORIAL) {
    if (m_CurrentStep < static_cast<int>(m_CanvasGroup.size()))
      if (Engine::UI::CanvasGroup* control = m_CanvasGroup[static_cast<size_t>(m_CurrentStep)].Get()) FadeIn(*control);
  } else if (state == State::INGAME) {
    // A run needs all the controls, including those whose tutorial step was never reached.
    for (const Engine::Ref<Engine::UI::CanvasGroup>& ref : m_CanvasGroup) {
      Engine::UI::CanvasGroup* control = ref.Get();
      if (!control) continue;
      // A FadeIn may still be waiting out its delay; it is dropped so that two tweens do not drive
      // the same alpha.
      Engine::DOKill(*control);
      Engine::DOFade(*control, CONTROL_ALPHA, 0.2f);
      Reveal(*control);
    }
  }
}

void TutorialManager::NextStep() {
  for (const Engine::Ref<Engine::GameObject>& panel : m_Step)
    if (panel) panel->SetActive(false);
  const size_t step = static_cast<size_t>(m_CurrentStep);
  // With four panels, steps 0 to 3 each show one and step 4 falls through to the end of the
  // tutorial.
  if (step < m_Step.size()) {
    // There may be fewer controls than panels; later steps then show just their panel.
    if (step < m_CanvasGroup.size())
      if (Engine::UI::CanvasGroup* control = m_CanvasGroup[step].Get()) FadeIn(*control);
    if (Engine::GameObject* panel = m_Step[step].Get()) panel->SetActive(true);
    Engine::Log::Info("TutorialManager", "step {} of {}", step + 1, m_Step.size());
    return;
  }
  Engine::Log::Info("TutorialManager", "the tutorial is done; the run begins");
  RemovePlaced();
  // Raising INGAME makes Behave start a fade on each control, so the loop below has to come after
  // this call to replace those fades with the final alpha at once.
  if (GameManager::Instance) GameManager::Instance->InGame();
  DataManager* data = DataManager::Instance;
  if (data) data->Data().Tutorial = true;
  for (const Engine::Ref<Engine::UI::CanvasGroup>& ref : m_CanvasGroup) {
    if (Engine::UI::CanvasGroup* control = ref.Get()) {
      Engine::DOKill(*control);
      control->SetAlpha(CONTROL_ALPHA);
    }
  }
  // The language the tutorial was played in is kept from now on.
  if (data) SaveSystem::Save::Store(data->Data(), SaveSystem::Save::KEYNAME);
}

// Records an object that must not outlast the tutorial; RemovePlaced destroys it before the run
// begins.
void TutorialManager::Place(Engine::GameObject& object) { m_Placed.emplace_back(object); }

void TutorialManager::RemovePlaced() {
  // A placed object may already be gone by now, so each reference is tested first.
  for (const Engine::Ref<Engine::GameObject>& placed : m_Placed)
    if (placed) GetScene().Destroy(*placed);
  m_Placed.clear();
}

}  // namespace Vorlaine::Core
