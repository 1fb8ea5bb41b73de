#pragma once
// The frame loop, written once: poll the platform, run one scene frame, present. A window
// run measures real frame time and is paced to its display's refresh rate (a minimised
// window runs its frames without drawing them); a headless run steps a fixed 1/60 s as
// fast as it can, so it repeats exactly.
#include <functional>
#include <memory>
#include <optional>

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
  std::optional<ScriptedEvent> eventBeforeFirstFrame;
};

struct LoopOutcome {
  int exitCode = 0;
  long frames = 0;
};

// Hands every pending platform event to the app's listeners (Application::OnSdlEvent);
// window-level keys (F11) act here. RunLoop calls it once per frame.
void PumpEvents(GraphicsDevice* device);

// Runs `scene` until the frame count is reached or the player quits.
LoopOutcome RunLoop(Scene& scene, GraphicsDevice* device, const LoopSettings& settings);

}  // namespace Engine
