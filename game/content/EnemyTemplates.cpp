/*
 * Describes the wave enemies, their bullet and their effects as object templates, each a function
 * that fills an empty root with components and children. The enemies go through BuildEnemy for
 * their common parts, then set their own numbers and add a gun or a shield. The one-shot effects
 * go through AddPooledBurst and hand their systems to a component that recolours them. EnemyPools
 * pairs the pooled templates with their PoolType, while AddApparitionEffect builds straight onto
 * an existing wave part instead of making a template.
 */
#include "game/content/EnemyTemplates.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/Scene.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/Effects.h"
#include "game/content/Layers.h"
#include "game/module/pooling/PooledParticle.h"
#include "game/shooter/enemies/DistanceEnemyBehaviour.h"
#include "game/shooter/enemies/EnemyBullet.h"
#include "game/shooter/enemies/ProjectileCreator.h"
#include "game/shooter/enemies/ShieldBehaviour.h"
#include "game/shooter/enemies/ShieldEnemyBehaviour.h"
#include "game/shooter/enemies/TutorialEnemy.h"
#include "game/shooter/fx/ApparitionColorChanger.h"
#include "game/shooter/fx/DeathEnemyColorSwitcher.h"
#include "game/shooter/fx/HitColorSwitcher.h"

namespace Vorlaine::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;
using Module::Pooling::ExtensionMethod;
using Module::Pooling::PoolType;

// Helpers of this file (named, not anonymous: the game builds in unity batches).
namespace EnemyParts {

// Enemies draw above the player's bullets (5) and their effects (6), below the ship (10).
constexpr int TRAIL_ORDER = 3;
constexpr int ENEMY_ORDER = 8;
// Above the bodies, so a bullet stays visible while it crosses an enemy. Halos take one less than
// their owner: 7 for an enemy, 8 for a bullet.
constexpr int ENEMY_BULLET_ORDER = 9;
constexpr int ENEMY_EFFECT_ORDER = 7;
constexpr float OUTLINE = 0.09f;
// The aim lock catches an enemy a little before the aim line touches its body.
constexpr float AIM_TARGET_MARGIN = 0.15f;
constexpr int SHOOTER_SPAWN_POINTS = 5;
// Well outside the shooter's body collider of 0.42: a bullet of radius 0.15 starts with its near
// side at 0.7.
constexpr float SHOOTER_GUN_RADIUS = 0.85f;

Engine::SpriteRenderer& AddSprite(GameObject& o, const Sprite& sprite, int order) {
  auto& r = o.AddComponent<Engine::SpriteRenderer>();
  r.SetSprite(sprite);
  r.SetSortingOrder(order);
  return r;
}

// A faint additive halo that makes the outline read as light.
void AddHalo(GameObject& visual, float diameter) {
  auto& halo = AddSprite(AddChild(visual, "Halo"), SoftGlow(diameter), ENEMY_ORDER - 1);
  halo.SetBlend(Engine::BlendMode::Additive);
  halo.SetColor(Color(1, 1, 1, 0.12f));
}

// The templates fill this by position, so changing the order of the fields changes what their
// numbers mean.
struct EnemyLook {
  Sprite body;
  float bodyAngle;  // shapes point up; the enemy faces along its +x
  float colliderRadius;
  bool trail;
};

// The parts every enemy has: tag, layer, body collider, the visual and the aim target.
template <class B>
B& BuildEnemy(GameObject& root, const EnemyLook& look) {
  root.SetTag(ENEMY_TAG);
  root.SetLayer(Layers::BOUNCE_TARGETS);
  // B must have m_Sprite, m_Visual and m_ParticleSystem. The last is needed even for looks without
  // a trail, because the test on look.trail runs at run time and its branch is compiled for every
  // B.
  auto& enemy = root.AddComponent<B>();
  root.AddComponent<Engine::CircleCollider2D>(look.colliderRadius);

  GameObject& visual = AddChild(root, "Visual");
  GameObject& shape = AddChild(visual, "Shape");
  // The angle goes on Shape rather than on Visual, so the transform given to m_Visual keeps the
  // enemy's own axes, with +x forward, however the art is turned.
  shape.GetTransform().SetLocalEulerAngles({0, 0, look.bodyAngle});
  enemy.m_Sprite = AddSprite(shape, look.body, ENEMY_ORDER);
  AddHalo(visual, look.body.size.x * 1.8f);
  enemy.m_Visual = visual.GetTransform();

  GameObject& aim = AddChild(root, "AimTarget");
  aim.SetLayer(Layers::AIM_LOCK);
  // A follower with a body of 0.34 gets an aim target of 0.49. It needs an object of its own
  // because its layer differs from the root's.
  aim.AddComponent<Engine::CircleCollider2D>(look.colliderRadius + AIM_TARGET_MARGIN);

  if (look.trail) {
    // The enemy faces +x, so -colliderRadius is the back of its body. The turn of 90 degrees takes
    // the cone's +y to -x, and the stream leaves backwards.
    GameObject& trail = AddChild(root, "Trail", {-look.colliderRadius, 0, 0});
    trail.GetTransform().SetLocalEulerAngles({0, 0, 90});
    auto& ps = AddTrail(trail, {.rate = 24, .lifetime = {0.25f, 0.4f}, .size = {0.1f, 0.18f}});
    // AddTrail switches this off; an enemy's trail has to run without anyone playing it.
    ps.Main().playOnAwake = true;
    ps.SetSortingOrder(TRAIL_ORDER);
    enemy.m_ParticleSystem = ps;
  }
  return enemy;
}

// A pooled burst: PooledParticle plays it when taken and returns it after `duration`.
Engine::ParticleSystem& AddPooledBurst(GameObject& root, PoolType type, const BurstLook& look, float duration) {
  // AddBurst would start by itself on enable, so that is turned off here and the start is left to
  // PooledParticle. `type` has to be the pool the template is listed under in EnemyPools, and
  // `duration` should outlast the longest particle, or the burst is taken back while still
  // visible.
  auto& ps = AddBurst(root, look);
  ps.Main().playOnAwake = false;
  ps.SetSortingOrder(ENEMY_EFFECT_ORDER);
  auto& pooled = root.AddComponent<Module::Pooling::PooledParticle>();
  pooled.m_PoolType = type;
  pooled.m_Duration = duration;
  return ps;
}

// One system of the apparition: it emits for `duration` seconds once played.
Engine::ParticleSystem& AddGathering(GameObject& o, float duration) {
  auto& ps = o.AddComponent<Engine::ParticleSystem>();
  auto& main = ps.Main();
  main.duration = duration;
  main.loop = false;
  main.playOnAwake = false;
  main.simulationSpace = Engine::SimulationSpace::World;
  main.startColor = Color::white;
  // Only switched on here: the colours are left to ApparitionColorChanger, and a caller that wants
  // growth instead of the default curve sets its own size curve.
  ps.ColorOverLifetime().enabled = true;
  ps.SizeOverLifetime().enabled = true;
  ps.RendererSettings().blend = Engine::BlendMode::Additive;
  ps.SetSortingOrder(ENEMY_EFFECT_ORDER);
  return ps;
}

}  // namespace EnemyParts


// The triangle points up, so -90 degrees turns its tip to +x, the way the enemy faces.
Engine::ObjectTemplate FollowerTemplate() {
  return Engine::ObjectTemplate("Follower", [](GameObject& root) {
    auto& e = EnemyParts::BuildEnemy<Shooter::EnemyBehaviour>(
        root, {Sprite::Triangle({0.62f, 0.78f}).Outlined(EnemyParts::OUTLINE), -90, 0.34f, true});
    e.m_Type = PoolType::ENEMY_DEFAULT;
    e.m_MaxLifePoints = 2;
    e.m_Speed = 2.6f;
    e.m_RotationSpeed = 8;
  });
}

Engine::ObjectTemplate ShooterTemplate() {
  return Engine::ObjectTemplate("Shooter", [](GameObject& root) {
    // No trail, so m_ParticleSystem keeps its default value on this enemy.
    auto& e = EnemyParts::BuildEnemy<Shooter::DistanceEnemyBehaviour>(root, {Sprite::Polygon(6, 0.9f).Outlined(EnemyParts::OUTLINE), 0, 0.42f, false});
    e.m_Type = PoolType::ENEMY_DISTANCE;
    e.m_MaxLifePoints = 3;
    e.m_Speed = 2.2f;
    e.m_RotationSpeed = 3;
    e.m_DistanceMin = 4.5f;
    e.m_DistanceMax = 8;
    // A core inside the spinning hexagon.
    EnemyParts::AddSprite(AddChild(e.m_Visual->GetGameObject(), "Core"), Sprite::Star(3, 0.45f, 0.4f), EnemyParts::ENEMY_ORDER);

    GameObject& gunObject = AddChild(root, "Gun");
    auto& gun = gunObject.AddComponent<Shooter::ProjectileCreator>();
    // The link goes both ways: the gun knows its enemy, and the enemy gets the gun below, once the
    // spawn points are in place.
    gun.m_Enemy = e;
    for (int i = 0; i < EnemyParts::SHOOTER_SPAWN_POINTS; ++i) {
      // Five points 72 degrees apart, counterclockwise from +x: i = 0 gives (0.85, 0) and i = 1
      // about (0.26, 0.81). The gun's list keeps this order.
      const float a = glm::radians(360.0f * static_cast<float>(i) / EnemyParts::SHOOTER_SPAWN_POINTS);
      GameObject& point = AddChild(gunObject, "SpawnPoint", {EnemyParts::SHOOTER_GUN_RADIUS * std::cos(a), EnemyParts::SHOOTER_GUN_RADIUS * std::sin(a), 0});
      gun.m_PlaceToSpawnBullets.push_back(point.GetTransform());
    }
    e.m_ProjectileCreator = gun;
  });
}

Engine::ObjectTemplate ProtectorTemplate() {
  return Engine::ObjectTemplate("Protector", [](GameObject& root) {
    auto& e = EnemyParts::BuildEnemy<Shooter::ShieldEnemyBehaviour>(root, {Sprite::Polygon(4, 0.78f).Outlined(EnemyParts::OUTLINE), 0, 0.36f, true});
    e.m_Type = PoolType::ENEMY_SHIELD;
    e.m_MaxLifePoints = 4;
    e.m_Speed = 2;
    e.m_RotationSpeed = 6;
    e.m_ShieldRotationSpeed = 5;

    // The shield turns its +y to the ship; the bar stands SHIELD_DISTANCE ahead of the body.
    constexpr float SHIELD_DISTANCE = 0.72f;
    constexpr glm::vec2 SHIELD_SIZE{1.5f, 0.2f};
    // The object stays at the enemy's centre and only its art and collider are pushed outwards, so
    // turning it swings the bar around the body. It has its own tag so that a hit on the shield
    // can be told from one on the body.
    GameObject& shieldObject = AddChild(root, "Shield");
    shieldObject.SetTag(SHIELD_TAG);
    shieldObject.SetLayer(Layers::BOUNCE_TARGETS);
    Sprite bar = Sprite::Capsule(SHIELD_SIZE);
    // The pivot is in fractions of the bar's height: 0.5 - 0.72 / 0.2 = -3.1, a point far below
    // the bar. That puts the bar's centre 0.72 from the object's origin, spanning 0.62 to 0.82.
    bar.pivot = {0.5f, 0.5f - SHIELD_DISTANCE / SHIELD_SIZE.y};
    EnemyParts::AddSprite(shieldObject, bar, EnemyParts::ENEMY_ORDER);
    // The offset must match the sprite's pivot shift, or hits would not land where the bar is
    // drawn. The collider is 0.1 thicker than the bar, spanning 0.57 to 0.87, which still clears
    // the body's 0.36.
    shieldObject.AddComponent<Engine::BoxCollider2D>(SHIELD_SIZE + glm::vec2(0, 0.1f), glm::vec2(0, SHIELD_DISTANCE));
    e.m_Shield = shieldObject.AddComponent<Shooter::ShieldBehaviour>();
  });
}

// The collider of 0.45 is sized for the doubled star, 1.0 across, and the outline of 0.05 likewise
// comes out near the other enemies' 0.09. No m_Type is set, as this target belongs to no pool.
Engine::ObjectTemplate TutorialTargetTemplate() {
  return Engine::ObjectTemplate("TutorialTarget", [](GameObject& root) {
    // Drawn at twice its size (TutorialEnemy::VISUAL_SCALE).
    auto& e = EnemyParts::BuildEnemy<Shooter::TutorialEnemy>(root, {Sprite::Star(5, 0.5f, 0.5f).Outlined(0.05f), 0, 0.45f, false});
    e.m_MaxLifePoints = 3;
    e.m_RotationSpeed = 5;
  });
}

Engine::ObjectTemplate EnemyBulletTemplate() {
  return Engine::ObjectTemplate("EnemyBullet", [](GameObject& root) {
    root.SetTag(ENEMY_BULLET_TAG);
    root.SetLayer(Layers::ENEMY_BULLETS);
    auto& bullet = root.AddComponent<Shooter::EnemyBullet>();
    bullet.m_Speed = 8;
    bullet.m_DestructionDelay = 2.5f;
    root.AddComponent<Engine::CircleCollider2D>(0.15f);
    // The creator and the launch colour the first sprite among the children: the core.
    EnemyParts::AddSprite(AddChild(root, "Visual"), Sprite::Circle(0.3f), EnemyParts::ENEMY_BULLET_ORDER);
    // Must come after Visual: if the halo were the first sprite among the children, it would take
    // the colour meant for the core.
    auto& halo = EnemyParts::AddSprite(AddChild(root, "Halo"), SoftGlow(0.75f), EnemyParts::ENEMY_BULLET_ORDER - 1);
    halo.SetBlend(Engine::BlendMode::Additive);
    halo.SetColor(Color(1, 1, 1, 0.25f));
    GameObject& trail = AddChild(root, "Trail");
    // Emits by distance only, about one particle per 0.1 units flown, so the trail is equally
    // dense at any bullet speed.
    auto& ps = AddTrail(trail, {.rate = 0, .rateOverDistance = 10, .speed = {0, 0.1f}, .lifetime = {0.15f, 0.3f}, .size = {0.1f, 0.18f}});
    ps.Main().playOnAwake = true;
    ps.SetSortingOrder(EnemyParts::TRAIL_ORDER);
  });
}

Engine::ObjectTemplate EnemyHitTemplate() {
  return Engine::ObjectTemplate("EnemyHit", [](GameObject& root) {
    // Sparks live 0.25 seconds at most, so the return after 0.4 cuts none of them off. They are
    // built white, and HitColorSwitcher gets the system to colour.
    auto& sparks = EnemyParts::AddPooledBurst(root, PoolType::FX_ENEMY_HIT,
                                  {.count = 8, .speed = {2, 5}, .lifetime = {0.1f, 0.25f}, .size = {0.06f, 0.12f}}, 0.4f);
    root.AddComponent<Shooter::HitColorSwitcher>().m_PS_Hit = sparks;
  });
}

Engine::ObjectTemplate EnemyDestroyTemplate() {
  return Engine::ObjectTemplate("EnemyDestroy", [](GameObject& root) {
    // 0.9 seconds covers both the longest spark (0.55) and the ring below (0.3), since the whole
    // object goes back to the pool at once.
    auto& sparks = EnemyParts::AddPooledBurst(root, PoolType::FX_ENEMY_DESTROY,
                                  {.count = 26, .speed = {3, 9}, .lifetime = {0.25f, 0.55f}, .size = {0.08f, 0.2f}}, 0.9f);
    GameObject& waveObject = AddChild(root, "Shockwave");
    auto& ring = AddBurst(waveObject, {.count = 1, .speed = 0, .lifetime = 0.3f, .size = 2.4f, .drag = 0,
                                       .sprite = Sprite::Ring(1, 0.88f)});
    // Grows the ring from 0.48 to 2.4 units across, in place of the burst's shrinking.
    ring.SizeOverLifetime().size = Engine::AnimationCurve::EaseInOut(0, 0.2f, 1, 1);
    // AddBurst leaves this on, and only the sparks had it turned off by AddPooledBurst. Without
    // this line the ring would start on enable, apart from the sparks.
    ring.Main().playOnAwake = false;
    ring.SetSortingOrder(EnemyParts::ENEMY_EFFECT_ORDER);
    auto& colors = root.AddComponent<Shooter::DeathEnemyColorSwitcher>();
    colors.m_PS_Death_1 = sparks;
    colors.m_PS_Death_2 = ring;
  });
}

Engine::Ref<Engine::ParticleSystem> AddApparitionEffect(GameObject& part, float appearDelay) {
  GameObject& root = AddChild(part, "Apparition");
  auto& colors = root.AddComponent<Shooter::ApparitionColorChanger>();
  // A delay of 0 or less still gives a run of 0.1 seconds, so neither the emission time nor the
  // core's lifetime can be zero.
  const float duration = std::max(appearDelay, 0.1f);

  // Sparks drawn in from a circle to the spawn point.
  auto& gather = EnemyParts::AddGathering(root, duration);
  gather.Main().startLifetime = 0.7f;
  // Negative speed sends the sparks inwards from the edge. In 0.7 seconds they cover 2.4 * 0.7 =
  // 1.68 of the 1.7 radius and die just short of the centre. Change speed, lifetime and radius
  // together, or they stop early or shoot past it.
  gather.Main().startSpeed = -2.4f;
  gather.Main().startSize = Engine::FloatRange(0.08f, 0.16f);
  gather.Emission().rateOverTime = 36;
  gather.Shape().shape = Engine::EmitterShape::Circle;
  gather.Shape().radius = 1.7f;
  gather.Shape().fromEdge = true;
  colors.m_PS_1 = gather;

  // A ring closing on the spawn point twice a second.
  GameObject& ringObject = AddChild(root, "Ring");
  auto& ring = EnemyParts::AddGathering(ringObject, duration);
  ring.Main().startLifetime = 0.5f;
  ring.Main().startSpeed = 0;
  ring.Main().startSize = 3.2f;
  // Two a second with a life of 0.5 means one ring ends as the next begins. Each shrinks from 3.2
  // to 0.32.
  ring.Emission().rateOverTime = 2;
  ring.Shape().shape = Engine::EmitterShape::Point;
  ring.SizeOverLifetime().size = Engine::AnimationCurve::Linear(0, 1, 1, 0.1f);
  ring.RendererSettings().sprite = Sprite::Ring(1, 0.92f);
  colors.m_PS_2 = ring;

  // A glow swelling where the content will appear.
  GameObject& coreObject = AddChild(root, "Core");
  auto& core = EnemyParts::AddGathering(coreObject, duration);
  // The single particle lives for the whole delay, so the glow reaches its full 1.4, from 0.14,
  // just as the time is up.
  core.Main().startLifetime = duration;
  core.Main().startSpeed = 0;
  core.Main().startSize = 1.4f;
  core.Main().maxParticles = 1;
  core.Emission().rateOverTime = 0;
  const Engine::ParticleBurst once{0, 1, 1, 0.01f};
  core.Emission().SetBursts({&once, 1});
  core.Shape().shape = Engine::EmitterShape::Point;
  core.SizeOverLifetime().size = Engine::AnimationCurve::EaseInOut(0, 0.1f, 1, 1);
  colors.m_PS_3 = core;
  // The sparks' system sits on the effect's root, with the ring and the core on its children.
  return gather;
}

std::vector<PoolData> EnemyPools() {
  // Sizes cover the busiest waves (about 25 enemies, each shooter's ring of bullets in
  // flight), spread over the first frames.
  constexpr int32_t PER_FRAME = 8;
  // Each enemy's key equals the m_Type its template sets, and each effect's key its m_PoolType;
  // keep them equal when adding a pool. At 8 a frame, the 56 followers take 7 frames and the 96
  // bullets 12.
  return {
      {PoolType::ENEMY_DEFAULT, FollowerTemplate(), 56, ExtensionMethod::Add, PER_FRAME},
      {PoolType::ENEMY_SHIELD, ProtectorTemplate(), 16, ExtensionMethod::Add, PER_FRAME},
      {PoolType::ENEMY_DISTANCE, ShooterTemplate(), 16, ExtensionMethod::Add, PER_FRAME},
      {PoolType::FX_ENEMY_DESTROY, EnemyDestroyTemplate(), 32, ExtensionMethod::Add, PER_FRAME},
      {PoolType::BULLET_ENEMY, EnemyBulletTemplate(), 96, ExtensionMethod::Add, PER_FRAME},
      {PoolType::FX_ENEMY_HIT, EnemyHitTemplate(), 32, ExtensionMethod::Add, PER_FRAME},
  };
}

}  // namespace Vorlaine::Content
