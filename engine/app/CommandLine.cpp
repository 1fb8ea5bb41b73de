/*
 * Turns the argument list into options in one pass from left to right, then checks them against
 * each other once all are known, so that options which depend on one another may come in either
 * order. The first problem found ends the parsing with its message in the result; nothing is
 * printed here. The list must not hold the program's name, because whatever is neither a known
 * option nor the value of one is refused. The help text repeats by hand the limits that the parser
 * enforces.
 */
#include "engine/app/CommandLine.h"

#include <SDL_keyboard.h>

#include <charconv>
#include <fmt/format.h>

namespace Engine {
namespace {

// Succeeds only when the whole text is one number that fits T: "12px" stops before the end, an
// empty text has no digits, and 4294967296 is out of range for a uint32_t. A leading space or plus
// sign is refused, and a minus is read only for a signed T. After a false, out may still have
// changed: "12px" stores 12.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// "1280x720": each side from 64 to 16384 pixels.
bool ParseWindow(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  // The split is at the first x, so "1280x720x2" leaves "720x2" for the height, which fails as a
  // number.
  if (!ParseNumber(text.substr(0, x), width) || !ParseNumber(text.substr(x + 1), height)) return false;
  return width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

// "600:Down,640:Return": SDL key names, frames from 1 on.
std::string ParseKeys(const std::string& text, std::vector<ScriptedKey>& keys) {
  size_t start = 0;
  // The bound includes text.size() so that a trailing comma yields one more, empty item, which is
  // refused. After the last item start becomes size + 1, which ends the loop.
  while (start <= text.size()) {
    const size_t end = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, end - start);
    const size_t colon = item.find(':');
    ScriptedKey key;
    if (colon == std::string::npos || !ParseNumber(item.substr(0, colon), key.frame) || key.frame < 1)
      return fmt::format("--keys: '{}' is not FRAME:KEY (a frame from 1 on, then an SDL key name)", item);
    const std::string name = item.substr(colon + 1);
    key.scancode = SDL_GetScancodeFromName(name.c_str());
    if (key.scancode == SDL_SCANCODE_UNKNOWN) return fmt::format("--keys: '{}' is not a key name (try Return, Escape, Down)", name);
    keys.push_back(key);
    start = end + 1;
  }
  return "";
}

}  // namespace

// The two placeholders are filled in order, by the program's name and by UNTIL_END_FRAMES
// (216000). The text is a format string, so a literal brace added to it must be doubled.
std::string Usage(const std::string& program) {
  return fmt::format(
      "Usage: {} [options]\n"
      "\n"
      "  --help                 show this text\n"
      "  --version              print the game's version\n"
      "  --fullscreen           start in full screen (F11 toggles it)\n"
      "  --data-dir DIR         keep the save and the log in DIR\n"
      "  --window WxH           the window's size in pixels (default 1280x720)\n"
      "  --quickstart [SHIP]    skip the menus and fly ship SHIP (0-5, default 0)\n"
      "  --bullet KIND          with --quickstart: fire this bullet kind\n"
      "  --autopilot            the built-in pilot flies the run (a demo; any control\n"
      "                         you touch takes it back)\n"
      "  --tutorial             with --quickstart: a first launch plays the tutorial first\n"
      "\n"
      "Scripted runs:\n"
      "  --headless             no window, no sound; frames are only simulated, and drawn\n"
      "                         offscreen for a screenshot (a headless quick start flies\n"
      "                         with the pilot)\n"
      "  --frames N             stop after N frames (headless default 600)\n"
      "  --wave N               with --quickstart: begin at wave N (1-15)\n"
      "  --until-end            with --quickstart: stop when the run ends (headless: at\n"
      "                         most --frames, default {} frames, an hour of play)\n"
      "  --report FILE.json     write what the run did when the program stops\n"
      "  --draw-every-frame     with --headless: draw every frame too (the run is the same)\n"
      "  --seed N               seed the random generator\n"
      "  --screenshot FILE      save a PNG of a frame\n"
      "  --at FRAME             the frame to save (default: the last)\n"
      "  --keys LIST            press keys at frames: FRAME:KEY,... (SDL key names)\n"
      "  --gallery DIR          render the look gallery into DIR and exit\n"
      "  --render-sound EVENT   with --out FILE.wav: write one sound event and exit\n"
      "  --out FILE             output file of --render-sound\n"
      "  --profile              print the time of each frame stage at exit\n"
      "  --app-event EVENT      deliver 'background' or 'quit' before the first frame\n"
      "  --screen NAME          open on 'ships' (ship selection) or 'skills' (skill shop)\n",
      program, UNTIL_END_FRAMES);
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult r;
  AppOptions& o = r.options;
  // Returns a copy of the result, so the options read before the error come back with it.
  auto fail = [&](std::string msg) {
    r.error = std::move(msg);
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the current option's value and moves i onto it, so the loop
    // doesn't read it again as an option. Text starting with two dashes is refused, so "--report
    // --seed 5" reports a missing file name. A single dash passes: "--frames -5" gets as far as
    // the range check.
    auto value = [&](std::string& out) -> bool {
      // An empty value (an unset shell variable) is no value, not the option left out.
      if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    // Help and version only set a flag, so a mistake later on the line is still reported.
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--profile") o.profile = true;
    else if (a == "--autopilot") o.autopilot = true;
    else if (a == "--until-end") o.untilEnd = true;
    else if (a == "--draw-every-frame") o.drawEveryFrame = true;
    else if (a == "--wave") {
      if (!value(v) || !ParseNumber(v, o.startWave) || o.startWave < 1 || o.startWave > 15)
        return fail("--wave needs a wave number from 1 to 15");
    } else if (a == "--report") {
      if (!value(o.report)) return fail("--report needs a file name");
    } else if (a == "--frames") {
      if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 1) return fail("--frames needs a whole number above 0");
    } else if (a == "--seed") {
      uint32_t seed;
      // The unsigned 32-bit type is the range check: a minus sign or a number above 4294967295
      // fails to parse.
      if (!value(v) || !ParseNumber(v, seed)) return fail("--seed needs a whole number from 0 to 4294967295");
      o.seed = seed;
    } else if (a == "--at") {
      if (!value(v) || !ParseNumber(v, o.screenshotFrame) || o.screenshotFrame < 1)
        return fail("--at needs a frame number above 0");
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return fail("--data-dir needs a folder");
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return fail("--screenshot needs a file name");
    } else if (a == "--gallery") {
      if (!value(o.gallery)) return fail("--gallery needs a folder");
    } else if (a == "--render-sound") {
      if (!value(o.renderSound)) return fail("--render-sound needs a sound event name");
    } else if (a == "--out") {
      if (!value(o.soundOut)) return fail("--out needs a file name");
    } else if (a == "--window") {
      if (!value(v) || !ParseWindow(v, o.windowWidth, o.windowHeight))
        return fail("--window needs WIDTHxHEIGHT in pixels, 64 to 16384 each (e.g. 2340x1080)");
    } else if (a == "--keys") {
      if (!value(v)) return fail("--keys needs FRAME:KEY,... (e.g. 600:Down,640:Return)");
      // Keys are appended, so a repeated --keys adds to the list, where other repeated options
      // replace their value.
      if (std::string error = ParseKeys(v, o.keys); !error.empty()) return fail(error);
    } else if (a == "--bullet") {
      if (!value(o.bullet)) return fail("--bullet needs a bullet kind");
    } else if (a == "--app-event") {
      if (!value(v) || (v != "background" && v != "quit")) return fail("--app-event needs 'background' or 'quit'");
      o.appEvent = v == "background" ? ScriptedEvent::Background : ScriptedEvent::Quit;
    } else if (a == "--screen") {
      if (!value(o.screen) || (o.screen != "ships" && o.screen != "skills")) return fail("--screen needs 'ships' or 'skills'");
    } else if (a == "--tutorial") {
      o.tutorial = true;
    } else if (a == "--quickstart") {
      o.quickstart = true;
      // The ship is optional, so value() is not used: its absence is no error here. "--quickstart
      // 3" flies ship 3, while "--quickstart --wave 5" keeps ship 0 and leaves --wave for the next
      // turn. Any other text that follows, even an empty one, must be a ship number.
      if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
        if (!ParseNumber(args[i + 1], o.quickstartShip) || o.quickstartShip < 0 || o.quickstartShip > 5)
          return fail(fmt::format("--quickstart takes a ship number from 0 to 5, not '{}'", args[i + 1]));
        ++i;
      }
    } else {
      return fail(fmt::format("unknown option '{}'", a));
    }
  }
  // An empty string means the option was not given, since value() never accepts an empty one. Each
  // of these two options needs the other, hence a check in both directions.
  if (!o.renderSound.empty() && o.soundOut.empty()) return fail("--render-sound needs --out FILE.wav");
  if (!o.soundOut.empty() && o.renderSound.empty()) return fail("--out goes with --render-sound");
  if (o.screenshotFrame > 0 && o.screenshot.empty()) return fail("--at goes with --screenshot");
  if (!o.bullet.empty() && !o.quickstart) return fail("--bullet goes with --quickstart");
  if (o.startWave != 1 && !o.quickstart) return fail("--wave goes with --quickstart");
  if (o.untilEnd && !o.quickstart) return fail("--until-end goes with --quickstart");
  if (o.drawEveryFrame && !o.headless) return fail("--draw-every-frame goes with --headless");
  if (!o.screen.empty() && o.quickstart) return fail("--screen and --quickstart each choose where the game opens");
  // A negative count means --frames was absent, as given counts start at 1. This waits until the
  // loop is over because --until-end may follow --headless. A windowed run keeps -1 and has no
  // frame limit.
  if (o.headless && o.frames < 0) o.frames = o.untilEnd ? UNTIL_END_FRAMES : 600;
  if (o.tutorial && !o.quickstart) return fail("--tutorial goes with --quickstart");
  return r;
}

}  // namespace Engine
