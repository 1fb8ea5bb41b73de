#include "game/shooter/fx/PlayerHitColorSwitcher.h"

#include "game/shooter/fx/DAManager.h"
#include "game/shooter/fx/ParticleColors.h"

namespace Vorlaine::Shooter {

void PlayerHitColorSwitcher::OnEnable() {
  // Effects enabled while the scene is still being built find no palette yet.
  const DAManager* palette = DAManager::Instance;
  if (!palette) return;
  ParticleColors::SetColorOverLifetime(m_PS_Hit_1, palette->RepulsionGradient_1);
  ParticleColors::SetColorOverLifetime(m_PS_Hit_2, palette->RepulsionGradient_2);
}

}  // namespace Vorlaine::Shooter
