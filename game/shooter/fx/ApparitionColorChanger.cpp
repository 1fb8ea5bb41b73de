#include "game/shooter/fx/ApparitionColorChanger.h"

#include "game/shooter/fx/DAManager.h"
#include "game/shooter/fx/ParticleColors.h"

namespace Vorlaine::Shooter {

void ApparitionColorChanger::OnEnable() {
  // Effects enabled while the scene is still being built find no palette yet.
  const DAManager* palette = DAManager::Instance;
  if (!palette) return;
  ParticleColors::SetColorOverLifetime(m_PS_1, palette->Apparition_Gradient_1);
  ParticleColors::SetColorOverLifetime(m_PS_2, palette->Apparition_Gradient_2);
  ParticleColors::SetColorOverLifetime(m_PS_3, palette->Apparition_Gradient_3);
  ParticleColors::SetColorOverLifetime(m_PS_4, palette->Apparition_Gradient_4);
  ParticleColors::SetColorOverLifetime(m_PS_5, palette->Apparition_Gradient_5);
}

}  // namespace Vorlaine::Shooter
