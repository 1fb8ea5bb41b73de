/*
 * Assembles the Eye's fight as an object tree and hands the boss component references to the parts
 * it drives. `EyeTemplate` creates the boss object, lets `BuildEye` add body, beam, visuals and
 * effects, then adds the places and obstacles to the surrounding group, so they don't follow the
 * eye when it moves. Beam, warnings, crown and bursts start switched off and wait for the boss
 * logic. The pooled blasts have a template of their own, which `EyePools` registers.
 */
#include "game/content/EyeTemplate.h"

#include <cmath>
#include <utility>

#include <glm/trigonometric.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/content/BossParts.h"
#include "game/content/EnemyTemplates.h"
#include "game/content/Effects.h"
#include "game/content/EyeAsteroidFields.h"
#include "game/content/Layers.h"
#include "game/content/TemplateParts.h"
#include "game/shooter/bosses/BossEye.h"
#include "game/shooter/bosses/EyeBehaviour.h"
#include "game/shooter/bosses/EyeExplosion.h"
#include "game/shooter/fx/Rotator.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;
using Module::Pooling::ExtensionMethod;
using Module::Pooling::PoolType;

namespace EyeLook {

using namespace TemplateParts;

// The beam under the eye, the eye over the enemies (8), under the ship (10); marks and
// prisms on the floor.
constexpr int FLOOR_ORDER = 1;
constexpr int BEAM_ORDER = 8;
constexpr int BODY_ORDER = 9;
constexpr int BLAST_ORDER = 9;
constexpr float RING = 2.6f;
constexpr float SCLERA = 1.8f;
constexpr float PUPIL = 0.75f;
constexpr float OUTLINE = 0.14f;
constexpr float WALL = 1;
// The aim warning's width on the thin aiming line: as wide as the beam it announces.
constexpr float AIM_WARNING_WIDTH = 3;
// The sweep warning leads the beam by what it turns in a quarter second at full speed.
constexpr float SWEEP_LEAD = 45;

const BossTitle TITLE{"THE EYE", "L'ŒIL", "It has seen every run", "Il a vu chaque partie"};

// Spreads `count` outlined triangles evenly around the eye. One Rotator on the ring object turns
// them together; the eye receives the Rotator and the sprites, so it can change spin and looks.
Shooter::Rotator& AddTriangleRing(GameObject& visual, Shooter::BossEye& eye, const char* name, int count, float radius, float size) {
  GameObject& ring = AddChild(visual, name);
  auto& rotator = ring.AddComponent<Shooter::Rotator>();
  for (int i = 0; i < count; ++i) {
    const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(count);
    GameObject& holder = AddChild(ring, "Slot");
    // Turning the slot and not the triangle puts the triangle on the circle: with 6 slots they
    // stand at 0, 60, 120 degrees and so on, and the offset along the slot's up axis does the
    // rest.
    holder.GetTransform().SetLocalEulerAngles({0, 0, angle});
    // Pointing outwards, away from the eye.
    GameObject& triangle = AddChild(holder, "Triangle", {0, radius, 0});
    eye.m_Sprites.push_back(AddSprite(triangle, Sprite::Triangle({size, size * 1.2f}).Outlined(0.08f), BODY_ORDER));
  }
  eye.m_Triangles.push_back(rotator);
  return rotator;
}

// Makes a child on the warnings layer that carries one disabled collider of type C, built from the
// remaining arguments. It gets its own object because a layer belongs to the whole object, and the
// beam is on the hazards layer.
template <class C, class... A>
C& AddWarning(GameObject& parent, const char* name, A&&... args) {
  GameObject& o = AddChild(parent, name);
  o.SetLayer(Layers::WARNINGS);
  auto& warning = o.AddComponent<C>(std::forward<A>(args)...);
  warning.SetEnabled(false);
  return warning;
}

// The aim warning lies along the beam and takes its length; the sweep warning is the wedge
// just ahead of it (the beam turns counter-clockwise, from the pivot's up axis to its left).
void AddWarnings(GameObject& base, GameObject& beam, Shooter::BossEye& eye) {
  // A box of height 1 centred at 0.5 runs from 0 to 1 along the beam, so the beam's y scale
  // stretches it from the eye outwards. The beam's x scale multiplies the width in the same way.
  eye.m_AimWarning = AddWarning<Engine::BoxCollider2D>(beam, "AimWarning", glm::vec2(AIM_WARNING_WIDTH, 1), glm::vec2(0, 0.5f));
  const float reach = Shooter::BossEye::RAY_LENGTH, lead = glm::radians(SWEEP_LEAD);
  // A triangle with its tip at the pivot: at 45 degrees of lead the third corner lies at about
  // (-0.71, 0.71) times the reach, up and to the left.
  const glm::vec2 wedge[] = {{0, 0}, {0, reach}, {-reach * std::sin(lead), reach * std::cos(lead)}};
  // Hung on the pivot, not the beam: it turns with the sweep but is spared the beam's scale, so
  // its corners are in real lengths.
  eye.m_SweepWarning = AddWarning<Engine::PolygonCollider2D>(base, "SweepWarning", wedge);
}

// The pivot carries the rotation and the beam below it carries the scale. Keeping them apart lets
// sparks and sweep warning follow the turn without being stretched.
void AddBeam(GameObject& o, Shooter::BossEye& eye) {
  GameObject& base = AddChild(o, "LaserBase");
  eye.m_LaserBase = base.GetTransform();
  // The beam grows along the pivot's up axis from the eye: its x scale is its width, its y
  // scale its length.
  GameObject& beam = AddChild(base, "Laser");
  beam.SetTag(ENEMY_TAG);
  beam.SetLayer(Layers::HAZARDS);
  // With an x scale of 0 the beam has no width until the eye widens it.
  beam.GetTransform().SetLocalScale({0, Shooter::BossEye::RAY_LENGTH, 1});
  // Half a unit up, so the unit box starts at the pivot and grows one way only when the beam is
  // scaled.
  GameObject& shape = AddChild(beam, "Shape", {0, 0.5f, 0});
  Sprite ray = Sprite::Box({1, 1});
  ray.softness = 0.35f;
  AddSprite(shape, ray, BEAM_ORDER, EnemyColor()).SetBlend(Engine::BlendMode::Additive);
  // The hit box takes 0.7 of the drawn width, which leaves the soft edges harmless: a beam scaled
  // to 3 hits over 2.1.
  auto& collider = beam.AddComponent<Engine::BoxCollider2D>(glm::vec2(0.7f, 1), glm::vec2(0, 0.5f));
  collider.SetEnabled(false);
  eye.m_Laser = beam.GetTransform();
  eye.m_LaserCollider = collider;
  AddWarnings(base, beam, eye);
  // The sparks start at half of RING, 1.3 from the pivot, which is the rim of the eye.
  auto& sparks = AddTrail(AddChild(base, "LaserSparks", {0, RING * 0.5f, 0}),
                          {.rate = 80, .speed = {4, 9}, .lifetime = {0.2f, 0.5f}, .size = {0.1f, 0.25f}, .color = EnemyColor(), .coneAngle = 8});
  sparks.Main().playOnAwake = false;
  eye.m_PS_Laser = sparks;
}

// The look component sits on the boss object while the pupil it moves hangs under the visual. The
// glint is a child of the pupil and so travels with it.
void AddPupil(GameObject& o, GameObject& visual, Shooter::BossEye& eye) {
  auto& look = o.AddComponent<Shooter::EyeBehaviour>();
  GameObject& pupil = AddChild(visual, "Pupil");
  look.m_Pupil = pupil.GetTransform();
  look.m_Renderer = AddSprite(pupil, Sprite::Circle(PUPIL), BODY_ORDER + 2);
  AddSprite(AddChild(pupil, "Glint", {0.15f, 0.15f, 0}), Sprite::Circle(0.18f), BODY_ORDER + 3, Color::white);
  look.m_Speed = 0.4f;
  eye.m_Eye = look;
}

// Spikes and iris share one inactive parent, so a single activation brings in the whole
// second-phase look. The spikes draw one step behind the ring, the iris level with the sclera and
// below the pupil.
void AddSecondPhase(GameObject& visual, Shooter::BossEye& eye) {
  GameObject& crown = AddChild(visual, "Phase_2");
  crown.SetActive(false);
  auto& spikes = AddSprite(crown, Sprite::Star(14, 0.8f, RING * 1.9f).Outlined(0.1f), BODY_ORDER - 1, EnemyColor());
  spikes.SetBlend(Engine::BlendMode::Additive);
  AddSprite(AddChild(crown, "Iris"), Sprite::Ring(SCLERA * 0.7f, 0.8f), BODY_ORDER + 1, Color(1, 1, 1, 0.8f));
  eye.m_Phase_2 = crown;
}

// `reach` sets the particle speeds: 1.2 gives 2.4 to 7.2, 0.6 gives 1.2 to 3.6. The burst waits to
// be played by the eye.
Engine::ParticleSystem& AddFlash(GameObject& o, const char* name, float reach) {
  auto& burst = AddBurst(AddChild(o, name), {.count = 60, .speed = {reach * 2, reach * 6}, .lifetime = {0.4f, 0.9f}, .size = {0.1f, 0.3f},
                                             .color = EnemyColor(), .drag = 2.5f});
  burst.Main().playOnAwake = false;
  return burst;
}

// Collider, beam and bursts hang on the boss object itself, the drawn parts under "Visual". The
// visual can therefore be scaled or hidden without touching the collider or the beam.
void BuildEye(GameObject& o, Shooter::BossEye& eye) {
  o.SetTag(ENEMY_TAG);
  o.SetLayer(Layers::BOUNCE_TARGETS);
  // A radius of 1.17 against the ring's 1.3, so a shot has to go slightly inside the drawn rim to
  // hit.
  eye.m_Colliders.push_back(o.AddComponent<Engine::CircleCollider2D>(RING * 0.45f));
  eye.m_LifePoints = EYE_LIFE;
  eye.m_Explosion = BossExplosionTemplate(1.8f);
  // Both sets of patterns are built here, before the fight starts, so the change of phase only has
  // to pick the other list.
  eye.m_AttackAsteroid = EyeAsteroidFields();
  eye.m_AttackAsteroid_Phase_2 = EyeAsteroidFieldsPhase2();
  AddBeam(o, eye);

  GameObject& visual = AddChild(o, "Visual");
  eye.m_Visual = visual.GetTransform();
  eye.m_Sprite = AddSprite(AddChild(visual, "Ring"), Sprite::Ring(RING, 0.9f), BODY_ORDER);
  eye.m_Sprites.push_back(eye.m_Sprite);
  eye.m_Sprites.push_back(AddSprite(AddChild(visual, "Sclera"), Sprite::Circle(SCLERA).Outlined(OUTLINE), BODY_ORDER + 1));
  AddTriangleRing(visual, eye, "InnerTriangles", 6, RING * 0.62f, 0.42f);
  AddTriangleRing(visual, eye, "OuterTriangles", 10, RING * 0.82f, 0.3f);
  AddGlow(visual, RING * 2.2f, BODY_ORDER - 2, Color(1, 1, 1, 0.13f));
  AddPupil(o, visual, eye);
  AddSecondPhase(visual, eye);
  eye.m_DisappearFX = AddFlash(o, "DisappearFX", 1.2f);
  eye.m_AppearFX = AddFlash(o, "AppearFX", 0.6f);

  // A separate child, since the boss object is already on the bounce layer. Its radius, 1.3, is a
  // little larger than the body's, which makes the aim ray catch the eye more easily.
  GameObject& aim = AddChild(o, "AimTarget");
  aim.SetLayer(Layers::AIM_LOCK);
  aim.AddComponent<Engine::CircleCollider2D>(RING * 0.5f);
}

void AddPlaces(GameObject& group, Shooter::BossEye& eye) {
  GameObject& places = AddChild(group, "PlacesToSpawn");
  for (const glm::vec2 at : EyePlaces()) {
    GameObject& place = AddChild(places, "Place");
    // A world position, so the places stay fixed in the arena wherever the group is spawned. The
    // eye gets them in the order of `EyePlaces`.
    place.GetTransform().SetPosition(glm::vec3(at, 0));
    AddSprite(place, Sprite::Ring(RING * 1.1f, 0.93f), FLOOR_ORDER, EnemyColor().WithAlpha(0.18f));
    eye.m_PlaceToSpawn.push_back(place.GetTransform());
  }
}

// Sets a world position too, for the same reason as the places: the arena doesn't move with the
// group.
GameObject& AddObstacle(GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size) {
  GameObject& o = AddChild(parent, name);
  o.GetTransform().SetPosition(glm::vec3(at, 0));
  o.SetLayer(Layers::EYE_LASER_OBSTACLES);
  o.AddComponent<Engine::BoxCollider2D>(size);
  return o;
}

// The walls just outside the arena, so the sweep scorches its edges, and two prisms inside.
void AddObstacles(GameObject& group) {
  GameObject& obstacles = AddChild(group, "Obstacles");
  const glm::vec2 x = Shooter::Skills::Library::ARENA_X, y = Shooter::Skills::Library::ARENA_Y;
  // Two wall widths are added so the walls meet over the corners and leave no gap for the beam: an
  // arena 25 across gets walls 27 long.
  const float width = x.y - x.x + 2 * WALL, height = y.y - y.x + 2 * WALL;
  // Centred half a wall beyond the edge, which puts the inner face exactly on the arena's border.
  AddObstacle(obstacles, "WallTop", {0, y.y + WALL / 2}, {width, WALL});
  AddObstacle(obstacles, "WallBottom", {0, y.x - WALL / 2}, {width, WALL});
  AddObstacle(obstacles, "WallLeft", {x.x - WALL / 2, 0}, {WALL, height});
  AddObstacle(obstacles, "WallRight", {x.y + WALL / 2, 0}, {WALL, height});
  for (const glm::vec2 at : EyePrisms()) {
    GameObject& prism = AddObstacle(obstacles, "Prism", at, {0.9f, 0.9f});
    // Turned to a diamond, collider and sprites alike: 0.9 on a side makes it about 1.27 across,
    // so the prism at 5 spans roughly 4.36 to 5.64.
    prism.GetTransform().SetEulerAngles({0, 0, 45});
    AddSprite(prism, Sprite::Box({0.9f, 0.9f}).Outlined(0.1f), FLOOR_ORDER + 1, EnemyColor().WithAlpha(0.8f));
    AddSprite(AddChild(prism, "Core"), Sprite::Box({0.35f, 0.35f}), FLOOR_ORDER + 1, Color(1, 1, 1, 0.6f));
    AddGlow(prism, 1.8f, FLOOR_ORDER, EnemyColor().WithAlpha(0.2f));
  }
}

}  // namespace EyeLook

// Four places near the corners and two on the middle line, mirrored in both axes.
std::vector<glm::vec2> EyePlaces() { return {{-8, 3.3f}, {8, 3.3f}, {-8, -3.3f}, {8, -3.3f}, {0, 3}, {0, -3}}; }

std::vector<glm::vec2> EyePrisms() { return {{-5, 0}, {5, 0}}; }

Engine::ObjectTemplate EyeTemplate() {
  return Engine::ObjectTemplate("EyeFight", [](GameObject& group) {
    GameObject& o = AddBossObject(group, "Eye");
    auto& eye = o.AddComponent<Shooter::BossEye>();
    EyeLook::BuildEye(o, eye);
    EyeLook::AddPlaces(group, eye);
    EyeLook::AddObstacles(group);
    // The roar goes on the eye's parent, so changes to the eye's own scale or activity don't reach
    // it. `AddBossObject` must therefore leave the eye with a parent.
    eye.m_PS_Roar = AddRoar(o.GetTransform().Parent()->GetGameObject(), 1.8f);
    eye.m_TitleGroup = AddBossTitle(group, EyeLook::TITLE);
    eye.m_WhiteScreen = AddWhiteScreen(group);
  });
}

// One blast of the sweep: a small circle on the hazards layer with the enemy tag, like the beam
// itself. Collider and flash are both sized for a scale of 1 and grow together with the root.
Engine::ObjectTemplate EyeExplosionTemplate() {
  return Engine::ObjectTemplate("EyeExplosion", [](GameObject& root) {
    using namespace TemplateParts;
    root.SetTag(ENEMY_TAG);
    root.SetLayer(Layers::HAZARDS);
    auto& blast = root.AddComponent<Shooter::EyeExplosion>();
    // Sized at 1: the blast shows at four times this.
    root.AddComponent<Engine::CircleCollider2D>(0.11f);
    Sprite flash = Sprite::Circle(0.3f);
    flash.softness = 0.4f;
    blast.m_Renderer = AddSprite(root, flash, EyeLook::BLAST_ORDER);
    blast.m_Renderer->SetBlend(Engine::BlendMode::Additive);
  });
}

std::vector<PoolData> EyePools() {
  // A blast every 0.06 s of the sweep, each gone 0.8 s later.
  constexpr int32_t PER_FRAME = 4;
  // At one blast per 0.06 s and a life of 0.8 s, about 14 are alive at once, so 24 leave room to
  // spare.
  return {{PoolType::EYE_EXPLOSION, EyeExplosionTemplate(), 24, ExtensionMethod::Add, PER_FRAME}};
}

}  // namespace Vorlaine::Content
