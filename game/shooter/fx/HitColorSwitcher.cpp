#include "game/shooter/fx/HitColorSwitcher.h"

#include "game/shooter/fx/DAManager.h"
#include "game/shooter/fx/ParticleColors.h"

namespace Vorlaine::Shooter {

void HitColorSwitcher::OnEnable() {
  // Effects enabled while the scene is still being built find no palette yet.
  const DAManager* palette = DAManager::Instance;
  if (!palette) return;
  ParticleColors::SetColorOverLifetime(m_PS_Hit, palette->GradientHit);
}

}  // namespace Vorlaine::Shooter
