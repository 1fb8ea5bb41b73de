#include "game/content/WormTemplate.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/content/BossParts.h"
#include "game/content/EnemyTemplates.h"
#include "game/content/Effects.h"
#include "game/content/Layers.h"
#include "game/content/TemplateParts.h"
#include "game/shooter/bosses/Boss_Worm.h"
#include "game/shooter/bosses/MarkerManager.h"
#include "game/shooter/bosses/WormBulletBehaviour.h"
#include "game/shooter/bosses/WormMovement.h"
#include "game/shooter/bosses/WormPartBehaviour.h"

namespace Vorlaine::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;
using Module::Pooling::ExtensionMethod;
using Module::Pooling::PoolType;

namespace WormLook {

using namespace TemplateParts;

// Over the enemies (8), under the ship (10).
constexpr int BODY_ORDER = 9;
constexpr int BULLET_ORDER = 9;
constexpr int WARNING_ORDER = 2;
// Drawn at 1 / Boss_Worm::FULL_SCALE: the head is shown at 1.4 times these sizes.
constexpr float HEAD = 1.3f;
constexpr float SEGMENT = 1.25f;
constexpr float OUTLINE = 0.14f;
constexpr int SEGMENTS = 6;
constexpr glm::vec2 ARENA_EDGE{11.6f, 6.1f};

const BossTitle TITLE{"THE WORM", "LE VER", "It came up through the floor", "Il est sorti du sol"};

// The sideways firing direction of a pass from `from` to `to`: across its path.
float SideAngle(glm::vec2 from, glm::vec2 to) {
  const glm::vec2 path = to - from;
  return glm::degrees(std::atan2(path.y, path.x)) + 90;
}

// An entry or exit point: its first child turns to the pass's sideways direction, and a
// flare on the arena's edge warns where the worm will come in.
void AddPoint(GameObject& area, glm::vec2 at, float sideAngle, std::vector<Engine::Ref<Engine::Transform>>& points) {
  GameObject& point = AddChild(area, "Point");
  point.GetTransform().SetPosition(glm::vec3(at, 0));
  AddChild(point, "Side").GetTransform().SetLocalEulerAngles({0, 0, sideAngle});
  GameObject& warning = AddChild(point, "Warning");
  warning.GetTransform().SetPosition(glm::vec3(glm::clamp(at, -ARENA_EDGE, ARENA_EDGE), 0));
  auto& flare = AddBurst(warning, {.count = 40, .speed = {1, 6}, .lifetime = {0.4f, 0.9f}, .size = {0.12f, 0.3f},
                                   .color = EnemyColor(), .drag = 2});
  flare.Main().playOnAwake = false;
  flare.SetSortingOrder(WARNING_ORDER);
  points.push_back(point.GetTransform());
}

// Points of `from` paired with those of `to`, k with k.
void AddAreas(GameObject& group, const std::vector<glm::vec2>& from, const std::vector<glm::vec2>& to, Shooter::Boss_Worm::Area& fromArea,
              Shooter::Boss_Worm::Area& toArea, const char* name) {
  GameObject& area = AddChild(group, name);
  for (size_t k = 0; k < from.size() && k < to.size(); ++k) {
    AddPoint(area, from[k], SideAngle(from[k], to[k]), fromArea);
    AddPoint(area, to[k], SideAngle(to[k], from[k]), toArea);
  }
}

Engine::ParticleSystem& AddHurtSparks(GameObject& at, float size) {
  auto& sparks = AddBurst(AddChild(at, "HurtSparks"), {.count = 30, .speed = {size * 2, size * 5}, .lifetime = {0.3f, 0.7f},
                                                        .size = {0.08f, 0.2f}, .color = Color::white, .drag = 2});
  sparks.Main().playOnAwake = false;
  return sparks;
}

Engine::ObjectTemplate SegmentTemplate(int index) {
  return Engine::ObjectTemplate("WormSegment", [index](GameObject& root) {
    root.SetTag(ENEMY_TAG);
    root.SetLayer(Layers::BOUNCE_TARGETS);
    auto& part = root.AddComponent<Shooter::WormPartBehaviour>();
    root.AddComponent<Engine::CircleCollider2D>(SEGMENT * 0.42f);
    // The first child grows in and the bullets leave from it.
    GameObject& visual = AddChild(root, "Visual");
    part.m_Visual = visual.GetTransform();
    part.m_Sprite = AddSprite(visual, Sprite::Polygon(8, SEGMENT).Outlined(OUTLINE), BODY_ORDER - index % 2, EnemyColor());
    part.m_Hurt = Sprite::Star(8, 0.78f, SEGMENT).Outlined(OUTLINE);
    // Ribs across the body: the worm's facing reads from any segment.
    AddSprite(AddChild(visual, "Rib"), Sprite::Box({SEGMENT * 0.7f, 0.1f}), BODY_ORDER, Color(1, 1, 1, 0.6f));
    AddSprite(AddChild(visual, "Core"), Sprite::Circle(SEGMENT * 0.25f), BODY_ORDER, Color::white);
    AddGlow(visual, SEGMENT * 1.8f, BODY_ORDER - 2, Color(1, 1, 1, 0.1f));
    part.m_PSHurt = AddHurtSparks(visual, SEGMENT);
  });
}

void BuildHead(GameObject& o, Shooter::Boss_Worm& worm, Shooter::WormMovement& movement) {
  o.SetTag(ENEMY_TAG);
  o.SetLayer(Layers::BOUNCE_TARGETS);
  o.AddComponent<Engine::CircleCollider2D>(HEAD * 0.45f);
  o.AddComponent<Shooter::MarkerManager>();
  worm.m_LifePoints = WORM_LIFE;
  worm.m_Explosion = BossExplosionTemplate(1.2f);
  worm.m_WormMovement = movement;
  movement.m_Boss = worm;
  movement.m_Head = o;
  for (int i = 0; i < SEGMENTS; ++i) movement.m_BodyParts.push_back(SegmentTemplate(i));

  GameObject& visual = AddChild(o, "Visual");
  worm.m_Visual = visual.GetTransform();
  worm.m_Sprite = AddSprite(AddChild(visual, "Head"), Sprite::Polygon(6, HEAD).Outlined(OUTLINE), BODY_ORDER + 1);
  worm.m_SpriteRenderer = worm.m_Sprite;
  worm.m_Hurt = Sprite::Star(6, 0.7f, HEAD * 1.1f).Outlined(OUTLINE);
  // The head faces its local -y: mandibles ahead, eyes behind them.
  for (const float side : {-1.0f, 1.0f}) {
    GameObject& mandible = AddChild(visual, "Mandible", {side * HEAD * 0.25f, -HEAD * 0.55f, 0});
    mandible.GetTransform().SetLocalEulerAngles({0, 0, 180 + side * 20});
    AddSprite(mandible, Sprite::Triangle({0.3f, 0.6f}), BODY_ORDER + 1, EnemyColor());
    AddSprite(AddChild(visual, "Eye", {side * HEAD * 0.2f, -HEAD * 0.12f, 0}), Sprite::Circle(0.2f), BODY_ORDER + 2, Color::white);
  }
  AddGlow(visual, HEAD * 2.2f, BODY_ORDER - 2, Color(1, 1, 1, 0.14f));
  worm.m_PSHurt = AddHurtSparks(visual, HEAD);

  GameObject& aim = AddChild(o, "AimTarget");
  aim.SetLayer(Layers::AIM_LOCK);
  aim.AddComponent<Engine::CircleCollider2D>(HEAD * 0.6f);
}

}  // namespace WormLook

WormAreaLayout WormAreas() {
  return {.top = {{-6, 9}, {0, 9}, {6, 9}},
          .down = {{-6, -9}, {0, -9}, {6, -9}},
          .left = {{-14, -3.5f}, {-14, 0}, {-14, 3.5f}},
          .right = {{14, -3.5f}, {14, 0}, {14, 3.5f}},
          .topDiag = {{-13, 8.5f}, {13, 8.5f}},
          .downDiag = {{13, -8.5f}, {-13, -8.5f}}};
}

Engine::ObjectTemplate WormTemplate(WormAreaLayout areas) {
  return Engine::ObjectTemplate("WormFight", [areas = std::move(areas)](GameObject& group) {
    GameObject& o = AddBossObject(group, "Worm");
    auto& worm = o.AddComponent<Shooter::Boss_Worm>();
    auto& movement = o.AddComponent<Shooter::WormMovement>();
    WormLook::BuildHead(o, worm, movement);
    WormLook::AddAreas(group, areas.top, areas.down, worm.m_TopArea, worm.m_DownArea, "Vertical");
    WormLook::AddAreas(group, areas.left, areas.right, worm.m_LeftArea, worm.m_RightArea, "Horizontal");
    WormLook::AddAreas(group, areas.topDiag, areas.downDiag, worm.m_TopDiagArea, worm.m_DownDiagArea, "Diagonal");
    worm.m_PS_Roar = AddRoar(o.GetTransform().Parent()->GetGameObject(), 1.4f);
    worm.m_TitleGroup = AddBossTitle(group, WormLook::TITLE);
    worm.m_WhiteScreen = AddWhiteScreen(group);
  });
}

Engine::ObjectTemplate WormBulletTemplate() {
  return Engine::ObjectTemplate("WormBullet", [](GameObject& root) {
    using namespace TemplateParts;
    root.SetTag(ENEMY_BULLET_TAG);
    root.SetLayer(Layers::ENEMY_BULLETS);
    auto& bullet = root.AddComponent<Shooter::WormBulletBehaviour>();
    bullet.m_Speed = 6.5f;
    root.AddComponent<Engine::CircleCollider2D>(0.18f);
    // A seed along the bullet's +x, the way it flies; the launch colours this first sprite.
    AddSprite(AddChild(root, "Visual"), Sprite::Capsule({0.55f, 0.3f}), WormLook::BULLET_ORDER);
    AddGlow(root, 0.8f, WormLook::BULLET_ORDER - 1, Color(1, 1, 1, 0.22f));
  });
}

std::vector<PoolData> WormPools() {
  // A volley is twelve bullets from each of five segments, a ring fifty, each gone within
  // 3.9 s; in the second phase volleys follow each other every second or two.
  constexpr int32_t PER_FRAME = 8;
  return {{PoolType::BULLET_WORM, WormBulletTemplate(), 180, ExtensionMethod::Add, PER_FRAME}};
}

}  // namespace Vorlaine::Content
