/*
 * Keeps the charge in the fill amount of the pip's image and nowhere else. Without an image the
 * fill reads 0 and writes are dropped.
 */
#include "game/shooter/ui/DashUIBehaviour.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Shooter::UI {

float DashUIBehaviour::Fill() const {
  const Engine::UI::Image* image = m_FillAmountImage.Get();
  return image ? image->FillAmount() : 0;
}

void DashUIBehaviour::Use(float fillAmount) {
  if (Engine::UI::Image* image = m_FillAmountImage.Get()) image->SetFillAmount(fillAmount);
}

void DashUIBehaviour::Refill() {
  const float cooldown = PlayerBehaviour::Instance ? PlayerBehaviour::Instance->DashCooldown() : 1.0f;
  // With a cooldown of 2 seconds, a frame of 0.1 seconds adds 0.05.
  Use(Fill() + Engine::Time::DeltaTime() / cooldown);
}

void DashUIBehaviour::RefillAll() { Use(1); }

}  // namespace Vorlaine::Shooter::UI
