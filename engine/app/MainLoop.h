#pragma once
// The frame loop, written once: poll the platform, run one scene frame, present. A window
// run measures real frame time; a headless run steps a fixed 1/60 s so it repeats exactly.
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/CommandLine.h"

namespace Engine {

class GraphicsDevice;
class Scene;

struct LoopSettings {
  bool headless = false;
  int frames = -1;  // -1: until quit
  std::string screenshot;
  int screenshotFrame = -1;
  bool profile = false;
  float fixedFrameTime = 1.0f / 60.0f;
  std::vector<ScriptedKey> keys;
};

// Hands every pending platform event to the app's listeners (Application::OnSdlEvent);
// window-level keys (F11) act here. RunLoop calls it once per frame.
void PumpEvents(GraphicsDevice* device);

// Runs `scene` until the frame count is reached or the player quits; returns the exit code.
int RunLoop(Scene& scene, GraphicsDevice* device, const LoopSettings& settings);

}  // namespace Engine
