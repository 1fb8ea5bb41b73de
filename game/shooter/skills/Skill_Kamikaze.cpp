/*
 * Answers each OnTakeDamage event with a blast at once, with no timer. The radius is fixed on
 * subscribing, while the damage is chosen at each hit.
 */
#include "game/shooter/skills/Skill_Kamikaze.h"

#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/skills/Library.h"
#include "game/shooter/skills/SkillBlast.h"

namespace Vorlaine::Shooter::Skills {

void Skill_Kamikaze::Subscribe() {
  m_RepulsionRadius = LevelValue();
  if (PlayerBehaviour::Instance) SubscribeTo(PlayerBehaviour::Instance->OnTakeDamage, [this] { Explosion(); });
}

void Skill_Kamikaze::Explosion() {
  if (m_RepulsionRadius == 0) return;
  // Without a Library the plain DAMAGE applies.
  const int damage = Library::Instance && Library::Instance->SuperShot ? SUPER_SHOT_DAMAGE : DAMAGE;
  SkillBlastAt(*this, Shooter2D::AudioEvents::Kamikaze, m_Explosion, m_RepulsionRadius, {.knockOut = KNOCK_OUT, .damage = damage});
}

}  // namespace Vorlaine::Shooter::Skills
