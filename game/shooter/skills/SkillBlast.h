#pragma once
// What the blasts of skills share (the dash and hit blasts, the super nova): the screen
// shake, the effect scaled to the blast, and the sweep over what the blast reaches.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/ObjectTemplate.h"
#include "game/module/audio/AudioEvents.h"

namespace Engine {
class Scene;
class Transform;
}  // namespace Engine

namespace Vorlaine::Shooter::Skills {

// Enough for a crowded arena: the ship's own bullets and the enemies' aim targets are
// colliders too.
inline constexpr int BLAST_QUERY_CAPACITY = 256;

// What a blast does to each wave enemy it reaches (knocked out first, then damaged) and to
// each boss (damaged only).
struct BlastHit {
  float knockOut = 0;  // seconds; 0: enemies are not knocked out
  int damage = 0;      // 0: nothing is damaged
};

// The shake every skill blast and super-skill start gives: 0.2 s at strength 0.5.
void ShakeForSkill();
// Instantiates `effect` at `position` (no parent, no rotation), scaled uniformly by `scale`.
void SpawnSkillEffect(Engine::Scene& scene, const Engine::ObjectTemplate& effect, glm::vec3 position, float scale = 1);
// Applies `hit` to every collider within `radius` of `centre`; `source` is what the enemies
// are hit by.
void Blast(glm::vec2 centre, float radius, Engine::Transform& source, BlastHit hit);

class BaseSkill;
// A passive skill's blast where the skill is: its sound (under the player ship only), the
// shake, `effect` scaled to `radius` (templates are authored at radius 1), then `hit`.
void SkillBlastAt(BaseSkill& skill, Shooter2D::AudioEvents sound, const Engine::ObjectTemplate& effect, float radius,
                  BlastHit hit);

}  // namespace Vorlaine::Shooter::Skills
