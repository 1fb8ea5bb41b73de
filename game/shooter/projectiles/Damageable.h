#pragma once
// What the area damage of player bullets (the destroyer's explosion, the mine's blast) calls
// on what it reaches. Wave enemies implement IDamageable and bosses IBossDamageable, next to
// their Component base; the bullets find them on the colliders' objects with GetComponent.
// They are two interfaces because the two blasts treat them apart: the destroyer hurts wave
// enemies only, the mine hurts both.
namespace Engine {
class Transform;
}

namespace Vorlaine::Shooter {

// A wave enemy: `source` is the bullet's transform (the enemy may push itself away from it).
class IDamageable {
 public:
  virtual ~IDamageable() = default;
  virtual void TakeDamage(Engine::Transform& source, int damage) = 0;
};

// A boss: damage without a source.
class IBossDamageable {
 public:
  virtual ~IBossDamageable() = default;
  virtual void TakeDamage(int damage) = 0;
};

}  // namespace Vorlaine::Shooter
