#include "game/shooter/ui/VisorWidget.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/GameManager.h"
#include "game/shooter/input/DesktopControls.h"

namespace Vorlaine::Shooter::UI {

using Core::State;

void VisorWidget::Start() {
  // The pointer itself is hidden in play by the reticle's canvas, and shown elsewhere.
  if (Core::GameManager* game = Core::GameManager::Instance) {
    Listen(game->OnStateChanged, [this](State s) { Behave(s); });
    Behave(game->CurrentState);
  }
}

void VisorWidget::Behave(State state) {
  m_CanFollow = state == State::INGAME;
  if (Engine::SpriteRenderer* sprite = m_Renderer.Get()) sprite->SetEnabled(m_CanFollow);
}

void VisorWidget::Update() {
  if (!m_CanFollow) return;
  if (const std::optional<glm::vec3> world = DesktopControls::PointerInWorld()) GetTransform().SetPosition(*world);
}

}  // namespace Vorlaine::Shooter::UI
