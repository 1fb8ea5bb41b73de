/*
 * Fills a bar from the ship's movement between frames and completes the step when it is full.
 */
#include "game/core/TutorialUI_Move.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/TutorialManager.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Core {

glm::vec3 TutorialUI_Move::ShipPosition() {
  const Shooter::PlayerBehaviour* ship = Shooter::PlayerBehaviour::Instance;
  return ship ? ship->GetTransform().Position() : glm::vec3(0);
}

void TutorialUI_Move::OnEnable() {
  TutorialUI::OnEnable();
  m_Position = ShipPosition();
  Invoke("CanMove", m_WaitingTime, [this] { m_CanMove = true; });
}

void TutorialUI_Move::Update() {
  const TutorialManager* tutorial = TutorialManager::Instance;
  if (!tutorial || tutorial->CurrentStep() != STEP) return;
  const glm::vec3 position = ShipPosition();
  const float distance = glm::distance(m_Position, position);
  // Taken even while waiting, so the distance flown before m_CanMove is set never lands in the bar
  // in one go.
  m_Position = position;
  Engine::UI::Image* bar = m_FilledImage.Get();
  if (!m_CanMove || !bar) return;
  // Moving 0.5 in a 0.02 s frame adds 0.5 * 0.02 * 3.5 = 0.035.
  bar->SetFillAmount(bar->FillAmount() + distance * Engine::Time::DeltaTime() * FILL_RATE);
  if (bar->FillAmount() >= 1) Complete();
}

}  // namespace Vorlaine::Core
