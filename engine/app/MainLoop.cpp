#include "engine/app/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/FramePacer.h"
#include "engine/app/PreciseWait.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderSystem.h"

namespace Engine {
namespace {

void PrintProfile(const std::array<double, static_cast<int>(FrameStage::Count)>& totals, long frames);

// The refresh rate of the display the window is on; 0 when the platform does not say.
double RefreshRate(const GraphicsDevice& device) {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(device.Window());
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
  return mode.refresh_rate;
}

// Nobody sees a minimised or hidden window, so its frames run without drawing. A headless
// window is hidden from the start and draws for its screenshots.
bool ShowsFrames(const GraphicsDevice& device) {
  return device.Headless() || !(SDL_GetWindowFlags(device.Window()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

bool SaveFrame(const GraphicsDevice* device, bool shown, const std::string& path, long frame) {
  std::error_code ignored;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  if (!device) {
    Log::Error("App", "cannot save {}: there is no renderer in this run", path);
    return false;
  }
  if (!shown) {
    Log::Error("App", "cannot save {}: the window was minimised at frame {}, so nothing was drawn", path, frame);
    return false;
  }
  if (!device->SaveScreenshot(path)) return false;
  Log::Info("App", "saved frame {} to {}", frame, path);
  return true;
}

// The scene as the last frame left it, drawn once more for its picture: a run that stops
// itself (at the end of a run, or when the player quits) ends on a frame nobody foresaw.
bool SaveLastFrame(Scene& scene, GraphicsDevice* device, const std::string& path, long frame) {
  const bool shown = device && ShowsFrames(*device);
  RenderSystem* render = scene.GetSystem<RenderSystem>();
  if (shown && render) {
    render->drawing = true;
    device->BeginFrame();
    render->OnRender();
  }
  const bool saved = SaveFrame(device, shown, path, frame);
  if (shown) device->Present();
  return saved;
}

// Queued like the platform's own, so the first PumpEvents hands it out.
void Deliver(ScriptedEvent event) {
  SDL_Event e{};
  e.type = event == ScriptedEvent::Background ? SDL_APP_WILLENTERBACKGROUND : SDL_QUIT;
  if (SDL_PushEvent(&e) < 0) Log::Error("App", "cannot deliver the scripted event: {}", SDL_GetError());
}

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

LoopOutcome RunLoop(Scene& scene, GraphicsDevice* device, const LoopSettings& settings) {
  std::array<double, static_cast<int>(FrameStage::Count)> totals{};
  long frame = 0;
  int exitCode = 0;
  RenderSystem* render = scene.GetSystem<RenderSystem>();
  // A window is paced to its display; a headless run goes as fast as it can.
  const bool paced = device && !settings.headless;
  FramePacer pacer;
  const auto followDisplay = [&] {
    const double hz = RefreshRate(*device);
    pacer.SetRefreshRate(hz);
    Log::Info("App", "frames paced to {:.0f} Hz{}", 1 / pacer.Period(), hz > 0 ? "" : " (the display does not say its rate)");
  };
  if (paced) followDisplay();
  const ScopedConnection displayChanges = Application::OnSdlEvent().Subscribe([&](const SDL_Event& e) {
    if (paced && e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) followDisplay();
  });
  // The frame of the screenshot: a given one, or (0) the last, known only when the loop ends.
  const long shotFrame = settings.screenshot.empty() ? -1 : std::max(settings.screenshotFrame, 0);
  double frameBegan = SteadySeconds();
  double last = frameBegan;
  Application::ResetQuit();
  if (settings.eventBeforeFirstFrame) Deliver(*settings.eventBeforeFirstFrame);
  while (!Application::QuitRequested() && (settings.frames < 0 || frame < settings.frames)) {
    PushScriptedKeys(settings.keys, frame + 1);
    PumpEvents(device);
    if (Application::QuitRequested()) break;
    float dt = settings.fixedFrameTime;
    if (!settings.headless) {
      const double now = SteadySeconds();
      dt = static_cast<float>(now - last);
      last = now;
    }
    const bool pictured = frame + 1 == shotFrame;
    // Nobody sees a headless frame: it is drawn only for its picture.
    const bool shown = device && (settings.headless ? settings.drawEveryFrame || pictured : ShowsFrames(*device));
    if (render) render->drawing = shown;
    if (shown) device->BeginFrame();
    if (shown && pictured) device->RequestRedraw();  // the image saved is this frame's
    scene.Frame(dt);
    ++frame;
    for (int i = 0; i < static_cast<int>(FrameStage::Count); ++i) totals[i] += scene.StageSeconds(static_cast<FrameStage>(i));

    if (pictured && !SaveFrame(device, shown, settings.screenshot, frame)) exitCode = 1;
    if (shown) device->Present();
    if (paced) {
      WaitPrecisely(pacer.WaitAfterFrame(frameBegan, SteadySeconds()));
      frameBegan = SteadySeconds();
    }
  }
  if (shotFrame > frame) {
    Log::Error("App", "the run ended at frame {} before the screenshot frame {}", frame, settings.screenshotFrame);
    exitCode = 1;
  } else if (shotFrame == 0 && frame > 0 && !SaveLastFrame(scene, device, settings.screenshot, frame)) {
    exitCode = 1;
  }
  Application::OnQuitting().Raise();
  if (settings.profile) PrintProfile(totals, frame);
  return {exitCode, frame};
}

}  // namespace Engine
