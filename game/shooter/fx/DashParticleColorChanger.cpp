#include "game/shooter/fx/DashParticleColorChanger.h"

#include "game/shooter/fx/DAManager.h"
#include "game/shooter/fx/ParticleColors.h"

namespace Vorlaine::Shooter {

void DashParticleColorChanger::OnEnable() {
  // Effects enabled while the scene is still being built find no palette yet.
  const DAManager* palette = DAManager::Instance;
  if (!palette) return;
  ParticleColors::SetColorOverLifetime(m_PSDash, palette->DashGradient);
}

}  // namespace Vorlaine::Shooter
