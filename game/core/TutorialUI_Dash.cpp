/*
 * Counts the ship's dashes into ticks while the tutorial stands at this step, then drops its
 * subscription and completes the panel.
 */
#include "game/core/TutorialUI_Dash.h"

#include "game/core/TutorialManager.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Core {

void TutorialUI_Dash::OnEnable() {
  TutorialUI::OnEnable();
  if (Shooter::PlayerBehaviour* ship = Shooter::PlayerBehaviour::Instance)
    m_OnDash = ship->OnDash.Subscribe([this] { Dashed(); });
}

void TutorialUI_Dash::Dashed() {
  const TutorialManager* tutorial = TutorialManager::Instance;
  // The size check keeps Tick's index inside the list.
  if (!tutorial || tutorial->CurrentStep() != STEP || m_Counter >= static_cast<int>(m_FilledImage.size())) return;
  Tick(m_FilledImage, m_Counter);
  if (m_Counter != DASHES_NEEDED) return;
  m_OnDash = {};
  Complete();
}

}  // namespace Vorlaine::Core
