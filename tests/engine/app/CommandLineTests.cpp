#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include "engine/app/CommandLine.h"

using namespace Engine;

TEST(CommandLineTest, ScriptedRunOptions) {
  const ParseResult r = ParseCommandLine({"--headless", "--frames", "120", "--seed", "9", "--screenshot", "a.png",
                                          "--at", "60", "--quickstart", "3", "--bullet", "MINE", "--app-event", "background"});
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

TEST(CommandLineTest, WindowShapeAndScriptedKeys) {
  const ParseResult r = ParseCommandLine({"--window", "2340x1080", "--keys", "600:Down,640:Return,641:Escape"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.windowWidth, 2340);
  EXPECT_EQ(r.options.windowHeight, 1080);
  ASSERT_EQ(r.options.keys.size(), 3u);
  EXPECT_EQ(r.options.keys[0].frame, 600);
  EXPECT_EQ(r.options.keys[0].scancode, SDL_SCANCODE_DOWN);
  EXPECT_EQ(r.options.keys[1].scancode, SDL_SCANCODE_RETURN);
  EXPECT_EQ(r.options.keys[2].frame, 641);
  EXPECT_EQ(r.options.keys[2].scancode, SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(ParseCommandLine({}).options.windowWidth, 1280);
}

TEST(CommandLineTest, Defaults) {
  EXPECT_EQ(ParseCommandLine({}).options.frames, -1);
  EXPECT_EQ(ParseCommandLine({"--headless"}).options.frames, 600);
  const ParseResult q = ParseCommandLine({"--quickstart", "--headless"});
  EXPECT_EQ(q.error, "");
  EXPECT_EQ(q.options.quickstartShip, 0);
  EXPECT_FALSE(q.options.tutorial);
  EXPECT_TRUE(ParseCommandLine({"--quickstart", "--tutorial"}).options.tutorial);
}

TEST(CommandLineTest, BadLinesNameTheProblem) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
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
  };
  for (const Case& c : cases) {
    const ParseResult r = ParseCommandLine(c.args);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << "for " << c.args[0] << ": got '" << r.error << "'";
  }
}
