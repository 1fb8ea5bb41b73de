/*
 * Builds the arena's border and its two mote layers from the ranges the skills library gives, so
 * the picture keeps the same rectangle as play. The border colours itself through ArenaBorder,
 * which listens to the palette, while the motes are handed to a switcher on the arena object.
 */
#include "game/content/ArenaBackdrop.h"

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shooter/fx/BackgroundParticleColorsSwitcher.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Content {
namespace {

using Engine::GameObject;

constexpr float BORDER_ALPHA = 0.5f;
// Far below zero, so sprites with ordinary sorting orders are drawn over the border and the motes.
constexpr int BACKDROP_ORDER = -100;

// Keeps the border in the chosen ship's colour.
class ArenaBorder : public Engine::Component {
 public:
  explicit ArenaBorder(Engine::SpriteRenderer& line) : m_Line(line) {}
  // Tints once straight away as well as on each change, since the palette may have its colour
  // before this component starts. With no palette at this moment nothing is subscribed, and the
  // line keeps the colour it has.
  void Start() override {
    if (Shooter::DAManager* palette = Shooter::DAManager::Instance) Listen(palette->OnColorChanged, [this] { Tint(); });
    Tint();
  }

 private:
  void Tint() {
    Engine::SpriteRenderer* line = m_Line.Get();
    Shooter::DAManager* palette = Shooter::DAManager::Instance;
    if (line && palette) line->SetColor(palette->FirstColor.WithAlpha(BORDER_ALPHA));
  }
  Engine::Ref<Engine::SpriteRenderer> m_Line;
};

// The rate is in motes a second and a mote lives 8 seconds on average, so a rate of 14 keeps about
// 112 alive and 24 about 192. The cap of 200 is just above that: a much higher rate would run into
// it.
Engine::ParticleSystem& Motes(GameObject& parent, const char* name, glm::vec2 area, float size, float rate) {
  GameObject& o = parent.GetScene().CreateObject(name, &parent.GetTransform());
  auto& ps = o.AddComponent<Engine::ParticleSystem>();
  auto& main = ps.Main();
  main.startLifetime = {6, 10};
  main.startSpeed = {0.05f, 0.3f};
  main.startSize = {size * 0.5f, size};
  main.simulationSpace = Engine::SimulationSpace::World;
  main.maxParticles = 200;
  ps.Emission().rateOverTime = rate;
  ps.Shape().shape = Engine::EmitterShape::Box;
  ps.Shape().boxSize = area;
  ps.ColorOverLifetime().enabled = true;
  const Engine::GradientColorKey colors[] = {{Engine::Color::white, 0}, {Engine::Color::white, 1}};
  // Each key is an alpha and a point in the mote's life. A mote living 8 seconds fades in over the
  // first 2.4, stays at half strength, and fades out over the last 2.4, so none pops in or out.
  const Engine::GradientAlphaKey alphas[] = {{0, 0}, {0.5f, 0.3f}, {0.5f, 0.7f}, {0, 1}};
  ps.ColorOverLifetime().color.SetKeys(colors, alphas);
  // Plain blending keeps dark motes visible on the light floors of negative palettes.
  ps.RendererSettings().order = {0, BACKDROP_ORDER};
  return ps;
}

}  // namespace

void AddArenaBackdrop(Engine::Scene& scene) {
  // The rectangle everything keeps to.
  const glm::vec2 x = Shooter::Skills::Library::ArenaX(), y = Shooter::Skills::Library::ArenaY();
  // Each range holds its low end in x and its high end in y: a range of -10 to 14 gives a length
  // of 24 and a centre of 2.
  const glm::vec2 size(x.y - x.x, y.y - y.x);
  GameObject& arena = scene.CreateObject("Arena");
  arena.GetTransform().SetPosition({(x.x + x.y) / 2, (y.x + y.y) / 2, 0});
  GameObject& border = scene.CreateObject("Border", &arena.GetTransform());
  auto& line = border.AddComponent<Engine::SpriteRenderer>();
  line.SetSprite(Engine::Sprite::Box(size, 0.4f).Outlined(0.06f));
  line.SetSortingOrder(BACKDROP_ORDER);
  border.AddComponent<ArenaBorder>(line);

  auto& switcher = arena.AddComponent<Shooter::BackgroundParticleColorsSwitcher>();
  switcher.m_PS_Background_1 = Motes(arena, "MotesNear", size, 0.12f, 14);
  switcher.m_PS_Background_2 = Motes(arena, "MotesFar", size, 0.06f, 24);
}

}  // namespace Vorlaine::Content
