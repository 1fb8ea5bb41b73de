// The skills as the player sees them, drawn offscreen from the real scene: a dash of a ship
// with the dash skills at the top level lights up the ground its blast reaches. The picture
// is left in the temporary folder (vorlaine/dash_blast.png) for review.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "game/shooter/fx/HorizontalFOVLock.h"
#include "support/OffscreenDevice.h"
#include "support/SkillFixture.h"

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;

// The scene draws through the device made last: it must exist before the scene is built.
struct DeviceFirst {
  DeviceFirst() { OffscreenDevice<WIDTH, HEIGHT>(); }
};

class SkillLookTest : private DeviceFirst, public SkillFixture {
 protected:
  // Frames are drawn only for their picture, as a headless run draws them.
  SkillLookTest() { render().drawing = false; }
  Engine::RenderSystem& render() { return *scene.GetSystem<Engine::RenderSystem>(); }
  std::vector<uint8_t> Draw() {
    Engine::GraphicsDevice& device = OffscreenDevice<WIDTH, HEIGHT>();
    device.BeginFrame();
    render().drawing = true;
    render().OnRender();
    render().drawing = false;
    std::vector<uint8_t> pixels = device.ReadPixels();
    device.Present();
    return pixels;
  }
  // Lit pixels between `inner` and `outer` world units from `centre` (the camera shows the
  // arena's middle at the picture's).
  int LitBetween(const std::vector<uint8_t>& pixels, glm::vec2 centre, float inner, float outer) {
    const float perUnit = WIDTH / 2.0f / scene.FindObjectOfType<Vorlaine::Shooter::HorizontalFOVLock>()->HorizontalSize();
    int lit = 0;
    for (int y = 0; y < HEIGHT; y += 2)
      for (int x = 0; x < WIDTH; x += 2) {
        const glm::vec2 world((x - WIDTH / 2.0f) / perUnit, (HEIGHT / 2.0f - y) / perUnit);
        const float d = glm::length(world - centre);
        if (d < inner || d > outer) continue;
        const uint8_t* p = pixels.data() + (static_cast<size_t>(y) * WIDTH + x) * 4;
        if (p[0] + p[1] + p[2] > 3 * 140) ++lit;
      }
    return lit;
  }
  // A run of Vanilla, its camera zoomed out, dashing right from the middle; the picture
  // a quarter of a second later.
  std::vector<uint8_t> DashPicture(int level) {
    SetAllSkills(level);
    StartQuietRunOf(0);
    Step(1);
    HoldMovement({1, 0});
    StepFrames(1);
    ReleaseMovement();
    ship().GetTransform().SetPosition(glm::vec3(0));
    input().Dash();
    Step(0.25f);
    return Draw();
  }
};

TEST_F(SkillLookTest, ATopLevelDashBlastLightsTheGroundItReaches) {
  const glm::vec2 end(5, 0);
  const int plain = LitBetween(DashPicture(0), end, 1.5f, 3.5f);
  game().Menu();
  Step(1);
  const std::vector<uint8_t> blast = DashPicture(5);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vorlaine";
  std::filesystem::create_directories(dir);
  Engine::WritePng((dir / "dash_blast.png").string(), WIDTH, HEIGHT, blast.data());
  const int lit = LitBetween(blast, end, 1.5f, 3.5f);
  // The ring, its flash and sparks and the ring of bullets cover a good share of the blast's
  // ground; a plain dash's puff stays within 1.1 units of where it began.
  EXPECT_GT(lit, 10 * std::max(plain, 10)) << "plain dash: " << plain << " lit pixels";
}

}  // namespace
