#include <gtest/gtest.h>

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

TEST(CommandLineTest, Defaults) {
  EXPECT_EQ(ParseCommandLine({}).options.frames, -1);
  EXPECT_EQ(ParseCommandLine({"--headless"}).options.frames, 600);
  const ParseResult q = ParseCommandLine({"--quickstart", "--headless"});
  EXPECT_EQ(q.error, "");
  EXPECT_EQ(q.options.quickstartShip, 0);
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
      {{"--screenshot", "--headless"}, "--screenshot needs a file name"},
      {{"--app-event", "sleep"}, "--app-event needs 'background' or 'quit'"},
      {{"--gallery", ""}, "--gallery needs a folder"},
  };
  for (const Case& c : cases) {
    const ParseResult r = ParseCommandLine(c.args);
    EXPECT_NE(r.error.find(c.error), std::string::npos) << "for " << c.args[0] << ": got '" << r.error << "'";
  }
}
