/*
 * Places the aim reticle on the canvas and switches its look with the game state and the ship's
 * overheating. Start subscribes to the game, the input and the ship; their events change sprites
 * and visibility, while Update fills the ring and moves the reticle. m_PastDirection carries the
 * last aim from frame to frame.
 */
#include "game/shooter/ui/CanvasVisor.h"

#include <glm/geometric.hpp>

#include "engine/input/Cursor.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/ui/PointerVisibility.h"

namespace Vorlaine::Shooter::UI {

using Core::GameManager;
using Core::State;

bool CanvasVisor::InState(State state) {
  return GameManager::Instance && GameManager::Instance->CurrentState == state;
}

// Subscribes only to the instances that exist at this moment, so the game, input manager and ship
// have to be there before this runs.
void CanvasVisor::Start() {
  if (Engine::Camera* camera = Engine::Camera::Main()) m_Camera = *camera;
  if (GameManager* game = GameManager::Instance) {
    Listen(game->OnStateChanged, [this](State s) { ChangeVisorVisual(s); });
    // The pointer is hidden only in play: the menus keep theirs.
    if (PointerVisibility::IsPlay(game->CurrentState)) Engine::Cursor::SetVisible(false);
  }
  if (InputManager::Instance)
    Listen(InputManager::Instance->OnInputChange, [this](const std::string& scheme) { UpdateActionChange(scheme); });
  if (PlayerBehaviour* ship = PlayerBehaviour::Instance) {
    Listen(ship->OnOverHeat, [this] { OverwhelmEffect(); });
    Listen(ship->OnEndOverHeat, [this] { OverwhelmEffectEnd(); });
  }
  if (Engine::UI::Image* reticle = m_CursorVisual.Get()) reticle->SetEnabled(false);
  m_PastDirection = {0, 1};
}

// States that are neither the menu, the result nor play change nothing here, so the reticle keeps
// its last look through them.
void CanvasVisor::ChangeVisorVisual(State state) {
  Engine::UI::Image* reticle = m_CursorVisual.Get();
  if (!reticle) return;
  Engine::UI::Image* ring = m_OverwhelmedFilledImage.Get();
  if (state == State::MENU || state == State::RESULT) {
    reticle->SetEnabled(false);
    if (ring) ring->SetEnabled(false);  // the gauge around the reticle goes with it
    reticle->SetSprite(m_Cursor);
  } else if (PointerVisibility::IsPlay(state)) {
    reticle->SetEnabled(true);
    if (ring) ring->SetEnabled(true);
    reticle->SetSprite(m_Visor);
    // Nothing in this class shows the pointer again; leaving play does not bring it back from
    // here.
    Engine::Cursor::SetVisible(false);
  }
}

// The scheme's name is not used: a change of device just applies the current state's look again.
void CanvasVisor::UpdateActionChange(const std::string&) {
  if (GameManager::Instance) ChangeVisorVisual(GameManager::Instance->CurrentState);
}

void CanvasVisor::OverwhelmEffect() {
  if (Engine::UI::CanvasGroup* group = m_Group.Get()) group->SetAlpha(0.9f);
  // Outside INGAME the sprite stays as it is, so an overheat cannot replace the menu cursor.
  if (InState(State::INGAME))
    if (Engine::UI::Image* reticle = m_CursorVisual.Get()) reticle->SetSprite(m_VisorOnOverwhelmed);
}

void CanvasVisor::OverwhelmEffectEnd() {
  if (InState(State::INGAME))
    if (Engine::UI::Image* reticle = m_CursorVisual.Get()) reticle->SetSprite(m_Visor);
  // The opacity is restored in every state, even when the overheat ends outside play.
  if (Engine::UI::CanvasGroup* group = m_Group.Get()) group->SetAlpha(1);
}

void CanvasVisor::Update() {
  const PlayerBehaviour* ship = PlayerBehaviour::Instance;
  // Runs before the play check, so the gauge follows the ship in other states too.
  if (Engine::UI::Image* ring = m_OverwhelmedFilledImage.Get(); ring && ship) ring->SetFillAmount(ship->OverwhelmCounter());
  const GameManager* game = GameManager::Instance;
  if (!game || !PointerVisibility::IsPlay(game->CurrentState) || !ship || !InputManager::Instance) return;
  glm::vec2 d = InputManager::Instance->Aim;
  // Normalising a zero vector would give NaN, so a vanishing aim becomes zero and takes the last
  // direction just below.
  d = glm::length(d) > 1e-5f ? glm::normalize(d) : glm::vec2(0);
  if (glm::length(d) < AIM_THRESHOLD) d = m_PastDirection;
  m_PastDirection = d;
  Engine::Camera* camera = m_Camera.Get();
  Engine::UI::Image* reticle = m_CursorVisual.Get();
  if (!camera || !reticle) return;
  // With m_Length 5, an aim of (0.6, 0.8) puts the reticle 3 right of the ship and 4 above it.
  const glm::vec3 world = ship->GetTransform().Position() + glm::vec3(d, 0) * m_Length;
  // The canvas counts pixels of the screen it is laid out on.
  const glm::vec2 screen = glm::vec2(camera->WorldToViewportPoint(world)) * glm::vec2(Engine::UI::Canvas::ScreenSize());
  // The viewport runs from 0 to 1, so its centre (0.5, 0.5) on a 1920 by 1080 screen lands at
  // (960, 540).
  reticle->GetTransform().SetPosition(glm::vec3(screen, 0));
}

}  // namespace Vorlaine::Shooter::UI
