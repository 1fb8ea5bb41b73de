/*
 * Recolours the background particles when play begins or resumes: Start subscribes to the game
 * state, and Behave copies two palette colours to the layers.
 */
#include "game/shooter/fx/BackgroundParticleColorsSwitcher.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/fx/ParticleColors.h"

namespace Vorlaine::Shooter {

void BackgroundParticleColorsSwitcher::Start() {
  if (!Core::GameManager::Instance) {
    Engine::Log::Warning("BackgroundParticleColorsSwitcher", "no GameManager in the scene; the background keeps its colours");
    return;
  }
  Listen(Core::GameManager::Instance->OnStateChanged, [this](Core::State s) { Behave(s); });
}

void BackgroundParticleColorsSwitcher::Behave(Core::State state) {
  if (state != Core::State::INGAME) return;
  // Looked up at each change and not kept from Start, so the colours come from the palette as it
  // stands when play begins.
  const DAManager* palette = DAManager::Instance;
  if (!palette) {
    Engine::Log::Warning("BackgroundParticleColorsSwitcher", "no DAManager in the scene; the background keeps its colours");
    return;
  }
  // Sets the start colour, not the colour over lifetime that the gradient-based effects use.
  ParticleColors::SetStartColor(m_PS_Background_1, palette->FirstColor);
  ParticleColors::SetStartColor(m_PS_Background_2, palette->SecondColor);
}

}  // namespace Vorlaine::Shooter
