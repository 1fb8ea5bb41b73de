/*
 * Switches the camera's background between the palette's floor colour and black: Start subscribes
 * to the game state, and Behave applies the colour for each new state.
 */
#include "game/shooter/fx/ChangeBackgroundColor.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/shooter/fx/DAManager.h"

namespace Vorlaine::Shooter {

void ChangeBackgroundColor::Start() {
  if (!Core::GameManager::Instance) {
    Engine::Log::Warning("ChangeBackgroundColor", "no GameManager in the scene; the floor keeps its colour");
    return;
  }
  Listen(Core::GameManager::Instance->OnStateChanged, [this](Core::State s) { Behave(s); });
}

void ChangeBackgroundColor::Behave(Core::State state) {
  // Fetched anew at each change, since the camera is held by a reference that can be empty.
  Engine::Camera* floor = m_Floor.Get();
  if (!floor) return;
  if (state != Core::State::INGAME) {
    floor->SetBackgroundColor(Engine::Color::black);
    return;
  }
  if (!DAManager::Instance) {
    Engine::Log::Warning("ChangeBackgroundColor", "no DAManager in the scene; the floor stays black");
    floor->SetBackgroundColor(Engine::Color::black);
    return;
  }
  // Read from the palette on every entry to play, which also restores the floor after a pause
  // turned it black.
  floor->SetBackgroundColor(DAManager::Instance->FloorColor);
}

}  // namespace Vorlaine::Shooter
