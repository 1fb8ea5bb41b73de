#pragma once
// The game scene with the skills of a save record: levels set as the shop leaves them, a run
// of any ship in a quiet arena, the overwhelm state set off as a full gauge does, and what
// the skills leave in play.
#include <vector>

#include <glm/geometric.hpp>

#include "engine/physics/CircleCollider2D.h"
#include "game/shooter/projectiles/BulletBehaviour.h"
#include "game/shooter/projectiles/Damageable.h"
#include "game/shooter/skills/SkillManager.h"
#include "support/ArenaFixture.h"

// What a boss is to a blast: something that takes damage without a source.
class BossTarget : public Engine::Component, public Vorlaine::Shooter::IBossDamageable {
 public:
  int taken = 0;
  void TakeDamage(int damage) override { taken += damage; }
};

class SkillFixture : public ArenaFixture {
 protected:
  // The skill IDs of assets/skills.json.
  enum SkillId {
    INCREASE_SHOOT_RATE = 0,
    IMMORTAL_DELAY = 1,
    FREE_DASH = 2,
    GUARDIAN_ANGEL = 3,
    LIFE_DROP = 4,
    BOUNTY_HUNTER = 5,
    BULLETS_AFTER_DASH = 6,
    DAMAGE_AFTER_DASH = 7,
    DASH_EXPLOSION = 8,
    KAMIKAZE = 9,
    DOUBLE_DAMAGE_ON_OVERHEAT = 10,
    SHURIKEN = 11,
  };

  void SetAllSkills(int level) {
    for (int& l : save().SkillLevels) l = level;
  }
  // The value a skill's level gives, changed for a test (the skills of the next run read it).
  void SetLevelValue(SkillId id, int level, float value) {
    for (auto& skill : Vorlaine::Shooter::Skills::SkillManager::Instance->DefaultSkills)
      if (skill.SkillID == id) skill.LevelUpValue.at(level) = value;
  }

  // A run of `shipIndex` with no waves, its skills started and its scale-in over.
  void StartQuietRunOf(int shipIndex) {
    content.ships.at(shipIndex).Waves.clear();
    save().FirstOverheat = true;
    StartRun(shipIndex);
    Step(1.2f);
  }
  // The overwhelm state, as the shot that fills the gauge starts it.
  void StartOverwhelm() {
    ship().m_OverwhelmCounter = 1;
    gun().OverheatEffect();
  }

  // The live bullets of a pool.
  std::vector<Vorlaine::Shooter::BulletBehaviour*> LiveBullets(PoolType type) {
    std::vector<Vorlaine::Shooter::BulletBehaviour*> all, live;
    pool(type).GetGameObject().GetComponentsInChildren(all, true);
    for (auto* b : all)
      if (b->Alive()) live.push_back(b);
    return live;
  }
  float DistanceToShip(const Engine::Transform& t) { return glm::length(glm::vec2(t.Position() - shipPosition())); }
  BossTarget& PlaceBoss(glm::vec3 position) {
    Engine::GameObject& o = scene.CreateObject("Boss");
    o.GetTransform().SetPosition(position);
    o.AddComponent<Engine::CircleCollider2D>().SetRadius(0.5f);
    return o.AddComponent<BossTarget>();
  }
  template <class T>
  std::vector<T*> InPlay() {
    std::vector<T*> found;
    scene.FindObjectsOfType(found);
    return found;
  }
  // A follower that stands still at `position` with `life` points.
  Vorlaine::Shooter::EnemyBehaviour& StillEnemy(glm::vec3 position, int life = 30) {
    auto& enemy = Spawn(PoolType::ENEMY_DEFAULT, position);
    enemy.m_LifePoints = life;
    enemy.m_Speed = 0;
    enemy.m_DefaultSpeed = 0;
    return enemy;
  }
};
