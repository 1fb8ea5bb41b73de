/*
 * Puts an apparition at each place when the panel is enabled, then ticks off the kills reported by
 * TutorialManager and completes the step at KILLS_NEEDED.
 */
#include "game/core/TutorialUI_Shoot.h"

#include "engine/core/Scene.h"
#include "game/core/TutorialManager.h"

namespace Vorlaine::Core {

void TutorialUI_Shoot::OnEnable() {
  TutorialUI::OnEnable();
  Engine::Scene& scene = GetScene();
  TutorialManager* tutorial = TutorialManager::Instance;
  for (const Engine::Ref<Engine::Transform>& place : m_PlaceToSpawnEnemies) {
    if (!place || !m_ApparitionPrefab) continue;
    Engine::GameObject& apparition = scene.Instantiate(m_ApparitionPrefab, place->Position());
    if (tutorial) tutorial->Place(apparition);
  }
  if (tutorial) m_OnKill = tutorial->OnTutorialEnemyKill.Subscribe([this] { Killed(); });
}

void TutorialUI_Shoot::Killed() {
  const TutorialManager* tutorial = TutorialManager::Instance;
  // Kills reported during another step, or beyond the last tick, are ignored.
  if (!tutorial || tutorial->CurrentStep() != STEP || m_Counter >= static_cast<int>(m_FilledImage.size())) return;
  Tick(m_FilledImage, m_Counter);
  if (m_Counter != KILLS_NEEDED) return;
  // Ends the subscription, so no further kill reaches this panel.
  m_OnKill = {};
  Complete();
}

}  // namespace Vorlaine::Core
