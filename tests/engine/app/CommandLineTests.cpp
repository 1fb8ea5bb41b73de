/*
 * Checks how argument lists turn into options or into an error text. Each test hands a list
 * straight to ParseCommandLine and reads the returned ParseResult, so no window or game is
 * started. Successful lines are first checked for an empty error, since the options mean little
 * otherwise. The last test is a table of rejected lines with the message each must give.
 */
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include "engine/app/CommandLine.h"

using namespace Engine;

// Options that depend on another one are given with it here: --at with --screenshot, --bullet with
// --quickstart. Left alone they are errors, as the table in BadLinesNameTheProblem shows.
TEST(CommandLineTest, ScriptedRunOptions) {
  const ParseResult r = ParseCommandLine({"--headless", "--frames", "120", "--seed", "9", "--screenshot", "a.png",
                                          "--at", "60", "--quickstart", "3", "--bullet", "MINE", "--app-event", "background"});
  // ASSERT rather than EXPECT: after a parse error the checks below would only add noise.
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.frames, 120);
  EXPECT_EQ(r.options.seed, 9u);
  EXPECT_EQ(r.options.screenshot, "a.png");
  EXPECT_EQ(r.options.screenshotFrame, 60);
  EXPECT_TRUE(r.options.quickstart);
  EXPECT_EQ(r.options.quickstartShip, 3);
  EXPECT_EQ(r.options.bullet, "MINE");
  EXPECT_EQ(r.options.appEvent, ScriptedEvent::Background);
}

// The list is split at commas and each entry at its colon into frame and key name, and the entries
// keep their order.
TEST(CommandLineTest, WindowShapeAndScriptedKeys) {
  const ParseResult r = ParseCommandLine({"--window", "2340x1080", "--keys", "600:Down,640:Return,641:Escape"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.windowWidth, 2340);
  EXPECT_EQ(r.options.windowHeight, 1080);
  // Stops the test before the indexing below could run past a shorter list.
  ASSERT_EQ(r.options.keys.size(), 3u);
  EXPECT_EQ(r.options.keys[0].frame, 600);
  EXPECT_EQ(r.options.keys[0].scancode, SDL_SCANCODE_DOWN);
  EXPECT_EQ(r.options.keys[1].scancode, SDL_SCANCODE_RETURN);
  EXPECT_EQ(r.options.keys[2].frame, 641);
  EXPECT_EQ(r.options.keys[2].scancode, SDL_SCANCODE_ESCAPE);
  // Without --window the width falls back to 1280.
  EXPECT_EQ(ParseCommandLine({}).options.windowWidth, 1280);
}

// --quickstart is followed by another option here, so it has to do without a ship number. The
// frame limit depends on the combination: --until-end with --headless gets a cap, an explicit
// --frames replaces that cap, and without --headless there is none (-1).
TEST(CommandLineTest, RunsThatPlayThemselves) {
  const ParseResult r = ParseCommandLine({"--headless", "--quickstart", "--autopilot", "--wave", "15", "--until-end",
                                          "--report", "out/r.json", "--draw-every-frame"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.autopilot);
  EXPECT_EQ(r.options.startWave, 15);
  EXPECT_TRUE(r.options.untilEnd);
  EXPECT_EQ(r.options.report, "out/r.json");
  EXPECT_TRUE(r.options.drawEveryFrame);
  // Until the end, but not for ever: an hour of play at 60 frames a second.
  EXPECT_EQ(r.options.frames, 216000);
  // 50 wins over the 216000 (60 * 60 * 60) that --until-end would set.
  EXPECT_EQ(ParseCommandLine({"--headless", "--quickstart", "--until-end", "--frames", "50"}).options.frames, 50);
  EXPECT_EQ(ParseCommandLine({"--quickstart", "--until-end"}).options.frames, -1) << "a window runs until the run ends";
  EXPECT_EQ(ParseCommandLine({}).options.startWave, 1);
}

// The scancodes are written as plain numbers, so this also pins the values themselves and not just
// the SDL names.
TEST(CommandLineTest, AScriptedRunOpensOnAScreenAndPressesKeys) {
  const ParseResult r = ParseCommandLine({"--screen", "ships", "--keys", "30:Right,42:Return"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.screen, "ships");
  ASSERT_EQ(r.options.keys.size(), 2u);
  EXPECT_EQ(r.options.keys[0].scancode, 79) << "SDL's scancode of the right arrow";
  EXPECT_EQ(r.options.keys[0].frame, 30);
  EXPECT_EQ(r.options.keys[1].scancode, 40) << "Return";
  EXPECT_EQ(r.options.keys[1].frame, 42);
}

// With no arguments the frame count is -1, no limit; --headless alone stops after 600 frames, as
// no one could close a window.
TEST(CommandLineTest, Defaults) {
  EXPECT_EQ(ParseCommandLine({}).options.frames, -1);
  EXPECT_EQ(ParseCommandLine({"--headless"}).options.frames, 600);
  // The word after --quickstart starts with dashes, so it is parsed as its own option and the ship
  // stays 0.
  const ParseResult q = ParseCommandLine({"--quickstart", "--headless"});
  EXPECT_EQ(q.error, "");
  EXPECT_EQ(q.options.quickstartShip, 0);
  EXPECT_FALSE(q.options.tutorial);
  EXPECT_TRUE(ParseCommandLine({"--quickstart", "--tutorial"}).options.tutorial);
}

// Covers unknown options, missing or malformed values, numbers just outside their range, and
// options given without, or together with, another one. A new rule in the parser needs a row here.
TEST(CommandLineTest, BadLinesNameTheProblem) {
  // `args` needs at least one entry, because the failure message prints the first. `error` may be
  // just a part of the full message.
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // A value that is missing and one that is unreadable share a message: --frames alone, with "ten"
  // and with "0" all expect the same text. In "--screenshot --headless" the second word counts as
  // an option, not as a file name.
  const Case cases[] = {
      {{"--fly"}, "unknown option '--fly'"},
      {{"--frames"}, "--frames needs a whole number above 0"},
      {{"--frames", "ten"}, "--frames needs a whole number above 0"},
      {{"--frames", "0"}, "--frames needs a whole number above 0"},
      {{"--seed", "-1"}, "--seed needs a whole number"},
      {{"--quickstart", "6"}, "--quickstart takes a ship number from 0 to 5, not '6'"},
      {{"--render-sound", "Hit"}, "--render-sound needs --out FILE.wav"},
      {{"--at", "5"}, "--at goes with --screenshot"},
      {{"--bullet", "MINE"}, "--bullet goes with --quickstart"},
      {{"--tutorial"}, "--tutorial goes with --quickstart"},
      {{"--screenshot", "--headless"}, "--screenshot needs a file name"},
      {{"--app-event", "sleep"}, "--app-event needs 'background' or 'quit'"},
      {{"--gallery", ""}, "--gallery needs a folder"},
      {{"--window", "1280"}, "--window needs WIDTHxHEIGHT in pixels"},
      {{"--window", "10x10"}, "--window needs WIDTHxHEIGHT in pixels, 64 to 16384 each"},
      {{"--window", "800x-600"}, "--window needs WIDTHxHEIGHT"},
      {{"--keys", "Down"}, "--keys: 'Down' is not FRAME:KEY"},
      {{"--keys", "0:Down"}, "--keys: '0:Down' is not FRAME:KEY"},
      {{"--keys", "5:Down,9:Dwn"}, "--keys: 'Dwn' is not a key name"},
      {{"--quickstart", "--wave", "0"}, "--wave needs a wave number from 1 to 15"},
      {{"--quickstart", "--wave", "16"}, "--wave needs a wave number from 1 to 15"},
      {{"--quickstart", "--wave"}, "--wave needs a wave number from 1 to 15"},
      {{"--wave", "3"}, "--wave goes with --quickstart"},
      {{"--until-end"}, "--until-end goes with --quickstart"},
      {{"--report"}, "--report needs a file name"},
      {{"--report", ""}, "--report needs a file name"},
      {{"--draw-every-frame"}, "--draw-every-frame goes with --headless"},
      {{"--screen", "menu"}, "--screen needs 'ships' or 'skills'"},
      {{"--screen", "ships", "--quickstart"}, "--screen and --quickstart each choose where the game opens"},
  };
  for (const Case& c : cases) {
    const ParseResult r = ParseCommandLine(c.args);
    // Searches for the text instead of comparing whole messages, so the row for 800x-600 can leave
    // out how its message goes on.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << "for " << c.args[0] << ": got '" << r.error << "'";
  }
}
