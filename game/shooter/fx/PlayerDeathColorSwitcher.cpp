#include "game/shooter/fx/PlayerDeathColorSwitcher.h"

#include "game/shooter/fx/DAManager.h"
#include "game/shooter/fx/ParticleColors.h"

namespace Vorlaine::Shooter {

void PlayerDeathColorSwitcher::OnEnable() {
  // Effects enabled while the scene is still being built find no palette yet.
  const DAManager* palette = DAManager::Instance;
  if (!palette) return;
  ParticleColors::SetColorOverLifetime(m_PS_Hit_1, palette->DeathGradient_1);
  ParticleColors::SetColorOverLifetime(m_PS_Hit_2, palette->DeathGradient_2);
  const Engine::ColorRange sparks(palette->FirstColor, palette->SecondColor);
  ParticleColors::SetStartColor(m_PS_Hit_3, sparks);
  ParticleColors::SetStartColor(m_PS_Hit_4, sparks);
  ParticleColors::SetStartColor(m_PS_Hit_5, sparks);
  ParticleColors::SetStartColor(m_PS_Hit_6, sparks);
}

}  // namespace Vorlaine::Shooter
