/*
 * Renders pictures of shapes, lines, particles and post effects and saves each as a PNG.
 * RenderGallery opens a target (device, pipeline and folder), then draws each page as a frame of
 * its own. The pages share one camera and one set of post effects, so an effect switched on for a
 * page stays on until it is reset. The particle demos are simulated once, before their first page,
 * and then drawn on several. Pages registered with AddGalleryPage come last, so they must be added
 * before RenderGallery runs.
 */
#include "engine/render/Gallery.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/math/Gradient.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/render/Polyline.h"
#include "engine/render/ShaderLibrary.h"

namespace Engine {
namespace {

const Color BACKGROUND(0.06f, 0.06f, 0.1f);
const Color PALETTE[] = {{0.35f, 0.85f, 1.0f}, {1.0f, 0.35f, 0.45f}, {1.0f, 0.85f, 0.3f},
                         {0.5f, 1.0f, 0.55f}, {0.8f, 0.5f, 1.0f}, {1, 1, 1}};

// A static inside a function is built on first use, so a page can be registered even while other
// globals are still being initialised.
std::vector<std::pair<std::string, GalleryPage>>& ExtraPages() {
  static std::vector<std::pair<std::string, GalleryPage>> pages;
  return pages;
}

// The matrix scales first, then turns, then moves, so x and y stay in world units whatever the
// scale.
glm::mat4 At(float x, float y, float degrees = 0, float scale = 1) {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(x, y, 0));
  m = glm::rotate(m, glm::radians(degrees), glm::vec3(0, 0, 1));
  return glm::scale(m, glm::vec3(scale, scale, 1));
}

void Draw(Renderer2D& r, const Sprite& s, const glm::mat4& m, const Color& c, BlendMode blend = BlendMode::Alpha) {
  SpriteStyle style;
  style.color = c;
  style.blend = blend;
  r.DrawSprite(s, m, style);
}

struct NamedSprite {
  const char* name;
  Sprite sprite;
};

// The order picks each shape's colour, and the name becomes part of its page's file name.
std::vector<NamedSprite> AllShapes() {
  return {
      {"circle", Sprite::Circle(1.6f)},
      {"ring", Sprite::Ring(1.6f, 0.7f)},
      {"polygon", Sprite::Polygon(6, 1.6f)},
      {"triangle", Sprite::Triangle({1.4f, 1.6f})},
      {"star", Sprite::Star(5, 0.45f, 1.7f)},
      {"rounded_box", Sprite::Box({1.6f, 1.6f}, 0.35f)},
      {"capsule", Sprite::Capsule({1.8f, 0.8f})},
  };
}

// Every shape in a row: filled, outlined, soft-edged; one shape's variants on its own page.
void ShapesPage(Renderer2D& r) {
  const auto shapes = AllShapes();
  for (size_t i = 0; i < shapes.size(); ++i) {
    // Seven shapes 2.4 apart run from -7.2 to 7.2. An eighth would be centred at 9.6, outside the
    // 8.89 that the default camera shows to each side at 16:9.
    const float x = -7.2f + 2.4f * static_cast<float>(i);
    // The palette has six colours, so the seventh shape takes the first one again.
    const Color& c = PALETTE[i % 6];
    Draw(r, shapes[i].sprite, At(x, 3), c);
    Draw(r, shapes[i].sprite.Outlined(0.12f), At(x, 0.6f), c);
    // Softened in a copy, so the small turned shape drawn last keeps its sharp edge.
    Sprite soft = shapes[i].sprite;
    soft.softness = 0.6f;
    Draw(r, soft, At(x, -1.8f), c, BlendMode::Additive);
    Draw(r, shapes[i].sprite, At(x, -3.9f, 25, 0.6f), c.WithAlpha(0.6f));
  }
}

void ShapePage(Renderer2D& r, const Sprite& sprite, int index) {
  const Color& c = PALETTE[index % 6];
  Draw(r, sprite, At(-5, 1, 0, 2.5f), c);
  Draw(r, sprite.Outlined(0.08f), At(0, 1, 0, 2.5f), c);
  Sprite soft = sprite;
  soft.softness = 0.5f;
  Draw(r, soft, At(5, 1, 0, 2.5f), c, BlendMode::Additive);
  for (int k = 0; k < 8; ++k) {
    // Scales run from 0.15 to 0.99 and turns from 0 to 105 degrees, at x from -7 to 7.
    const float scale = 0.15f + 0.12f * static_cast<float>(k);
    Draw(r, sprite, At(-7 + 2.0f * static_cast<float>(k), -3.5f, 15.0f * static_cast<float>(k), scale), c);
  }
}

void LinesPage(Renderer2D& r) {
  const GradientColorKey colors[] = {{{0.35f, 0.85f, 1.0f}, 0}, {{1.0f, 0.35f, 0.45f}, 0.5f}, {{1.0f, 0.85f, 0.3f}, 1}};
  // Opaque for the first 70 % of the line, then fading out to its end.
  const GradientAlphaKey alphas[] = {{1, 0}, {1, 0.7f}, {0, 1}};
  const Gradient gradient(colors, alphas);

  std::array<glm::vec3, 32> wave{};
  for (size_t i = 0; i < wave.size(); ++i) {
    // Dividing by 31, not 32, puts the last point at t = 1 and so at x = 8. The sine runs to 12
    // radians, a little under two waves.
    const float t = static_cast<float>(i) / (wave.size() - 1);
    wave[i] = {-8 + 16 * t, 3.5f + 0.8f * std::sin(t * 12.0f), 0};
  }
  LineStyle style;
  style.startWidth = 0.05f;
  style.endWidth = 0.4f;
  // The style keeps a pointer, so the gradient must live until the line is drawn.
  style.gradient = &gradient;
  Polyline::Draw(r, wave, style);

  // The last stretch drops almost straight down, which makes the corner before it the tightest:
  // about 61 degrees, against 106 at the others.
  const glm::vec3 zigzag[] = {{-8, 0.5f, 0}, {-6, 2, 0}, {-4, 0.5f, 0}, {-2, 2, 0}, {-1.8f, 0.5f, 0}};
  LineStyle thick;
  thick.startWidth = thick.endWidth = 0.3f;
  thick.startColor = PALETTE[3];
  thick.endColor = PALETTE[4];
  Polyline::Draw(r, zigzag, thick);

  std::array<glm::vec3, 7> hexagon{};
  for (size_t i = 0; i < hexagon.size(); ++i) {
    // Seven corners, 1/7 of a turn apart. The last stops one step short of the first, and the
    // `loop` style joins them, so the first point must not be repeated.
    const float a = static_cast<float>(i) / 7.0f * 6.2831853f;
    hexagon[i] = {std::cos(a) * 1.5f, std::sin(a) * 1.5f, 0};
  }
  LineStyle loop;
  loop.loop = true;
  loop.startWidth = loop.endWidth = 0.12f;
  loop.startColor = loop.endColor = PALETTE[2];
  Polyline::Draw(r, hexagon, loop, At(3, 1.2f));

  // Hairlines to thick bars, additive laser-like beams.
  for (int k = 0; k < 6; ++k) {
    // Each beam climbs 0.3 across the page, so its edges cross pixel rows instead of lying along
    // them. Widths go from 0.02 to 0.42.
    const float y = -1.5f - 0.7f * static_cast<float>(k);
    const glm::vec3 beam[] = {{-8, y, 0}, {8, y + 0.3f, 0}};
    LineStyle laser;
    laser.startWidth = laser.endWidth = 0.02f + 0.08f * static_cast<float>(k);
    laser.startColor = PALETTE[k % 6];
    laser.endColor = PALETTE[(k + 1) % 6].WithAlpha(0.2f);
    laser.blend = BlendMode::Additive;
    Polyline::Draw(r, beam, laser);
  }
}

// Particle kinds, each simulated for a second of fixed steps before the picture.
struct ParticleDemo {
  const char* name;
  ParticleSimulation sim;
  // Where the emitter starts; Simulate moves it, and the pages draw it where it ended.
  glm::vec2 position;
  glm::vec2 velocity;  // of the emitter
  float warmup;        // seconds simulated before the picture
};

// Each demo has its own allocation, so the references that `add` returns stay valid when the
// vector grows.
std::vector<std::unique_ptr<ParticleDemo>> ParticleDemos() {
  std::vector<std::unique_ptr<ParticleDemo>> demos;
  const GradientColorKey fire[] = {{{1, 0.95f, 0.6f}, 0}, {{1, 0.4f, 0.1f}, 0.5f}, {{0.5f, 0.1f, 0.3f}, 1}};
  const GradientAlphaKey fade[] = {{1, 0}, {0, 1}};

  auto add = [&](const char* name, glm::vec2 position, glm::vec2 velocity = {0, 0},
                 float warmup = 1.0f) -> ParticleSimulation& {
    // The simulations get the numbers 7 to 11 by their place in the list, so a demo inserted in
    // the middle changes the number of those after it.
    demos.push_back(std::make_unique<ParticleDemo>(
        ParticleDemo{name, ParticleSimulation(7 + static_cast<uint32_t>(demos.size())), position, velocity, warmup}));
    return demos.back()->sim;
  };

  // Pictured at 0.3 s, before the shortest lifetime of 0.5 s is over.
  ParticleSimulation& burst = add("burst", {-6, 2}, {0, 0}, 0.3f);
  burst.main.loop = true;
  burst.main.duration = 1.2f;
  burst.main.startLifetime = {0.5f, 1.0f};
  burst.main.startSpeed = {1, 4};
  burst.main.startSize = {0.1f, 0.3f};
  burst.main.drag = 1.5f;
  // No steady stream: the particles come from the burst alone.
  burst.emission.rateOverTime = 0;
  const ParticleBurst b[] = {{0.0f, 60, 1, 0.01f}};
  burst.emission.SetBursts(b);
  burst.shape.shape = EmitterShape::Circle;
  burst.shape.radius = 0.1f;
  burst.colorOverLifetime.enabled = true;
  burst.colorOverLifetime.color = Gradient(fire, fade);
  burst.renderer.blend = BlendMode::Additive;

  // Lifetimes start at 1.2 s and the warm-up lasts 1 s, so no particle has died yet: about 80 are
  // in the picture.
  ParticleSimulation& fountain = add("fountain_gravity", {-1, -4});
  fountain.main.startLifetime = {1.2f, 1.6f};
  fountain.main.startSpeed = {6, 8};
  fountain.main.startSize = {0.12f, 0.2f};
  fountain.main.gravityModifier = 1;
  fountain.main.startColor = ColorRange(PALETTE[0], PALETTE[4]);
  fountain.emission.rateOverTime = 80;
  fountain.shape.shape = EmitterShape::Cone;
  fountain.shape.angle = 12;
  fountain.shape.radius = 0.1f;

  // The emitter travels from x = -7 to about -2 in its second of warm-up. In world space the
  // particles stay behind where they were born; living 0.6 s, they mark about the last 3 units of
  // the path.
  ParticleSimulation& trail = add("trail_world_space", {-7, -1.5f}, {5, 0});
  trail.main.simulationSpace = SimulationSpace::World;
  trail.main.startLifetime = {0.6f};
  trail.main.startSpeed = {0.2f};
  trail.main.startSize = {0.35f};
  trail.main.startColor = PALETTE[1];
  // Emission depends on distance alone, 12 a unit, so this demo would stay empty if its emitter
  // stood still.
  trail.emission.rateOverTime = 0;
  trail.emission.rateOverDistance = 12;
  trail.shape.shape = EmitterShape::Point;
  // Just switched on: the size follows the module's default curve.
  trail.sizeOverLifetime.enabled = true;
  trail.colorOverLifetime.enabled = true;
  trail.colorOverLifetime.color = Gradient(fire, fade);
  trail.renderer.blend = BlendMode::Additive;

  ParticleSimulation& ring = add("ring_edge_shapes", {5, 2});
  ring.main.startLifetime = {1.0f};
  ring.main.startSpeed = {0.6f};
  ring.main.startSize = {0.3f};
  ring.main.startRotation = {0, 360};
  ring.main.startColor = PALETTE[2];
  // At 40 a second and a lifetime of 1 s, about 40 stars are alive at once.
  ring.emission.rateOverTime = 40;
  ring.shape.shape = EmitterShape::Circle;
  ring.shape.radius = 1.2f;
  ring.shape.fromEdge = true;
  ring.rotationOverLifetime.enabled = true;
  ring.rotationOverLifetime.angularVelocity = {-180, 180};
  ring.renderer.sprite = Sprite::Star(4, 0.35f, 1);
  ring.sizeOverLifetime.enabled = true;

  ParticleSimulation& box = add("box_local_space", {5, -3});
  box.main.startLifetime = {2};
  box.main.startSpeed = {0.5f, 1.0f};
  box.main.startSize = {0.15f, 0.25f};
  box.main.startColor = PALETTE[3];
  box.emission.rateOverTime = 30;
  box.shape.shape = EmitterShape::Box;
  box.shape.boxSize = {3, 0.3f};
  box.renderer.sprite = Sprite::Box({1, 1}, 0.2f);
  box.colorOverLifetime.enabled = true;
  box.colorOverLifetime.color = Gradient(std::span<const GradientColorKey>{}, fade);
  return demos;
}

// Runs the warm-up in fixed steps of 1/60 s, so the result does not depend on how fast the machine
// is. A second call would go on from where the emitter stopped instead of starting over.
void Simulate(ParticleDemo& demo) {
  const float seconds = demo.warmup;
  demo.sim.Play();
  const float dt = 1.0f / 60.0f;
  for (float t = 0; t < seconds; t += dt) {
    // Moved before the update, so the simulation sees this step's place.
    demo.position += demo.velocity * dt;
    demo.sim.Update(dt, At(demo.position.x, demo.position.y));
  }
}

bool Save(GraphicsDevice& device, const std::filesystem::path& path, int& written) {
  if (!device.SaveScreenshot(path.string())) return false;
  ++written;
  return true;
}

}  // namespace

// The name goes without an extension, as ".png" is added when the page is saved. Pages are drawn
// in the order added.
void AddGalleryPage(std::string fileName, GalleryPage page) { ExtraPages().emplace_back(std::move(fileName), std::move(page)); }

// Without a device it creates a headless one, which the target owns; a device passed in stays the
// caller's and must outlive the target. Returns null when the device, the folder or the pipeline
// fails.
std::unique_ptr<GalleryTarget> OpenGalleryTarget(const std::string& dir, GraphicsDevice* device, std::string_view facility) {
  auto target = std::make_unique<GalleryTarget>();
  if (!device) {
    GraphicsDeviceOptions options;
    options.headless = true;
    target->ownDevice = GraphicsDevice::Create(options);
    device = target->ownDevice.get();
    if (!device) return nullptr;
  }
  target->device = device;
  // With an error code the call reports failure instead of throwing, and a folder that already
  // exists is no error.
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) {
    Log::Error(facility, "cannot create the gallery folder {}: {}", dir, error.message());
    return nullptr;
  }
  if (!target->pipeline.Initialize(*device)) return nullptr;
  target->folder = dir;
  return target;
}

// Returns the number of images written, or -1 when the target cannot be opened or a page fails.
// Pages saved before or after the failing one stay on disk.
int RenderGallery(const std::string& dir, GraphicsDevice* deviceIn) {
  const std::unique_ptr<GalleryTarget> target = OpenGalleryTarget(dir, deviceIn, "Render");
  if (!target) return -1;
  GraphicsDevice* device = target->device;
  RenderPipeline& pipeline = target->pipeline;
  const std::filesystem::path& folder = target->folder;
  int written = 0;
  CameraProjection camera;
  // Draws one page as a whole frame. The screenshot must come after EndWorld, when the picture is
  // finished, and before Present, since OpenGL does not keep the back buffer's contents through a
  // swap.
  const auto page = [&](const std::string& name, const std::function<void(RenderPipeline&)>& draw) {
    device->BeginFrame();
    pipeline.BeginWorld(camera, BACKGROUND);
    draw(pipeline);
    pipeline.EndWorld();
    const bool ok = Save(*device, folder / (name + ".png"), written);
    device->Present();
    return ok;
  };
  // `&=` still calls the page when `ok` is already false, so one failure does not hold back the
  // rest; `&&` would skip them.
  bool ok = true;

  ok &= page("shapes", [](RenderPipeline& p) { ShapesPage(p.Batch()); });
  const auto shapes = AllShapes();
  for (size_t i = 0; i < shapes.size(); ++i)
    ok &= page(std::string("shape_") + shapes[i].name,
               [&](RenderPipeline& p) { ShapePage(p.Batch(), shapes[i].sprite, static_cast<int>(i)); });
  ok &= page("lines", [](RenderPipeline& p) { LinesPage(p.Batch()); });

  auto demos = ParticleDemos();
  // Once for all pages: later ones just draw, so each shows the same particles.
  for (auto& demo : demos) Simulate(*demo);
  ok &= page("particles", [&](RenderPipeline& p) {
    for (auto& demo : demos) demo->sim.Draw(p.Batch(), At(demo->position.x, demo->position.y));
  });
  for (auto& demo : demos)
    ok &= page(std::string("particles_") + demo->name, [&](RenderPipeline& p) {
      demo->sim.Draw(p.Batch(), At(demo->position.x, demo->position.y));
    });

  // The same picture through each post effect.
  const auto scene = [&](RenderPipeline& p) {
    ShapesPage(p.Batch());
    for (auto& demo : demos) demo->sim.Draw(p.Batch(), At(demo->position.x, demo->position.y));
  };
  // A reference to the pipeline's own settings: a change counts from the next page on.
  PostEffects& post = pipeline.Post();
  // Taken before an effect is switched on, as the picture to compare the others with.
  ok &= page("post_none", scene);
  post.bloom.enabled = true;
  post.bloom.intensity = 5.82f;
  post.bloom.threshold = 0.9f;
  ok &= page("post_bloom", scene);
  post.bloom.color = PALETTE[1];
  // Without this, Tint() returns white and the colour set above has no effect.
  post.bloom.colorOverride = true;
  post.bloom.intensity = 30;
  ok &= page("post_bloom_tinted_overheat", scene);
  // A fresh struct clears the threshold, colour and override along with `enabled`, so nothing
  // leaks into the next page.
  post.bloom = BloomSettings{};
  post.lensDistortion.enabled = true;
  post.lensDistortion.intensity = 60;
  ok &= page("post_lens_distortion", scene);
  // The distortion is still enabled; just its sign changes.
  post.lensDistortion.intensity = -60;
  ok &= page("post_lens_distortion_negative", scene);
  post.lensDistortion = LensDistortionSettings{};
  // A GPU that cannot invert loses this page with a warning, but `ok` stays as it was, so the
  // gallery does not fail for it.
  if (post.SetColorInversion(true)) ok &= page("post_inversion", scene);
  else Log::Warning("Render", "the colour inversion cannot run on this GPU; its gallery page is skipped");
  post.SetColorInversion(false);
  // The arena's combinations: the glow under a distortion pulse, and the glow of a negative frame.
  post.bloom.enabled = true;
  post.bloom.intensity = 5.82f;
  post.bloom.threshold = 0.9f;
  post.lensDistortion.enabled = true;
  post.lensDistortion.intensity = 60;
  ok &= page("post_bloom_lens_distortion", scene);
  // Resets the distortion alone: the bloom stays on, at 5.82 and 0.9, for the negative page.
  post.lensDistortion = LensDistortionSettings{};
  ImagePass negative(ShaderLibrary::Find("Hidden/Negative"));
  negative.invertsColors = true;
  post.AddPass(negative);
  ok &= page("post_bloom_negative", scene);
  // The pass is a local variable, so it must leave the list before this function ends.
  post.RemovePass(negative);
  post.bloom = BloomSettings{};

  // The effects are back at their defaults here. Extra pages share the pipeline, so one that sets
  // a post effect must reset it, or the next page inherits it.
  for (const auto& [name, draw] : ExtraPages())
    ok &= page(name, [&draw = draw, &camera](RenderPipeline& p) { draw(p, camera); });

  Log::Info("Render", "gallery: {} images in {}", written, dir);
  return ok ? written : -1;
}

}  // namespace Engine
