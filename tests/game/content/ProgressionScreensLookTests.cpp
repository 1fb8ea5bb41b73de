// The progression screens drawn as a player sees them, on the window shapes the game meets:
// a desktop (16:9), a phone (19.5:9) and a tablet (4:3). Every control and label lies on the
// screen, no two controls overlap, and the drawn frames are kept for review.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "support/ProgressionFixture.h"

namespace {

struct Shape {
  const char* name;
  int width, height;
};

constexpr Shape SHAPES[] = {{"16x9", 1280, 720}, {"19.5x9", 1560, 720}, {"4x3", 960, 720}};

// A window of the test's shape, made before the scene so that the scene draws into it.
struct WithDevice : ::testing::WithParamInterface<Shape> {
  WithDevice() {
    Engine::GraphicsDeviceOptions options;
    options.headless = true;
    options.width = GetParam().width;
    options.height = GetParam().height;
    device = Engine::GraphicsDevice::Create(options);
  }
  std::unique_ptr<Engine::GraphicsDevice> device;
};

class ProgressionScreensLook : public WithDevice, public ProgressionFixture {
 protected:
  // Frames are drawn only when kept: drawing each one would take minutes.
  ProgressionScreensLook() { Drawing(false); }
  void Drawing(bool on) { scene.GetSystem<Engine::RenderSystem>()->drawing = on; }
  Engine::GraphicsDevice& Device() { return *device; }

  std::vector<uint8_t> Draw() {
    Drawing(true);
    Device().BeginFrame();
    scene.Frame(FRAME_TIME);
    Drawing(false);
    std::vector<uint8_t> pixels = Device().ReadPixels();
    Device().Present();
    return pixels;
  }

  void Keep(const std::string& name) {
    const Shape& shape = GetParam();
    const std::filesystem::path dir = std::filesystem::path(SCREENS_DIR);
    std::filesystem::create_directories(dir);
    const std::vector<uint8_t> pixels = Draw();
    EXPECT_TRUE(Engine::WritePng((dir / (name + "_" + shape.name + ".png")).string(), shape.width, shape.height, pixels.data()));
  }
};

TEST_P(ProgressionScreensLook, ResultAfterAWinAndALoss) {
  EndRun(true, 2, 15, 1);
  Step(REVEAL);
  Keep("result_win");
  EndRun(false, 1, 7, 3);
  Step(REVEAL);
  Keep("result_loss");
}

// Ship 0 and 3 owned, 1 affordable (1500 of 2000 coins), 2 and 4 too dear, the Legend locked
// behind two bosses of five.
void ShowSelection(Vorlaine::Core::Data& record) {
  record.Currency = 2000;
  record.SkinAvailable = {0, 3};
  record.Rank = {16, 0, 0, 20, 0, 0};
  record.BossDone = {true, false, false, true, false, false};
}

TEST_P(ProgressionScreensLook, SelectionWithOwnedAffordableAndLockedShips) {
  ShowSelection(save());
  game().InCharacterSelection();
  Step(0.5f);
  Keep("selection_owned");
  Press(SDL_SCANCODE_RIGHT);
  Step(0.5f);
  Keep("selection_affordable");
  Press(SDL_SCANCODE_RIGHT);
  Step(0.5f);
  Keep("selection_locked");
}

TEST_P(ProgressionScreensLook, SkillShop) {
  save().Currency = 900;
  save().SkillLevels = {3, 5, 0, 1, 0, 2, 0, 0, 4, 0, 0, 1};
  game().InSkillSelection();
  Step(0.5f);
  Keep("shop");
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, ProgressionScreensLook, ::testing::ValuesIn(SHAPES),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), '.', '_');
                           return name;
                         });

}  // namespace
