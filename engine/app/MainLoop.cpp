#include "engine/app/MainLoop.h"

#include <SDL.h>

#include <array>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/GraphicsDevice.h"

namespace Engine {
namespace {

void PrintProfile(const std::array<double, static_cast<int>(FrameStage::Count)>& totals, long frames);

constexpr int SCRIPTED_KEY_HOLD = 2;  // frames

// Queues the scripted key presses and releases due at `frame`, read by that frame.
void PushScriptedKeys(const std::vector<ScriptedKey>& keys, long frame) {
  for (const ScriptedKey& k : keys) {
    const bool down = k.frame == frame;
    if (!down && k.frame + SCRIPTED_KEY_HOLD != frame) continue;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(k.scancode);
    e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
    SDL_PushEvent(&e);
  }
}

}  // namespace

void PumpEvents(GraphicsDevice* device) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: Application::Quit(); break;
      case SDL_APP_WILLENTERBACKGROUND: Application::OnWillEnterBackground().Raise(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::OnFocusChanged().Raise(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::OnFocusChanged().Raise(false);
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat && device) device->SetFullscreen(!device->IsFullscreen());
        break;
      default: break;
    }
    Application::OnSdlEvent().Raise(e);
  }
}

namespace {

void PrintProfile(const std::array<double, static_cast<int>(FrameStage::Count)>& totals, long frames) {
  static const char* names[] = {"input", "start", "fixed", "update", "scheduled", "tweens", "late", "render", "end of frame"};
  double sum = 0;
  for (double t : totals) sum += t;
  Log::Info("Profile", "{} frames, {:.3f} ms per frame", frames, frames ? sum * 1000 / frames : 0.0);
  for (int i = 0; i < static_cast<int>(FrameStage::Count); ++i)
    Log::Info("Profile", "  {:<13} {:8.3f} ms", names[i], frames ? totals[i] * 1000 / frames : 0.0);
}

}  // namespace

int RunLoop(Scene& scene, GraphicsDevice* device, const LoopSettings& settings) {
  std::array<double, static_cast<int>(FrameStage::Count)> totals{};
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  long frame = 0;
  int exitCode = 0;
  Application::ResetQuit();
  while (!Application::QuitRequested() && (settings.frames < 0 || frame < settings.frames)) {
    PushScriptedKeys(settings.keys, frame + 1);
    PumpEvents(device);
    if (Application::QuitRequested()) break;
    float dt = settings.fixedFrameTime;
    if (!settings.headless) {
      const Uint64 now = SDL_GetPerformanceCounter();
      dt = static_cast<float>((now - last) / ticksPerSecond);
      last = now;
    }
    if (device) device->BeginFrame();
    scene.Frame(dt);
    ++frame;
    for (int i = 0; i < static_cast<int>(FrameStage::Count); ++i) totals[i] += scene.StageSeconds(static_cast<FrameStage>(i));

    const bool shotFrame = settings.screenshotFrame > 0 ? frame == settings.screenshotFrame : frame == settings.frames;
    if (!settings.screenshot.empty() && shotFrame) {
      std::error_code ignored;
      const std::filesystem::path folder = std::filesystem::path(settings.screenshot).parent_path();
      if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
      if (!device) {
        Log::Error("App", "cannot save {}: there is no renderer in this run", settings.screenshot);
        exitCode = 1;
      } else if (device->SaveScreenshot(settings.screenshot)) {
        Log::Info("App", "saved frame {} to {}", frame, settings.screenshot);
      } else {
        exitCode = 1;
      }
    }
    if (device) device->Present();
  }
  if (!settings.screenshot.empty() && settings.screenshotFrame > frame) {
    Log::Error("App", "the run ended at frame {} before the screenshot frame {}", frame, settings.screenshotFrame);
    exitCode = 1;
  }
  Application::OnQuitting().Raise();
  if (settings.profile) PrintProfile(totals, frame);
  return exitCode;
}

}  // namespace Engine
