#include "game/content/KnightTemplate.h"

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/content/BossParts.h"
#include "game/content/EnemyTemplates.h"
#include "game/content/Effects.h"
#include "game/content/Layers.h"
#include "game/content/TemplateParts.h"
#include "game/shooter/bosses/Boss_Knight.h"
#include "game/shooter/bosses/KnightBulletBehaviour.h"
#include "game/shooter/bosses/WaveBullet.h"

namespace Vorlaine::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;
using Module::Pooling::ExtensionMethod;
using Module::Pooling::PoolType;

namespace KnightLook {

using namespace TemplateParts;

// The knight stands over the enemies (8) and their bullets (9), under the ship (10); its
// landing marks lie on the floor.
constexpr int FLOOR_ORDER = 1;
constexpr int BODY_ORDER = 9;
constexpr int BULLET_ORDER = 9;
// Drawn at 1 / Boss_Knight::FULL_SCALE: the knight is shown at 0.6 of its authored size.
constexpr float BODY = 3.4f;
constexpr float OUTLINE = 0.16f;
constexpr float BODY_RADIUS = 1.5f;
constexpr glm::vec3 HORN_START{0, 1.3f, 0};
constexpr glm::vec3 HORN_GROWN{0, 2.25f, 0};

// A bullet root: tagged and layered as every enemy bullet, so the ship takes it as one.
template <class B>
B& BossBulletRoot(GameObject& root) {
  root.SetTag(ENEMY_BULLET_TAG);
  root.SetLayer(Layers::ENEMY_BULLETS);
  return root.AddComponent<B>();
}

const BossTitle TITLE{"THE KNIGHT", "LE CHEVALIER", "Keeper of the arena", "Gardien de l'arène"};

void AddLandingPlaces(GameObject& group, Shooter::Boss_Knight& knight) {
  GameObject& places = AddChild(group, "LandingPlaces");
  for (const glm::vec2 at : KnightLandingPlaces()) {
    GameObject& place = AddChild(places, "LandingPlace");
    place.GetTransform().SetPosition(glm::vec3(at, 0));
    AddSprite(place, Sprite::Ring(2.2f, 0.9f), FLOOR_ORDER, EnemyColor().WithAlpha(0.22f));
    AddSprite(AddChild(place, "Mark"), Sprite::Polygon(4, 0.35f).Outlined(0.05f), FLOOR_ORDER, EnemyColor().WithAlpha(0.35f));
    knight.m_JumpPlaces.push_back(place.GetTransform());
  }
}

void AddHorn(GameObject& visual, Shooter::Boss_Knight& knight) {
  GameObject& horn = AddChild(visual, "Horn", HORN_START);
  horn.GetTransform().SetLocalScale(glm::vec3(0));
  horn.SetActive(false);
  horn.SetTag(ENEMY_TAG);
  horn.SetLayer(Layers::HAZARDS);
  knight.m_HornSpriteRenderer = AddSprite(horn, Sprite::Triangle({0.8f, 1.7f}).Outlined(OUTLINE), BODY_ORDER + 1);
  knight.m_HornCollider = horn.AddComponent<Engine::CircleCollider2D>(0.4f, glm::vec2(0, -0.2f));
  knight.m_Horn = horn.GetTransform();
  knight.m_HornNewPosition = HORN_GROWN;
  knight.m_HornNewScale = glm::vec3(1);
  knight.m_SecondPhaseObjectToEnable.push_back(horn);
}

// The third phase's halo of spikes.
void AddRage(GameObject& visual, Shooter::Boss_Knight& knight) {
  GameObject& rage = AddChild(visual, "Rage");
  rage.SetActive(false);
  auto& spikes = AddSprite(rage, Sprite::Star(16, 0.82f, BODY * 1.35f).Outlined(0.08f), BODY_ORDER - 1, EnemyColor().WithAlpha(0.55f));
  spikes.SetBlend(Engine::BlendMode::Additive);
  knight.m_SecondPhaseObjectToEnable.push_back(rage);
}

void BuildKnight(GameObject& o, Shooter::Boss_Knight& knight) {
  const Color enemy = EnemyColor();
  o.SetTag(ENEMY_TAG);
  o.SetLayer(Layers::BOUNCE_TARGETS);
  knight.m_Collider = o.AddComponent<Engine::CircleCollider2D>(BODY_RADIUS);
  knight.m_LifePoints = KNIGHT_LIFE;
  knight.m_RotationSpeed = 400;
  knight.m_AnimationCurveRotation = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  knight.m_ClampX = KNIGHT_DASH_X;
  knight.m_ClampY = KNIGHT_DASH_Y;
  knight.m_SecondPartSprite = Sprite::Star(8, 0.72f, BODY).Outlined(OUTLINE);
  knight.m_Explosion = BossExplosionTemplate(1.6f);

  GameObject& visual = AddChild(o, "Visual");
  knight.m_Visual = visual.GetTransform();
  knight.m_Sprite = AddSprite(AddChild(visual, "Body"), Sprite::Polygon(8, BODY).Outlined(OUTLINE), BODY_ORDER);
  AddSprite(AddChild(visual, "Plate"), Sprite::Polygon(8, BODY * 0.55f).Outlined(0.08f), BODY_ORDER, enemy.WithAlpha(0.8f));
  AddSprite(AddChild(visual, "Core"), Sprite::Circle(0.5f), BODY_ORDER, Color::white);
  // The crest points along the knight's up axis: the way its charge will go.
  AddSprite(AddChild(visual, "Crest", {0, BODY * 0.42f, 0}), Sprite::Triangle({0.7f, 0.5f}), BODY_ORDER, enemy);
  AddGlow(visual, BODY * 2, BODY_ORDER - 1, Color(1, 1, 1, 0.12f));
  AddHorn(visual, knight);
  AddRage(visual, knight);

  GameObject& aim = AddChild(o, "AimTarget");
  aim.SetLayer(Layers::AIM_LOCK);
  aim.AddComponent<Engine::CircleCollider2D>(BODY_RADIUS + 0.2f);
}

}  // namespace KnightLook

std::vector<glm::vec2> KnightLandingPlaces() { return {{-7.5f, 3.2f}, {7.5f, 3.2f}, {0, 0}, {-7.5f, -3.2f}, {7.5f, -3.2f}}; }

Engine::ObjectTemplate KnightTemplate() {
  return Engine::ObjectTemplate("KnightFight", [](GameObject& group) {
    using namespace TemplateParts;
    GameObject& o = AddBossObject(group, "Knight");
    auto& knight = o.AddComponent<Shooter::Boss_Knight>();
    KnightLook::BuildKnight(o, knight);
    KnightLook::AddLandingPlaces(group, knight);
    knight.m_PS_Roar = AddRoar(o.GetTransform().Parent()->GetGameObject(), 1.6f);
    knight.m_TitleGroup = AddBossTitle(group, KnightLook::TITLE);
    knight.m_WhiteScreen = AddWhiteScreen(group);
  });
}

Engine::ObjectTemplate KnightBulletTemplate() {
  return Engine::ObjectTemplate("KnightBullet", [](GameObject& root) {
    using namespace TemplateParts;
    auto& bullet = KnightLook::BossBulletRoot<Shooter::KnightBulletBehaviour>(root);
    bullet.m_Speed = 9;
    bullet.m_DestructionDelay = 3;
    root.AddComponent<Engine::CircleCollider2D>(0.2f);
    // A dart along the bullet's +x, the way it flies; the launch colours this first sprite.
    GameObject& dart = AddChild(root, "Visual");
    dart.GetTransform().SetLocalEulerAngles({0, 0, -90});
    AddSprite(dart, Sprite::Triangle({0.38f, 0.62f}), KnightLook::BULLET_ORDER);
    AddGlow(root, 0.9f, KnightLook::BULLET_ORDER - 1, Color(1, 1, 1, 0.25f));
  });
}

Engine::ObjectTemplate ShockwaveRingTemplate() {
  return Engine::ObjectTemplate("ShockwaveRing", [](GameObject& root) {
    using namespace TemplateParts;
    auto& ring = KnightLook::BossBulletRoot<Shooter::WaveBullet>(root);
    ring.m_DestructionDelay = 1;
    // A shockwave goes on through the ship.
    ring.m_DestroyOnTouch = false;
    // The whole disc hurts, not only its rim: the faint blast inside says so.
    root.AddComponent<Engine::CircleCollider2D>(0.45f);
    Sprite rim = Sprite::Ring(1, 0.78f);
    rim.softness = 0.3f;
    AddSprite(root, rim, KnightLook::BULLET_ORDER).SetBlend(Engine::BlendMode::Additive);
    Sprite blast = Sprite::Circle(0.95f);
    blast.softness = 0.8f;
    AddSprite(AddChild(root, "Blast"), blast, KnightLook::BULLET_ORDER - 1, Color(1, 1, 1, 0.14f)).SetBlend(Engine::BlendMode::Additive);
  });
}

std::vector<PoolData> BossPools() {
  // A landing of the knight's last phase sends four bullets that fly for 3 s, one every
  // second or so; a ring lives for 1 s.
  constexpr int32_t PER_FRAME = 4;
  return {
      {PoolType::BULLET_KNIGHT, KnightBulletTemplate(), 16, ExtensionMethod::Add, PER_FRAME},
      {PoolType::BULLET_WAVE, ShockwaveRingTemplate(), 4, ExtensionMethod::Add, PER_FRAME},
  };
}

}  // namespace Vorlaine::Content
