/*
 * Builds the object trees of the arena hazards. Each public function captures its layout in a
 * lambda that fills in a root object. Shared helpers add the drawn shapes, the harmful colliders
 * and the warning, while the behaviour components on the tree receive references to the parts they
 * drive. Positions are in the frame of the root or of a child, so turning or moving a parent
 * carries everything below it.
 */
#include "game/content/HazardTemplates.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <utility>

#include "engine/math/Gradient.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/content/EnemyTemplates.h"
#include "game/content/Layers.h"
#include "game/content/TemplateParts.h"
#include "game/shooter/enemies/Asteroids.h"
#include "game/shooter/enemies/ElectricDiscBehaviour.h"
#include "game/shooter/enemies/LaserBehaviour.h"
#include "game/shooter/enemies/WaveBehaviour.h"
#include "game/shooter/fx/Rotator.h"

namespace Vorlaine::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;

namespace HazardParts {

using namespace TemplateParts;

// The band lies on the floor, under everything; lasers under the enemies.
constexpr int BAND_ORDER = 1;
// Lightning is drawn at 7, over the beam at 6, and glows also at 7, so both stay under the bodies
// at 8.
constexpr int LASER_ORDER = 6;
constexpr int HAZARD_ORDER = 8;
constexpr float OUTLINE = 0.08f;

// A hazard's collider: it hurts the ship, and only the ship meets it.
template <class C, class... A>
C& AddHarm(GameObject& o, A&&... args) {
  // Tag and layer belong to the whole object, not to the collider, so the harmful shape must sit
  // on an object that may be an enemy as a whole.
  o.SetTag(ENEMY_TAG);
  o.SetLayer(Layers::HAZARDS);
  return o.AddComponent<C>(std::forward<A>(args)...);
}

// Where the hazard will strike, shown to the pilot as the warning shows it to a player.
template <class C, class... A>
C& AddWarning(GameObject& o, A&&... args) {
  // No enemy tag here, unlike AddHarm: the collider only marks a place on the warning layer.
  o.SetLayer(Layers::WARNINGS);
  return o.AddComponent<C>(std::forward<A>(args)...);
}

// The index only varies the look; the place comes from the caller, in the salvo's frame.
void AddAsteroid(GameObject& salvo, Shooter::Asteroids& asteroids, int index, glm::vec3 at) {
  GameObject& rock = AddChild(salvo, "Asteroid", at);
  AddHarm<Engine::CircleCollider2D>(rock, ASTEROID_RADIUS);
  // Lumpy rocks of seven to nine bumps, each turned its own way: no enemy is drawn so.
  GameObject& shape = AddChild(rock, "Rock");
  // The turn is on the drawn child, so the rock's own axes stay aligned with the salvo. Rocks 0
  // and 3 both have seven bumps, but the second is turned by 111 degrees and does not look like a
  // copy.
  shape.GetTransform().SetLocalEulerAngles({0, 0, 37.0f * static_cast<float>(index)});
  const int bumps = 7 + index % 3;
  AddSprite(shape, Sprite::Star(bumps, 0.78f, ASTEROID_RADIUS * 2.3f).Outlined(OUTLINE), HAZARD_ORDER);
  AddSprite(AddChild(shape, "Core"), Sprite::Star(bumps, 0.8f, ASTEROID_RADIUS * 1.5f), HAZARD_ORDER, Color(1, 1, 1, 0.3f));
  AddGlow(rock, ASTEROID_RADIUS * 4, HAZARD_ORDER - 1, Color(1, 1, 1, 0.15f));
  // Rocks must be added in index order, so that entry i of this list stands beside entry i of the
  // speeds.
  asteroids.m_Asteroids.push_back(rock);
}

Engine::Gradient ActiveBeam(const Color& enemy) {
  Engine::Gradient g;
  // Colour runs from the enemy colour to a paler middle and back: a channel of 0.5 rises to 0.8
  // halfway, 60% of the way to white. Both alpha keys are 1, so the beam is opaque along its whole
  // length.
  const Engine::GradientColorKey colors[] = {{enemy, 0}, {Color::Lerp(enemy, Color::white, 0.6f), 0.5f}, {enemy, 1}};
  const Engine::GradientAlphaKey alphas[] = {{1, 0}, {1, 1}};
  g.SetKeys(colors, alphas);
  return g;
}

Engine::LineRenderer& AddLine(GameObject& laser, const char* name, float width, int order) {
  auto& line = AddChild(laser, name).AddComponent<Engine::LineRenderer>();
  // Points are read in the line object's own frame, so the line travels with the sliding laser.
  line.SetUseWorldSpace(false);
  line.SetStartWidth(width);
  line.SetEndWidth(width);
  line.SetSortingOrder(order);
  line.SetBlend(Engine::BlendMode::Additive);
  return line;
}

// An emitter: a diamond with a bright core, sliding out to its end.
Engine::Transform& AddEmitter(GameObject& laser, const char* name) {
  GameObject& emitter = AddChild(laser, name);
  AddSprite(emitter, Sprite::Polygon(4, 0.7f).Outlined(OUTLINE), HAZARD_ORDER);
  AddSprite(AddChild(emitter, "Core"), Sprite::Circle(0.22f), HAZARD_ORDER, Color::white);
  AddGlow(emitter, 1.6f, HAZARD_ORDER - 1, Color(1, 1, 1, 0.18f));
  return emitter.GetTransform();
}

// The disc's frames: a crackling star that never shows the same spikes twice in a row.
std::vector<Sprite> DiscFrames() {
  const float d = DISC_RADIUS * 2.3f;
  // Neighbouring frames differ in their number of spikes (7, 9, 6, 8), also when the list wraps
  // from the last to the first.
  return {Sprite::Star(7, 0.55f, d).Outlined(0.07f), Sprite::Star(9, 0.7f, d).Outlined(0.07f),
          Sprite::Star(6, 0.45f, d).Outlined(0.07f), Sprite::Star(8, 0.62f, d).Outlined(0.07f)};
}

}  // namespace HazardParts

// The layout is moved into the lambda because it owns a vector. The lambda copies the speeds out
// rather than moving them, so the template can be run again with the same layout.
Engine::ObjectTemplate AsteroidSalvoTemplate(AsteroidSalvoLayout layout) {
  return Engine::ObjectTemplate("AsteroidSalvo", [layout = std::move(layout)](GameObject& root) {
    using namespace TemplateParts;
    const Color enemy = EnemyColor();
    // Turning the root turns the whole flight: at 0 degrees the local -x points left, at 90 it
    // points down, at 180 right.
    root.GetTransform().SetEulerAngles({0, 0, layout.angle});
    auto& salvo = root.AddComponent<Shooter::Asteroids>();
    // The band is built one unit across, so the scale to reach is the width itself: 4 gives a band
    // 4 units wide.
    salvo.m_ScaleToReach = layout.bandWidth;

    GameObject& visual = AddChild(root, "Visual");
    // The rocks hang from the root and not from this visual, so scaling it does not stretch them.
    salvo.m_Visual = visual;
    GameObject& band = AddChild(visual, "Band", {layout.bandCentre, 0, 0});
    salvo.m_SpriteRender = AddSprite(band, Sprite::Box({layout.bandLength, 1}), HazardParts::BAND_ORDER, enemy);
    HazardParts::AddWarning<Engine::BoxCollider2D>(band, glm::vec2(layout.bandLength, 1));
    // The ends stand across the band and widen with it.
    const Sprite end = Sprite::Box({0.14f, 1});
    salvo.m_LeftBornRenderer = AddSprite(AddChild(band, "LeftEnd", {-layout.bandLength / 2, 0, 0}), end, HazardParts::BAND_ORDER + 1);
    salvo.m_RightBornRenderer = AddSprite(AddChild(band, "RightEnd", {layout.bandLength / 2, 0, 0}), end, HazardParts::BAND_ORDER + 1);

    // A ragged line across the band: every other rock waits a little further out.
    const size_t count = layout.speeds.size();
    // One radius is kept free at each edge, so the outer rocks touch the band's border from
    // inside. A width of 4 leaves 3.1 for the centres: three rocks stand at -1.55, 0 and 1.55.
    const float spread = layout.bandWidth - 2 * ASTEROID_RADIUS;
    for (size_t i = 0; i < count; ++i) {
      // A lone rock flies down the middle; without this case the division would be 0 by 0.
      const float across = count == 1 ? 0 : spread * (static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f);
      // Odd rocks start 0.99 further out, a little more than a rock's width of 0.9.
      const float out = (i % 2) * 2.2f * ASTEROID_RADIUS;
      HazardParts::AddAsteroid(root, salvo, static_cast<int>(i), {layout.startX + out, across, 0});
    }
    salvo.m_Speed = layout.speeds;
  });
}

Engine::ObjectTemplate LaserFenceTemplate(LaserFenceLayout layout) {
  return Engine::ObjectTemplate("LaserFence", [layout](GameObject& root) {
    using namespace TemplateParts;
    const Color enemy = EnemyColor();
    root.AddComponent<Shooter::WaveBehaviour>().m_DestroyAfter = layout.lifetime;
    GameObject& laserObject = AddChild(root, "Laser");
    auto& laser = laserObject.AddComponent<Shooter::LaserBehaviour>();
    laser.m_Direction = layout.direction;
    laser.m_Speed = layout.speed;
    laser.m_ActiveGradient = HazardParts::ActiveBeam(enemy);

    // The beam's ends are children of the laser object, so they slide with it and keep their
    // distance.
    laser.m_Born_1 = AddChild(laserObject, "Born_1", glm::vec3(layout.end1, 0)).GetTransform();
    laser.m_Born_2 = AddChild(laserObject, "Born_2", glm::vec3(layout.end2, 0)).GetTransform();
    laser.m_VisualBorn_1 = HazardParts::AddEmitter(laserObject, "Emitter_1");
    laser.m_VisualBorn_2 = HazardParts::AddEmitter(laserObject, "Emitter_2");
    // The beam is created with no width, while the lightning lines have theirs from the start.
    laser.m_LineRenderer = HazardParts::AddLine(laserObject, "Beam", 0, HazardParts::LASER_ORDER);
    laser.m_LineRendererFX_1 = HazardParts::AddLine(laserObject, "Lightning_1", 0.04f, HazardParts::LASER_ORDER + 1);
    laser.m_LineRendererFX_2 = HazardParts::AddLine(laserObject, "Lightning_2", 0.025f, HazardParts::LASER_ORDER + 1);

    // The deadly part: a thin box along the whole beam.
    constexpr float THICKNESS = 0.18f;
    const glm::vec2 span = glm::abs(layout.end2 - layout.end1);
    // HORIZONTAL is the way the fence slides, so its beam stands along y and the box is thin in x.
    // Ends (0, -3) and (0, 7) give a box of 0.18 by 10. The ends must share one coordinate, as the
    // span on the thin side is ignored.
    const glm::vec2 size = layout.direction == Shooter::LaserDirection::HORIZONTAL ? glm::vec2(THICKNESS, span.y)
                                                                                   : glm::vec2(span.x, THICKNESS);
    // The midpoint is the collider's offset, since the part need not be at the middle of the beam:
    // the ends above give (0, 2).
    laser.m_ColliderLaser = HazardParts::AddHarm<Engine::BoxCollider2D>(laserObject, size, (layout.end1 + layout.end2) / 2.0f);
  });
}

Engine::ObjectTemplate ElectricDiscsTemplate(ElectricDiscsLayout layout) {
  return Engine::ObjectTemplate("ElectricDiscs", [layout](GameObject& root) {
    using namespace TemplateParts;
    const Color enemy = EnemyColor();
    root.AddComponent<Shooter::WaveBehaviour>().m_DestroyAfter = layout.lifetime;
    if (layout.radius > 0) {
      // The path the discs sweep, so a player sees where not to stand.
      const float outer = layout.radius + DISC_RADIUS / 2, inner = std::max(layout.radius - DISC_RADIUS / 2, 0.0f);
      Sprite orbit = Sprite::Ring(outer * 2, inner / outer);
      orbit.softness = 0.5f;
      AddSprite(AddChild(root, "Orbit"), orbit, HazardParts::BAND_ORDER, enemy.WithAlpha(0.12f));
    }
    GameObject& hub = AddChild(root, "Hub");
    // Only the hub turns, and the discs are its children, so one rotator carries them all round at
    // equal spacing.
    hub.AddComponent<Shooter::Rotator>().m_RotationSpeed = layout.spin;
    const std::vector<Sprite> frames = HazardParts::DiscFrames();
    for (int i = 0; i < layout.count; ++i) {
      // Discs are spread evenly from the +x axis: three stand at 0, 120 and 240 degrees. With a
      // count of 0 the loop never reaches the division.
      const float a = glm::radians(360.0f * static_cast<float>(i) / static_cast<float>(layout.count));
      GameObject& discObject = AddChild(hub, "Disc", {layout.radius * std::cos(a), layout.radius * std::sin(a), 0});
      HazardParts::AddHarm<Engine::CircleCollider2D>(discObject, DISC_RADIUS);
      auto& disc = discObject.AddComponent<Shooter::ElectricDiscBehaviour>();
      disc.m_Sprites = frames;
      // Each disc starts on the next frame, so up to four neighbours differ; the fifth starts on
      // frame 0 again.
      disc.m_Index = i % static_cast<int>(frames.size());
      disc.m_Renderer = AddSprite(AddChild(discObject, "Spark"), frames[0], HazardParts::HAZARD_ORDER, enemy);
      AddSprite(AddChild(discObject, "Core"), Sprite::Circle(DISC_RADIUS * 0.7f), HazardParts::HAZARD_ORDER, Color::white);
      AddGlow(discObject, DISC_RADIUS * 4.5f, HazardParts::HAZARD_ORDER - 1, enemy.WithAlpha(0.35f));
    }
  });
}

}  // namespace Vorlaine::Content
