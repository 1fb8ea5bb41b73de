/*
 * Builds the Monster's fight as object templates: the boss with its places, the claw it strikes
 * with, and its pooled bullet. When the fight is spawned, MonsterTemplate adds the Boss_Monster
 * component first, and the MonsterLook helpers then create child objects and record them in that
 * component's fields. Those lists are the link between look and behaviour: a sprite, collider or
 * place that is created but not pushed into its list is unknown to the boss through it. The claw
 * and bullet templates do the same for their own components.
 */
#include "game/content/MonsterTemplate.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/content/BossParts.h"
#include "game/content/EnemyTemplates.h"
#include "game/content/Layers.h"
#include "game/content/TemplateParts.h"
#include "game/shooter/bosses/Boss_Monster.h"
#include "game/shooter/bosses/BulletMonsterBoss.h"
#include "game/shooter/bosses/ClawBehaviour.h"

namespace Vorlaine::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;
using Module::Pooling::ExtensionMethod;
using Module::Pooling::PoolType;

namespace MonsterLook {

using namespace TemplateParts;

// Portals lie on the floor; the monster and its bullets over the enemies (8), under the
// ship (10); claws over everything but the ship.
constexpr int FLOOR_ORDER = 1;
constexpr int BODY_ORDER = 9;
constexpr int BULLET_ORDER = 9;
constexpr int CLAW_ORDER = 9;
constexpr float BODY = 3.4f;
constexpr float BODY_RADIUS = 1.35f;
constexpr float OUTLINE = 0.14f;
// A claw strikes along -up: its talons point that way, its lane lies ahead of it.
constexpr glm::vec2 CLAW_SIZE{2.8f, 3.6f};
constexpr float LANE_LENGTH = 34;
// Goes into Boss_Monster::m_AttackCount, so a change here alters the fight and not its look.
constexpr int ATTACKS_WITH_CLAWS = 3;

const BossTitle TITLE{"THE MONSTER", "LE MONSTRE", "It is never where you look", "Il n'est jamais où l'on regarde"};

// Appends to m_PlacesToSpawn, so the order of calls fixes the index of a place. The ring and rune
// are decoration; the boss is given the transform alone.
void AddPlace(GameObject& places, Shooter::Boss_Monster& monster, glm::vec3 at) {
  GameObject& place = AddChild(places, "Place");
  place.GetTransform().SetPosition(at);
  AddSprite(place, Sprite::Ring(2.6f, 0.93f), FLOOR_ORDER, EnemyColor().WithAlpha(0.25f));
  AddSprite(AddChild(place, "Rune"), Sprite::Star(6, 0.45f, 0.8f).Outlined(0.05f), FLOOR_ORDER, EnemyColor().WithAlpha(0.3f));
  monster.m_PlacesToSpawn.push_back(place.GetTransform());
}

void AddPlaces(GameObject& group, Shooter::Boss_Monster& monster) {
  GameObject& places = AddChild(group, "Places");
  // Place 0 is where it appears: where the wave part stands.
  AddPlace(places, monster, group.GetTransform().Position());
  // These become places 1 to 5, behind the starting place at index 0.
  for (const glm::vec2 at : MonsterPlaces()) AddPlace(places, monster, glm::vec3(at, 0));
}

// The caller passes the list that belongs to the side: `left` picks the name and the coordinates,
// but not the list, so the two arguments have to agree.
void AddClawPlaces(GameObject& group, std::vector<Engine::Ref<Engine::Transform>>& places, bool left) {
  GameObject& side = AddChild(group, left ? "ClawPlaces_L" : "ClawPlaces_R");
  for (const glm::vec2 at : MonsterClawPlaces(left)) {
    GameObject& place = AddChild(side, "ClawPlace");
    place.GetTransform().SetPosition(glm::vec3(at, 0));
    places.push_back(place.GetTransform());
  }
}

// Returns the renderer so that the caller can push it into m_Sprites; `at` is an offset from the
// parent.
Engine::SpriteRenderer& AddBodySprite(GameObject& parent, const char* name, const Sprite& sprite, int order, glm::vec3 at = glm::vec3(0)) {
  return AddSprite(AddChild(parent, name, at), sprite, order);
}

// Every part of the body is in m_Sprites: they fade, flash and take colour together.
void BuildMonster(GameObject& o, Shooter::Boss_Monster& monster) {
  o.SetTag(ENEMY_TAG);
  o.SetLayer(Layers::BOUNCE_TARGETS);
  monster.m_LifePoints = MONSTER_LIFE;
  monster.m_AttackCount = ATTACKS_WITH_CLAWS;
  monster.m_Explosion = BossExplosionTemplate(1.8f);
  // First of two entries in m_Colliders; the aim target's collider joins it below.
  monster.m_Colliders.push_back(o.AddComponent<Engine::CircleCollider2D>(BODY_RADIUS));

  GameObject& visual = AddChild(o, "Visual");
  monster.m_Visual = visual.GetTransform();
  auto& sprites = monster.m_Sprites;
  sprites.push_back(AddBodySprite(visual, "Body", Sprite::Star(10, 0.74f, BODY).Outlined(OUTLINE), BODY_ORDER));
  sprites.push_back(AddBodySprite(visual, "Maw", Sprite::Star(10, 0.6f, BODY * 0.6f).Outlined(0.08f), BODY_ORDER));
  sprites.push_back(AddBodySprite(visual, "Eye", Sprite::Ring(0.95f, 0.55f), BODY_ORDER + 1, {0, 0.1f, 0}));
  sprites.push_back(AddBodySprite(visual, "Pupil", Sprite::Capsule({0.16f, 0.5f}), BODY_ORDER + 1, {0, 0.1f, 0}));
  // Runs for -1 and 1. The left horn sits at x -0.85, y 1.53 and is turned by +22 degrees, the
  // right one at x 0.85 by -22, so both lean outwards.
  for (int side = -1; side <= 1; side += 2) {
    GameObject& horn = AddChild(visual, "Horn", {0.85f * static_cast<float>(side), BODY * 0.45f, 0});
    horn.GetTransform().SetLocalEulerAngles({0, 0, -22.0f * static_cast<float>(side)});
    sprites.push_back(AddSprite(horn, Sprite::Triangle({0.55f, 1.2f}).Outlined(0.08f), BODY_ORDER));
  }

  GameObject& crown = AddChild(visual, "SecondPhase");
  crown.SetActive(false);
  // The crown is inactive, yet its renderer is listed with the others, so that it has the body's
  // current colour and fade once it is switched on. Order 8 keeps it behind the body.
  sprites.push_back(AddSprite(crown, Sprite::Star(18, 0.8f, BODY * 1.4f).Outlined(0.07f), BODY_ORDER - 1));
  monster.m_SecondPhaseObject = crown;

  // The aim lock does not find it while it is hidden either.
  GameObject& aim = AddChild(o, "AimTarget");
  // A child of its own, because a layer belongs to an object and the body already uses
  // BOUNCE_TARGETS. Its circle is 1.55 against the body's 1.35, so aim catches slightly outside
  // the body.
  aim.SetLayer(Layers::AIM_LOCK);
  monster.m_Colliders.push_back(aim.AddComponent<Engine::CircleCollider2D>(BODY_RADIUS + 0.2f));
}

}  // namespace MonsterLook

std::vector<glm::vec2> MonsterPlaces() { return {{-7.5f, 3.4f}, {7.5f, 3.4f}, {-7.5f, -3.4f}, {7.5f, -3.4f}, {0, -3.8f}}; }

std::vector<glm::vec2> MonsterClawPlaces(bool left) {
  // Mirrors one set of points: the first is (-11.5, 7.5) on the left and (11.5, 7.5) on the right.
  const float side = left ? -1.0f : 1.0f;
  return {{side * 11.5f, 7.5f}, {side * 8, 8.5f}, {side * 13.5f, 4.5f}};
}

Engine::ObjectTemplate MonsterTemplate() {
  return Engine::ObjectTemplate("MonsterFight", [](GameObject& group) {
      using namespace TemplateParts;
    GameObject& o = AddBossObject(group, "Monster");
    auto& monster = o.AddComponent<Shooter::Boss_Monster>();
    MonsterLook::BuildMonster(o, monster);
    // Reads the group's position for place 0, so the group must already stand at its spawn point
    // when this runs.
    MonsterLook::AddPlaces(group, monster);
    MonsterLook::AddClawPlaces(group, monster.m_PlacesToSpawnClaw_L, true);
    MonsterLook::AddClawPlaces(group, monster.m_PlacesToSpawnClaw_R, false);
    // Stores the template; no claw object is made here.
    monster.m_ClawPrefab = MonsterClawTemplate();
    AddBossShow(monster, group, MonsterLook::TITLE, 1.8f);
  });
}

Engine::ObjectTemplate MonsterClawTemplate() {
  return Engine::ObjectTemplate("MonsterClaw", [](GameObject& root) {
      using namespace TemplateParts;
    using namespace MonsterLook;
    root.SetTag(ENEMY_TAG);
    root.SetLayer(Layers::HAZARDS);
    auto& claw = root.AddComponent<Shooter::ClawBehaviour>();
    claw.m_Speed = 20;
    // Smaller than CLAW_SIZE, 2.38 by 2.88, so a near miss at the edge of the claw does not count
    // as a hit.
    root.AddComponent<Engine::BoxCollider2D>(glm::vec2(CLAW_SIZE.x * 0.85f, CLAW_SIZE.y * 0.8f));
    // The lane it will sweep, faint from the moment it shows: the tell of where not to be.
    Sprite lane = Sprite::Box({CLAW_SIZE.x, LANE_LENGTH});
    lane.softness = 0.4f;
    // The centre lies 17 ahead, half the length, so the lane runs from the claw's origin to 34
    // along -up. It is left out of m_Sprites, and what the claw does to that list does not reach
    // it.
    AddSprite(AddChild(root, "Lane", {0, -LANE_LENGTH / 2, 0}), lane, FLOOR_ORDER, EnemyColor().WithAlpha(0.1f));
    // Three talons pointing the way it strikes, on a palm.
    claw.m_Sprites.push_back(AddSprite(AddChild(root, "Palm", {0, 0.9f, 0}), Sprite::Polygon(6, CLAW_SIZE.x * 0.75f).Outlined(0.1f), CLAW_ORDER));
    // The talons stand at x -0.85, 0 and 0.85 and y -0.25, -0.5 and -0.25, so the middle one
    // leads. Turned by 188, 180 and 172 degrees, they point down with the outer tips leaning
    // inwards.
    for (int i = -1; i <= 1; ++i) {
      const float x = 0.85f * static_cast<float>(i);
      GameObject& talon = AddChild(root, "Talon", {x, -0.5f + 0.25f * static_cast<float>(i * i), 0});
      talon.GetTransform().SetLocalEulerAngles({0, 0, 180 - 8.0f * static_cast<float>(i)});
      claw.m_Sprites.push_back(AddSprite(talon, Sprite::Triangle({0.6f, CLAW_SIZE.y * 0.75f}).Outlined(0.08f), CLAW_ORDER));
    }
  });
}

Engine::ObjectTemplate MonsterBulletTemplate() {
  return Engine::ObjectTemplate("MonsterBullet", [](GameObject& root) {
      using namespace TemplateParts;
    root.SetTag(ENEMY_BULLET_TAG);
    root.SetLayer(Layers::ENEMY_BULLETS);
    auto& bullet = root.AddComponent<Shooter::BulletMonsterBoss>();
    bullet.m_Speed = 7;
    bullet.m_DestructionDelay = 4;
    root.AddComponent<Engine::CircleCollider2D>(0.2f);
    // A drop pointing along up, the way it flies; the first sprite takes the colours.
    AddSprite(AddChild(root, "Visual"), Sprite::Polygon(4, 0.5f), MonsterLook::BULLET_ORDER);
    // Comes after the "Visual" sprite on purpose: the first sprite is the one that gets coloured,
    // and the tip keeps its pale white.
    AddSprite(AddChild(root, "Tip", {0, 0.22f, 0}), Sprite::Triangle({0.3f, 0.3f}), MonsterLook::BULLET_ORDER, Color(1, 1, 1, 0.8f));
    AddGlow(root, 0.9f, MonsterLook::BULLET_ORDER - 1, Color(1, 1, 1, 0.25f));
  });
}

std::vector<PoolData> MonsterPools() {
  // The second phase's circle places 40 bullets that fly 4 s; a pattern comes every 4 s or so.
  constexpr int32_t PER_FRAME = 8;
  // 80 is two full circles of 40, enough for one still in flight while the next is placed.
  return {{PoolType::BULLET_BOSS_MONSTER, MonsterBulletTemplate(), 80, ExtensionMethod::Add, PER_FRAME}};
}

}  // namespace Vorlaine::Content
