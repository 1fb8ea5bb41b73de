// A window nobody can see (minimised, or hidden, which the offscreen driver can do) runs its
// frames without drawing them, and draws again once it is shown.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/app/MainLoop.h"
#include "engine/core/Scene.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace {

int g_Draws = 0;
int g_Updates = 0;

class CountingRenderer : public Engine::Renderer {
 public:
  void Draw(Engine::Renderer2D&) override { ++g_Draws; }
  void Update() override { ++g_Updates; }
};

TEST(HiddenWindow, RunsItsFramesWithoutDrawing) {
  Engine::GraphicsDeviceOptions options;
  options.width = 64;
  options.height = 64;
  const std::unique_ptr<Engine::GraphicsDevice> device = Engine::GraphicsDevice::Create(options);
  ASSERT_TRUE(device);
  Engine::Scene scene;
  scene.AddSystem<Engine::RenderSystem>(scene, device.get());
  scene.CreateObject("Probe").AddComponent<CountingRenderer>();
  Engine::LoopSettings loop;
  loop.frames = 4;

  SDL_HideWindow(device->Window());
  Engine::RunLoop(scene, device.get(), loop);
  EXPECT_EQ(g_Updates, 4);
  EXPECT_EQ(g_Draws, 0);

  SDL_ShowWindow(device->Window());
  Engine::RunLoop(scene, device.get(), loop);
  EXPECT_EQ(g_Updates, 8);
  EXPECT_EQ(g_Draws, 4);
}

}  // namespace
