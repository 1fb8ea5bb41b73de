#include "game/content/ProjectileTemplates.h"

#include "game/content/Layers.h"

#include "engine/core/Scene.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/content/Effects.h"
#include "game/module/pooling/PooledParticle.h"
#include "game/shooter/fx/BulletParticleColorChanger.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/fx/DashParticleColorChanger.h"
#include "game/shooter/projectiles/BlazeTrailPiece.h"
#include "game/shooter/projectiles/BoomerangBullet.h"
#include "game/shooter/projectiles/BouncingBall.h"
#include "game/shooter/projectiles/BulletBehaviour.h"
#include "game/shooter/projectiles/DestroyerBullet.h"
#include "game/shooter/projectiles/MineBullet.h"
#include "game/shooter/projectiles/PiercingBullet.h"
#include "game/shooter/projectiles/ShurikenBullet.h"

namespace Vorlaine::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;
using Module::Pooling::ExtensionMethod;
using Module::Pooling::PoolType;

// Helpers of this file (named, not anonymous: the game builds in unity batches).
namespace ProjectileParts {

// Bullets draw above the floor and enemies' trails, below the ship (order 10).
constexpr int GLOW_ORDER = 4;
constexpr int BULLET_ORDER = 5;
constexpr int EFFECT_ORDER = 6;

struct BulletLook {
  Sprite shape;
  float glowDiameter;
  float colliderRadius;
};

// Root with the behaviour, the trigger and the tag; the look under VisualParent / Visual.
template <class B>
B& BuildBullet(GameObject& root, const BulletLook& look) {
  root.SetTag(BULLET_TAG);
  root.SetLayer(Layers::PLAYER_BULLETS);
  auto& bullet = root.AddComponent<B>();
  root.AddComponent<Engine::CircleCollider2D>(look.colliderRadius);

  GameObject& parent = AddChild(root, "VisualParent");
  auto& glow = parent.AddComponent<Engine::SpriteRenderer>();
  glow.SetSprite(SoftGlow(look.glowDiameter));
  glow.SetBlend(Engine::BlendMode::Additive);
  glow.SetColor(Color(1, 1, 1, 0.22f));
  glow.SetSortingOrder(GLOW_ORDER);

  GameObject& visual = AddChild(parent, "Visual");
  auto& sprite = visual.AddComponent<Engine::SpriteRenderer>();
  sprite.SetSprite(look.shape);
  sprite.SetSortingOrder(BULLET_ORDER);

  bullet.m_Visual = sprite;
  bullet.m_VisualParent = parent.GetTransform();
  return bullet;
}

struct ImpactLook {
  BurstLook sparks;
  float shockwaveDiameter = 0;  // 0: none
  float duration = 0.8f;        // time before the effect goes back to its pool
};

// A pooled burst: PooledParticle plays it when taken and returns it; the palette's bullet
// gradient colours it each time.
Engine::ObjectTemplate ImpactTemplate(const char* name, PoolType type, const ImpactLook& look) {
  return Engine::ObjectTemplate(name, [type, look](GameObject& root) {
    auto& sparks = AddBurst(root, look.sparks);
    sparks.Main().playOnAwake = false;
    sparks.SetSortingOrder(EFFECT_ORDER);
    auto& colors = root.AddComponent<Shooter::BulletParticleColorChanger>();
    colors.m_PSDash.push_back(sparks);
    if (look.shockwaveDiameter > 0) {
      GameObject& wave = AddChild(root, "Shockwave");
      auto& ring = AddShockwave(wave, look.shockwaveDiameter, 0.3f);
      ring.Main().playOnAwake = false;
      ring.SetSortingOrder(EFFECT_ORDER);
      colors.m_PSDash.push_back(ring);
    }
    auto& pooled = root.AddComponent<Module::Pooling::PooledParticle>();
    pooled.m_PoolType = type;
    pooled.m_Duration = look.duration;
  });
}

// A one-shot effect: a ring that swells and fades, and a burst, in the palette's colours
// read when it is built; it destroys itself.
struct FlashLook {
  float ringFrom, ringTo, ringTime;
  BurstLook sparks;
  float lifetime;
};

Engine::ObjectTemplate FlashTemplate(const char* name, const FlashLook& look, bool overheat) {
  return Engine::ObjectTemplate(name, [look, overheat](GameObject& root) {
    const Shooter::DAManager* palette = Shooter::DAManager::Instance;
    const Color tint = palette ? (overheat ? palette->ThirdColor : palette->FirstColor) : Color::white;

    GameObject& ringObject = AddChild(root, "Ring");
    auto& ring = ringObject.AddComponent<Engine::SpriteRenderer>();
    ring.SetSprite(Sprite::Ring(1, 0.88f));
    ring.SetBlend(Engine::BlendMode::Additive);
    ring.SetColor(tint);
    ring.SetSortingOrder(EFFECT_ORDER);
    ringObject.GetTransform().SetLocalScale(glm::vec3(look.ringFrom));
    Engine::DOScale(ringObject.GetTransform(), look.ringTo, look.ringTime).SetEase(Engine::Ease::OutQuad);
    Engine::DOFade(ring, 0.0f, look.ringTime).SetEase(Engine::Ease::InQuad);

    BurstLook sparks = look.sparks;
    sparks.color = tint;
    auto& burst = AddBurst(root, sparks);
    burst.SetSortingOrder(EFFECT_ORDER);
    if (!overheat) root.AddComponent<Shooter::DashParticleColorChanger>().m_PSDash.push_back(burst);
    else if (palette) burst.ColorOverLifetime().color = palette->OverheatGradient;
    root.GetScene().Destroy(root, look.lifetime);
  });
}

}  // namespace ProjectileParts

using namespace ProjectileParts;

Engine::ObjectTemplate PlayerBulletTemplate() {
  return Engine::ObjectTemplate("PlayerBullet", [](GameObject& root) {
    // A four-point sparkle: the spin reads on it.
    auto& b = BuildBullet<Shooter::BulletBehaviour>(root, {Sprite::Star(4, 0.38f, 0.42f), 0.7f, 0.16f});
    b.m_Speed = 20;
    b.m_DestroyDelay = 2;
  });
}

Engine::ObjectTemplate BoomerangBulletTemplate() {
  return Engine::ObjectTemplate("BoomerangBullet", [](GameObject& root) {
    auto& b = BuildBullet<Shooter::BoomerangBullet>(root, {Sprite::Star(3, 0.3f, 0.6f), 0.9f, 0.24f});
    b.m_Speed = 15;
    b.m_DelayBeforeStop = 0.45f;
    b.m_WaitingTimeDelay = 0.2f;
    b.m_RotationSpeed = 720;
    // Long enough to come all the way back across the arena.
    b.m_DestroyDelay = 3.5f;
  });
}

Engine::ObjectTemplate BouncingBallTemplate() {
  return Engine::ObjectTemplate("BouncingBall", [](GameObject& root) {
    auto& b = BuildBullet<Shooter::BouncingBall>(root, {Sprite::Polygon(6, 0.42f).Outlined(0.09f), 0.8f, 0.2f});
    b.m_Speed = 16;
    b.m_BouncingCount = 3;
    b.m_DestroyDelay = 3;
    // A solid core inside the spinning hexagon.
    GameObject& core = AddChild(b.m_Visual->GetGameObject(), "Core");
    auto& dot = core.AddComponent<Engine::SpriteRenderer>();
    dot.SetSprite(Sprite::Circle(0.16f));
    dot.SetSortingOrder(BULLET_ORDER);
  });
}

Engine::ObjectTemplate DestroyerBulletTemplate() {
  return Engine::ObjectTemplate("DestroyerBullet", [](GameObject& root) {
    // A heavy shell along +x; it does not spin.
    auto& b = BuildBullet<Shooter::DestroyerBullet>(root, {Sprite::Capsule({0.62f, 0.3f}), 1.1f, 0.28f});
    b.m_Speed = 15;
    b.m_DestroyDelay = 2.5f;
    b.m_DefaultDamage = 4;
    b.m_ExplosionRadius = 1.6f;
    // Leaves the muzzle slowly, then picks up speed over its first second.
    b.m_SpeedCurve = Engine::AnimationCurve::EaseInOut(0, 0.35f, 1, 1.15f);
  });
}

Engine::ObjectTemplate MineBulletTemplate() {
  return Engine::ObjectTemplate("MineBullet", [](GameObject& root) {
    constexpr float RADIUS = 2.5f;
    constexpr float BLAST_SCALE = 0.5f;
    root.SetTag(BULLET_TAG);
    root.SetLayer(Layers::PLAYER_BULLETS);
  root.SetLayer(Layers::PLAYER_BULLETS);
    auto& mine = root.AddComponent<Shooter::MineBullet>();
    root.AddComponent<Engine::CircleCollider2D>(0.3f);
    mine.m_Speed = 12;
    mine.m_DecrementSpeedPerSecond = 10;
    mine.m_DestroyDelay = 4;
    mine.m_ExplosionRadius = RADIUS;
    mine.m_OverheatBulletCount = 10;
    mine.m_ChangeColorInterval = 0.2f;
    mine.m_VisualizationSizeToReach = BLAST_SCALE;

    // The blast radius, drawn as a faint circle line.
    GameObject& disc = AddChild(root, "Disc");
    auto& discSprite = disc.AddComponent<Engine::SpriteRenderer>();
    discSprite.SetSprite(Sprite::Circle(2 * RADIUS).Outlined(0.07f));
    discSprite.SetSortingOrder(GLOW_ORDER);
    mine.m_SpriteDisc = discSprite;

    // The blast itself: scaled from 0 to BLAST_SCALE, where it covers the radius.
    GameObject& blast = AddChild(root, "Blast");
    auto& blastSprite = blast.AddComponent<Engine::SpriteRenderer>();
    blastSprite.SetSprite(SoftGlow(2 * RADIUS / BLAST_SCALE));
    blastSprite.SetBlend(Engine::BlendMode::Additive);
    blastSprite.SetColor(Color(1, 1, 1, 0.55f));
    blastSprite.SetSortingOrder(EFFECT_ORDER);
    blast.GetTransform().SetLocalScale(glm::vec3(0));
    mine.m_Visualization = blast.GetTransform();

    // The mine body, shown at 0.1 scale: an eight-point star of about 0.45 units.
    GameObject& body = AddChild(root, "Visual");
    auto& bodySprite = body.AddComponent<Engine::SpriteRenderer>();
    bodySprite.SetSprite(Sprite::Star(8, 0.62f, 4.5f));
    bodySprite.SetSortingOrder(BULLET_ORDER);
    body.GetTransform().SetLocalScale(glm::vec3(Shooter::MineBullet::SPRITE_SCALE));
    mine.m_Visual = bodySprite;
  });
}

Engine::ObjectTemplate PiercingBulletTemplate() {
  return Engine::ObjectTemplate("PiercingBullet", [](GameObject& root) {
    // A long needle along +x that goes through enemies (shields still stop it).
    auto& b = BuildBullet<Shooter::PiercingBullet>(root, {Sprite::Capsule({0.9f, 0.11f}), 0.6f, 0.13f});
    b.m_Speed = 26;
    b.m_DestroyDelay = 1.5f;
    b.m_DestroyOnCollision = false;
  });
}

Engine::ObjectTemplate ShurikenBulletTemplate() {
  return Engine::ObjectTemplate("ShurikenBullet", [](GameObject& root) {
    auto& b = BuildBullet<Shooter::ShurikenBullet>(root, {Sprite::Star(4, 0.3f, 0.65f), 0.9f, 0.3f});
    b.m_RotationSpeed = 500;
    b.m_DestroyOnCollision = false;
  });
}

Engine::ObjectTemplate BlazeTrailPieceTemplate() {
  return Engine::ObjectTemplate("BlazeTrailPiece", [](GameObject& root) {
    // A wide flame-tongued star over a wider glow, bigger than any bullet: it flickers round
    // and dies down where it lies.
    auto& b = BuildBullet<Shooter::BlazeTrailPiece>(root, {Sprite::Star(7, 0.45f, 1.5f), 2.8f, 0.6f});
    b.m_Speed = 0;
    b.m_DestroyDelay = 2.5f;
    b.m_DestroyOnCollision = false;
  });
}

Engine::ObjectTemplate PlayerBulletImpactTemplate() {
  return ImpactTemplate("PlayerBulletImpact", PoolType::FX_PLAYER_BULLET,
                        {.sparks = {.count = 10, .speed = {2, 5}, .lifetime = {0.12f, 0.28f}, .size = {0.06f, 0.13f}},
                         .duration = 0.5f});
}

Engine::ObjectTemplate DestroyerImpactTemplate() {
  return ImpactTemplate("DestroyerImpact", PoolType::FX_PLAYER_BULLET_DESTROYER,
                        {.sparks = {.count = 28, .speed = {3, 9}, .lifetime = {0.2f, 0.45f}, .size = {0.1f, 0.22f}},
                         .shockwaveDiameter = 3.2f,
                         .duration = 0.7f});
}

Engine::ObjectTemplate MineExplosionTemplate() {
  return ImpactTemplate("MineExplosion", PoolType::FX_PLAYER_BULLET_MOLE,
                        {.sparks = {.count = 40, .speed = {4, 12}, .lifetime = {0.25f, 0.6f}, .size = {0.1f, 0.25f}},
                         .shockwaveDiameter = 5.0f,
                         .duration = 0.9f});
}

Engine::ObjectTemplate PiercingImpactTemplate() {
  return ImpactTemplate("PiercingImpact", PoolType::FX_PIERCING_BULLET,
                        {.sparks = {.count = 8,
                                    .speed = {5, 10},
                                    .lifetime = {0.1f, 0.22f},
                                    .size = {0.5f, 0.8f},
                                    .drag = 6,
                                    .sprite = Sprite::Capsule({0.5f, 0.07f})},
                         .duration = 0.5f});
}

Engine::ObjectTemplate OverheatEffectTemplate() {
  return FlashTemplate("OverheatEffect",
                       {.ringFrom = 0.5f,
                        .ringTo = 10,
                        .ringTime = 0.45f,
                        .sparks = {.count = 60, .speed = {4, 13}, .lifetime = {0.35f, 0.8f}, .size = {0.12f, 0.3f}, .drag = 2},
                        .lifetime = 1.2f},
                       true);
}

Engine::ObjectTemplate DashEffectTemplate() {
  return FlashTemplate("DashEffect",
                       {.ringFrom = 0.3f,
                        .ringTo = 2.2f,
                        .ringTime = 0.25f,
                        .sparks = {.count = 14, .speed = {1.5f, 4}, .lifetime = {0.15f, 0.35f}, .size = {0.08f, 0.16f}},
                        .lifetime = 0.6f},
                       false);
}

std::vector<PoolData> ProjectilePools() {
  // Sizes cover the fastest gun of each kind over its bullets' life time, with room for the
  // mine's overwhelm ring and the bullets-after-dash skill; spread over the first frames.
  constexpr int32_t PER_FRAME = 8;
  return {
      {PoolType::BULLET_DEFAULT, PlayerBulletTemplate(), 96, ExtensionMethod::Add, PER_FRAME},
      {PoolType::FX_PLAYER_BULLET, PlayerBulletImpactTemplate(), 64, ExtensionMethod::Add, PER_FRAME},
      {PoolType::BULLET_DESTROYER, DestroyerBulletTemplate(), 16, ExtensionMethod::Add, PER_FRAME},
      {PoolType::FX_PLAYER_BULLET_DESTROYER, DestroyerImpactTemplate(), 16, ExtensionMethod::Add, PER_FRAME},
      {PoolType::BULLET_MINE, MineBulletTemplate(), 24, ExtensionMethod::Add, PER_FRAME},
      {PoolType::FX_PLAYER_BULLET_MOLE, MineExplosionTemplate(), 24, ExtensionMethod::Add, PER_FRAME},
      {PoolType::PIERCING_BULLET, PiercingBulletTemplate(), 32, ExtensionMethod::Add, PER_FRAME},
      {PoolType::BOOMERANG_BULLET, BoomerangBulletTemplate(), 32, ExtensionMethod::Add, PER_FRAME},
      {PoolType::BOUNCING_BULLET, BouncingBallTemplate(), 48, ExtensionMethod::Add, PER_FRAME},
      {PoolType::FX_PIERCING_BULLET, PiercingImpactTemplate(), 48, ExtensionMethod::Add, PER_FRAME},
      // A piece every 0.4 s of a 5 s state, each burning for 2.5 s.
      {PoolType::BLAZE_TRAIL, BlazeTrailPieceTemplate(), 16, ExtensionMethod::Add, PER_FRAME},
  };
}

int ApplyProjectilePools(Module::Pooling::PoolManager& manager, Engine::Transform* poolsParent) {
  return ApplyPools(manager, ProjectilePools(), poolsParent);
}

}  // namespace Vorlaine::Content
