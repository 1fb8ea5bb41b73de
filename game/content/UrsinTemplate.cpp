/*
 * Builds the object trees for a boss fight and its bullets; the behaviour is left to the
 * components wired up here. UrsinTemplate makes the boss object, BuildUrsin gives it a body, a
 * rotator carrying the tails and an aim target, and AddPath lays the waypoints beside it in the
 * group. The helpers append to the boss component's lists as they go, so the order of the calls is
 * the order of its tails and places. World sizes under the boss are multiplied by UNSCALE to
 * cancel its scale.
 */
#include "game/content/UrsinTemplate.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/content/BossParts.h"
#include "game/content/EnemyTemplates.h"
#include "game/content/Layers.h"
#include "game/content/TemplateParts.h"
#include "game/shooter/bosses/Boss_Ursin.h"
#include "game/shooter/bosses/UrsinBulletBehaviour.h"
#include "game/shooter/bosses/UrsinLaserBehaviour.h"
#include "game/shooter/bosses/UrsinTail.h"

namespace Vorlaine::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;
using Module::Pooling::ExtensionMethod;
using Module::Pooling::PoolType;

namespace UrsinLook {

using namespace TemplateParts;

// Higher orders draw on top: the floor path lies under the beams, and the heads and shell cover
// the beams' ends.
constexpr int FLOOR_ORDER = 1;
constexpr int BEAM_ORDER = 6;
constexpr int BODY_ORDER = 9;
constexpr int BULLET_ORDER = 9;
// Drawn at 1 / Boss_Ursin::FULL_SCALE: the ursin is shown at 0.75 of its authored size.
constexpr float UNSCALE = 1 / Shooter::Boss_Ursin::FULL_SCALE;
constexpr float BODY = 3.6f;
constexpr float BODY_RADIUS = 1.45f;
constexpr float OUTLINE = 0.15f;
// A tail's reach in the ursin's own units: 6 world units, so the arena's sides stay clear
// of the beams when it stands in the middle.
constexpr float TAIL_REACH = -8;
constexpr float HELD_HEAD = -1.6f;
constexpr float BEAM_START = -1.5f;
// The head is grown to half its authored size.
constexpr float HEAD = 2.4f;

const BossTitle TITLE{"THE URSIN", "L'OURSIN", "Spines of light", "Des épines de lumière"};

// The points are in world space, so the beam object's turn and scale do not apply to them. The
// main line tapers from 0.22 to 0.132.
Engine::LineRenderer& AddBeamLine(GameObject& beam, const char* name, float width) {
  auto& line = AddChild(beam, name).AddComponent<Engine::LineRenderer>();
  line.SetUseWorldSpace(true);
  line.SetStartWidth(width);
  line.SetEndWidth(width * 0.6f);
  line.SetSortingOrder(BEAM_ORDER);
  line.SetBlend(Engine::BlendMode::Additive);
  return line;
}

// The harmful parts of a tail: they meet the ship alone.
template <class C, class... A>
C& AddHarm(GameObject& o, A&&... args) {
  o.SetTag(ENEMY_TAG);
  o.SetLayer(Layers::HAZARDS);
  return o.AddComponent<C>(std::forward<A>(args)...);
}

// Hangs one tail on the shared rotator. The tail object keeps its fixed slot angle, while its
// inner Rotator can turn head, chevron and beam together without disturbing that angle.
void AddTail(GameObject& rotator, Shooter::Boss_Ursin& ursin, int index) {
  GameObject& o = AddChild(rotator, "Tail");
  // Six tails stand 60 degrees apart: index 2 gives 360 * 2 / 6 = 120.
  o.GetTransform().SetLocalEulerAngles({0, 0, 360.0f * static_cast<float>(index) / URSIN_TAILS});
  o.SetActive(false);
  auto& tail = o.AddComponent<Shooter::UrsinTail>();
  tail.m_MaxDistance = TAIL_REACH;
  tail.m_AttackColor = Color::Lerp(EnemyColor(), Color::white, 0.8f);
  GameObject& tailRotator = AddChild(o, "Rotator");
  tail.m_Rotator = tailRotator.GetTransform();

  GameObject& head = AddChild(tailRotator, "Head", {0, HELD_HEAD, 0});
  AddHarm<Engine::CircleCollider2D>(head, HEAD * 0.4f);
  tail.m_TailHead = head;
  tail.m_Tail = AddSprite(head, Sprite::Polygon(6, HEAD).Outlined(0.16f), BODY_ORDER);
  AddSprite(AddChild(head, "Core"), Sprite::Circle(HEAD * 0.4f), BODY_ORDER, Color::white);
  // Beside the head, pointing the way a sweep turns (anticlockwise): white-hot before it.
  GameObject& chevron = AddChild(head, "Warning", {HEAD * 0.85f, 0, 0});
  // The triangle points up its own +y; -90 turns it to +x, the way an anticlockwise turn carries a
  // head that hangs below the centre.
  chevron.GetTransform().SetLocalEulerAngles({0, 0, -90});
  tail.m_SpriteAttack = AddSprite(chevron, Sprite::Triangle({HEAD * 0.45f, HEAD * 0.8f}), BODY_ORDER);

  // The beam object's up axis runs from the ursin to the head; it is kept at world scale
  // so that its collider's length is the beam's.
  GameObject& beam = AddChild(tailRotator, "Beam");
  beam.GetTransform().SetLocalEulerAngles({0, 0, 180});
  // 1 / 0.75 cancels the ursin's 0.75, so the collider's sizes below are in world units.
  beam.GetTransform().SetLocalScale(glm::vec3(UNSCALE));
  auto& laser = beam.AddComponent<Shooter::UrsinLaserBehaviour>();
  laser.m_Collider = AddHarm<Engine::BoxCollider2D>(beam, glm::vec2(Shooter::UrsinLaserBehaviour::COLLIDER_WIDTH, 0));
  // The near end stays fixed and the far end is the head's own transform, so the beam stretches
  // with the head: at full reach it spans 8 - 1.5 = 6.5 units, 4.875 in the world.
  laser.m_Born_1 = AddChild(tailRotator, "Born_1", {0, BEAM_START, 0}).GetTransform();
  laser.m_Born_2 = head.GetTransform();
  laser.m_LineRenderer = AddBeamLine(beam, "Beam", 0.22f);
  laser.m_LineRenderer_Visual_1 = AddBeamLine(beam, "Lightning_1", 0.07f);
  laser.m_LineRenderer_Visual_2 = AddBeamLine(beam, "Lightning_2", 0.05f);
  // The laser and the tail share these three lines; a line added above must join this list to take
  // the tail's colour.
  for (const auto& line : {laser.m_LineRenderer, laser.m_LineRenderer_Visual_1, laser.m_LineRenderer_Visual_2})
    tail.m_ColoredLineRenderer.push_back(line);
  ursin.m_Tails.push_back(tail);
}

// The path hangs from the group and not from the boss, so its markers stay put while the boss
// moves.
void AddPath(GameObject& group, Shooter::Boss_Ursin& ursin) {
  GameObject& path = AddChild(group, "Path");
  auto& trace = path.AddComponent<Engine::LineRenderer>();
  trace.SetUseWorldSpace(true);
  trace.SetStartWidth(0.08f);
  trace.SetEndWidth(0.08f);
  trace.SetSortingOrder(FLOOR_ORDER);
  trace.SetLoop(true);
  trace.SetColors(EnemyColor().WithAlpha(0.18f), EnemyColor().WithAlpha(0.18f));
  const std::vector<glm::vec2> points = UrsinPath();
  trace.SetPositionCount(static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) {
    GameObject& place = AddChild(path, "Place");
    place.GetTransform().SetPosition(glm::vec3(points[i], 0));
    AddSprite(place, Sprite::Polygon(4, 0.45f).Outlined(0.05f), FLOOR_ORDER, EnemyColor().WithAlpha(0.3f));
    trace.SetPosition(static_cast<int>(i), glm::vec3(points[i], 0));
    ursin.m_Places.push_back(place.GetTransform());
  }
}

void BuildUrsin(GameObject& o, Shooter::Boss_Ursin& ursin) {
  const Color enemy = EnemyColor();
  o.SetTag(ENEMY_TAG);
  o.SetLayer(Layers::BOUNCE_TARGETS);
  o.AddComponent<Engine::CircleCollider2D>(BODY_RADIUS * UNSCALE);
  ursin.m_LifePoints = URSIN_LIFE;
  ursin.m_Explosion = BossExplosionTemplate(1.9f);

  GameObject& visual = AddChild(o, "Visual");
  ursin.m_Visual = visual.GetTransform();
  ursin.m_Sprite = AddSprite(AddChild(visual, "Shell"), Sprite::Star(14, 0.7f, BODY * UNSCALE).Outlined(OUTLINE), BODY_ORDER);
  AddSprite(AddChild(visual, "Inner"), Sprite::Polygon(7, BODY * UNSCALE * 0.55f).Outlined(0.1f), BODY_ORDER, enemy.WithAlpha(0.85f));
  AddSprite(AddChild(visual, "Core"), Sprite::Circle(0.9f), BODY_ORDER, Color::white);
  AddGlow(visual, BODY * UNSCALE * 2, BODY_ORDER - 1, Color(1, 1, 1, 0.12f));

  GameObject& rotator = AddChild(o, "Rotator");
  ursin.m_Rotator = rotator.GetTransform();
  for (int i = 0; i < URSIN_TAILS; ++i) AddTail(rotator, ursin, i);

  GameObject& aim = AddChild(o, "AimTarget");
  aim.SetLayer(Layers::AIM_LOCK);
  // Wider than the body by 0.2 world units, 1.65 against 1.45, and on a layer of its own, apart
  // from the collider that takes hits.
  aim.AddComponent<Engine::CircleCollider2D>((BODY_RADIUS + 0.2f) * UNSCALE);
}

}  // namespace UrsinLook

// Clockwise from the top middle around a 13 by 6 rectangle. The first point is repeated at the end
// to close the route, so change both together.
std::vector<glm::vec2> UrsinPath() { return {{0, 3}, {6.5f, 3}, {6.5f, -3}, {-6.5f, -3}, {-6.5f, 3}, {0, 3}}; }

Engine::ObjectTemplate UrsinTemplate() {
  return Engine::ObjectTemplate("UrsinFight", [](GameObject& group) {
      using namespace TemplateParts;
    GameObject& o = AddBossObject(group, "Ursin");
    auto& ursin = o.AddComponent<Shooter::Boss_Ursin>();
    UrsinLook::BuildUrsin(o, ursin);
    UrsinLook::AddPath(group, ursin);
    AddBossShow(ursin, group, UrsinLook::TITLE, 1.9f);
  });
}

Engine::ObjectTemplate UrsinBulletTemplate() {
  return Engine::ObjectTemplate("UrsinBullet", [](GameObject& root) {
      using namespace TemplateParts;
    root.SetTag(ENEMY_BULLET_TAG);
    root.SetLayer(Layers::ENEMY_BULLETS);
    auto& bullet = root.AddComponent<Shooter::UrsinBulletBehaviour>();
    bullet.m_Speed = 6;
    root.AddComponent<Engine::CircleCollider2D>(0.22f);
    // A triangle pointing along +x, the way it flies, grown to 0.3 of its authored size.
    constexpr float SCALE = Shooter::UrsinBulletBehaviour::SCALE;
    GameObject& visual = AddChild(root, "Visual");
    visual.GetTransform().SetLocalEulerAngles({0, 0, -90});
    visual.GetTransform().SetLocalScale(glm::vec3(SCALE));
    // Dividing by SCALE cancels it: at 0.3 the triangle is built 1.5 by 2 and shows as 0.45 by
    // 0.6. The collider sits on the unscaled root and keeps its 0.22.
    AddSprite(visual, Sprite::Triangle({0.45f / SCALE, 0.6f / SCALE}), UrsinLook::BULLET_ORDER);
    AddGlow(root, 0.9f, UrsinLook::BULLET_ORDER - 1, Color(1, 1, 1, 0.22f));
  });
}

std::vector<PoolData> UrsinPools() {
  // A ring of 10 every 3 s, each living 6 s: three rings at once.
  constexpr int32_t PER_FRAME = 5;
  // The 30 is three rings of 10; a bigger ring, a shorter gap or a longer life calls for more.
  return {{PoolType::BULLET_BOSS_TRIANGLE, UrsinBulletTemplate(), 30, ExtensionMethod::Add, PER_FRAME}};
}

}  // namespace Vorlaine::Content
