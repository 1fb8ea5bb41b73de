#pragma once
// The game's command line. Parsing never exits: it returns the options or the error text,
// and the caller prints the usage.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A platform event a scripted run delivers before its first frame, as a phone or the
// desktop would at any moment.
enum class ScriptedEvent { Background, Quit };
// A key pressed at a frame of a scripted run (held for two frames).
struct ScriptedKey {
  int frame = 0;
  int scancode = 0;  // an SDL_Scancode
};

struct AppOptions {
  bool help = false;
  bool version = false;
  bool headless = false;
  int frames = -1;  // -1: until the window closes (headless default: 600, or UNTIL_END_FRAMES)
  std::optional<uint32_t> seed;
  std::string dataDir;
  std::string screenshot;
  int screenshotFrame = -1;  // -1: the last frame
  std::string gallery;
  std::string renderSound;
  std::string soundOut;
  bool quickstart = false;
  int quickstartShip = 0;
  bool tutorial = false;  // with quickstart: a save without the tutorial done plays it first
  std::string bullet;
  bool profile = false;
  bool fullscreen = false;
  std::optional<ScriptedEvent> appEvent;
  int windowWidth = 1280;  // --window WxH: the window's (or the offscreen image's) shape
  int windowHeight = 720;
  std::vector<ScriptedKey> keys;
  // Scripted runs: the built-in pilot flies, a quick start begins at a later wave, the
  // program stops when the run ends and says what the run did.
  bool autopilot = false;
  int startWave = 1;
  bool untilEnd = false;
  std::string report;
  bool drawEveryFrame = false;
  std::string screen;  // "ships" or "skills": open on that screen, as the menu's buttons do
};

// How long a headless run given --until-end may last without --frames: an hour of play.
inline constexpr int UNTIL_END_FRAMES = 60 * 60 * 60;

struct ParseResult {
  AppOptions options;
  std::string error;  // empty when the line was understood
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage(const std::string& program);

}  // namespace Engine
