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
        // What the window showed may be gone: a still screen is drawn again.
        if (device && (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED))
          device->RequestRedraw();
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
    PumpEvents(device);
    if (Application::QuitRequested()) break;
    float dt = settings.fixedFrameTime;
    if (!settings.headless) {
      const Uint64 now = SDL_GetPerformanceCounter();
      dt = static_cast<float>((now - last) / ticksPerSecond);
      last = now;
    }
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    const long number = frame + 1;
    const bool shotFrame = settings.screenshotFrame > 0 ? number == settings.screenshotFrame : number == settings.frames;
    if (device) device->BeginFrame();
    if (device && shotFrame && !settings.screenshot.empty()) device->RequestRedraw();  // the image saved is this frame's
    scene.Frame(dt);
    ++frame;
    for (int i = 0; i < static_cast<int>(FrameStage::Count); ++i) totals[i] += scene.StageSeconds(static_cast<FrameStage>(i));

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
    // A still screen draws and presents nothing; the loop then waits out the frame that a
    // vsynced present would have taken, rather than spinning.
    if (device && !device->Present() && !settings.headless) {
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
      if (spent < settings.fixedFrameTime) SDL_Delay(static_cast<Uint32>((settings.fixedFrameTime - spent) * 1000.0));
    }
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
