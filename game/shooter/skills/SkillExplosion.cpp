/*
 * Sets the start colour of the listed particle systems at each enable, so a changed palette shows
 * the next time; without a DAManager they keep their own colour.
 */
#include "game/shooter/skills/SkillExplosion.h"

#include "engine/render/ParticleSystem.h"
#include "game/shooter/fx/DAManager.h"

namespace Vorlaine::Shooter::Skills {

void SkillExplosion::OnEnable() {
  if (!DAManager::Instance) return;
  for (const Engine::Ref<Engine::ParticleSystem>& ps : m_PS)
    if (Engine::ParticleSystem* p = ps.Get()) p->Main().startColor = DAManager::Instance->ThirdColor;
}

}  // namespace Vorlaine::Shooter::Skills
