#include "game/shooter/fx/DeathEnemyColorSwitcher.h"

#include "game/shooter/fx/DAManager.h"
#include "game/shooter/fx/ParticleColors.h"

namespace Vorlaine::Shooter {

void DeathEnemyColorSwitcher::OnEnable() {
  // Effects enabled while the scene is still being built find no palette yet.
  const DAManager* palette = DAManager::Instance;
  if (!palette) return;
  ParticleColors::SetColorOverLifetime(m_PS_Death_1, palette->EnemyDestroyGradient_1);
  ParticleColors::SetColorOverLifetime(m_PS_Death_2, palette->EnemyDestroyGradient_2);
}

}  // namespace Vorlaine::Shooter
