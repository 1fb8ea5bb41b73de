/*
 * Sets off a skill's blast, from what the player hears and sees to what it hits. SkillBlastAt runs
 * the steps in order and ends in Blast, which queries the physics and sorts the colliders found
 * into enemies, bosses and the rest. One radius feeds both the effect's scale and the query, so
 * picture and reach grow together.
 */
#include "game/shooter/skills/SkillBlast.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/enemies/EnemyBehaviour.h"
#include "game/shooter/fx/Shaker.h"
#include "game/shooter/projectiles/Damageable.h"
#include "game/shooter/skills/BaseSkill.h"

namespace Vorlaine::Shooter::Skills {

void ShakeForSkill() {
  if (Shaker::Instance) Shaker::Instance->Shake(0.2f, 0.5f);
}

void SpawnSkillEffect(Engine::Scene& scene, const Engine::ObjectTemplate& effect, glm::vec3 position, float scale) {
  if (!effect) return;
  scene.Instantiate(effect, position).GetTransform().SetLocalScale(glm::vec3(scale));
}

void Blast(glm::vec2 centre, float radius, Engine::Transform& source, BlastHit hit) {
  std::array<Engine::Collider2D*, BLAST_QUERY_CAPACITY> found{};
  const int count = Engine::Physics2D::OverlapCircleAll(centre, radius, found);
  // Only the first `count` slots are read; the others were never filled and are still null.
  for (int i = 0; i < count; ++i) {
    // An earlier victim's death may have taken this one out of play.
    if (!found[i]->IsActiveAndEnabled()) continue;
    Engine::GameObject& target = found[i]->GetGameObject();
    // An object with both components counts as an enemy. One with neither, such as a bullet, is
    // passed over.
    if (auto* enemy = target.GetComponent<EnemyBehaviour>()) {
      // Comes before the damage, which may kill the enemy and take it out of play.
      if (hit.knockOut > 0) enemy->KnockOut(hit.knockOut);
      if (hit.damage > 0) enemy->TakeDamage(source, hit.damage);
    } else if (auto* boss = target.GetComponent<IBossDamageable>()) {
      if (hit.damage > 0) boss->TakeDamage(hit.damage);
    }
  }
}

void SkillBlastAt(BaseSkill& skill, Shooter2D::AudioEvents sound, const Engine::ObjectTemplate& effect, float radius,
                  BlastHit hit) {
  if (skill.UnderPlayerShip()) Module::Audio::AudioManager::Play(sound);
  ShakeForSkill();
  Engine::Transform& t = skill.GetTransform();
  SpawnSkillEffect(skill.GetScene(), effect, t.Position(), radius);
  Blast(t.Position(), radius, t, hit);
}

}  // namespace Vorlaine::Shooter::Skills
