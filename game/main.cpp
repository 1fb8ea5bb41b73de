// Vorlaine: a 2D arena shooter. Reads top to bottom: command line, platform, scene, loop.
#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "engine/app/MainLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/audio/AudioDevice.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "engine/storage/UserDataDirectory.h"
#include "game/content/GameScene.h"
#include "game/content/Tools.h"
#include "game/module/audio/GameAudio.h"

using namespace Engine;

// Exit codes: 0 after help or version, 2 for a command line or options that can't be used, 1 when
// the display, window or content fails; otherwise the tool or the loop decides.
int main(int argc, char** argv) {
  // --- Command line ---
  const std::string program = std::filesystem::path(argv[0]).filename().string();
  const ParseResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << program << ": " << parsed.error << "\n\n" << Usage(program);
    return 2;
  }
  const AppOptions& options = parsed.options;
  if (options.help) {
    std::cout << Usage(program);
    return 0;
  }
  if (options.version) {
    std::cout << "Vorlaine " << Application::Version() << "\n";
    return 0;
  }

  // --- Platform ---
  if (!options.dataDir.empty()) SetUserDataDirectory(options.dataDir);
  // A failure to create the folder is left in ec rather than thrown. The folder has to be chosen
  // and created before the log file is opened in it.
  std::error_code ec;
  std::filesystem::create_directories(UserDataDirectory(), ec);
  Log::StartSessionFile(UserDataDirectory() / "vorlaine.log");
  try {
    // SetInstance isn't reached when the constructor throws, so the game then runs on without this
    // store.
    KeyValueStore::SetInstance(std::make_shared<SqliteKeyValueStore>(SqliteKeyValueStore::DefaultFile()));
  } catch (const StorageError& e) {
    Log::Error("App", "{}; progress will not be kept this time", e.what());
  }
  // Without a seed option the clock supplies one in whole seconds; the log line below records it,
  // so the same seed can be given again.
  Random::Seed(options.seed.value_or(static_cast<uint32_t>(std::time(nullptr))));
  Log::Info("App", "Vorlaine {} starting, seed {}", Application::Version(), Random::CurrentSeed());
  // Leaves before a display or window is needed.
  if (!options.renderSound.empty()) return Vorlaine::Content::RenderSoundToFile(options.renderSound, options.soundOut);
  const bool offscreen = options.headless || !options.gallery.empty();
  if (offscreen) {
    // The last argument, 0, keeps an SDL_VIDEODRIVER that is already set. The variable has to be
    // in the environment before SDL starts its video.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  } else if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    // SDL would quietly fall back to an invisible window.
    std::cerr << program << ": no display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
              << "Run it from a desktop session, or try: ./play --headless --frames 120\n";
    return 1;
  }

  GraphicsDeviceOptions window;
  window.headless = offscreen;
  std::string error;
  std::unique_ptr<GraphicsDevice> device = GraphicsDevice::Create(window, &error);
  // Offscreen runs go on without a device, so device may be null from here on, down to RunLoop.
  if (!device && !offscreen) {
    std::cerr << program << ": cannot open the game window: " << error << "\n";
    return 1;
  }
  if (device && options.fullscreen) device->SetFullscreen(true);
  if (!options.gallery.empty()) return Vorlaine::Content::RenderGallery(options.gallery);

  // Held until main returns, and declared before content and scene so that it is destroyed after
  // both.
  const auto audio = Vorlaine::Module::Audio::GameAudio::OpenDevice(options.headless);
  Vorlaine::Content::GameContent content;
  try {
    content = Vorlaine::Content::LoadGameContent();
  } catch (const std::exception& e) {
    std::cerr << program << ": " << e.what() << "\n";
    return 1;
  }

  // --- Scene ---
  Scene scene;
  try {
    // Options that Build refuses with std::invalid_argument end like a bad command line, with code
    // 2.
    Vorlaine::Content::GameScene::Build(scene, content, options);
  } catch (const std::invalid_argument& e) {
    std::cerr << program << ": " << e.what() << "\n";
    return 2;
  }

  // --- Loop ---
  LoopSettings loop;
  loop.headless = options.headless;
  loop.frames = options.frames;
  loop.screenshot = options.screenshot;
  loop.screenshotFrame = options.screenshotFrame;
  loop.profile = options.profile;
  loop.eventBeforeFirstFrame = options.appEvent;
  const LoopOutcome outcome = RunLoop(scene, device.get(), loop);
  Log::Info("App", "Vorlaine stopped after {} frames", outcome.frames);
  return outcome.exitCode;
}
