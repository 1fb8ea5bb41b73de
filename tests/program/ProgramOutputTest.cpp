// What the scripted runs of the game program leave behind, looked at as a player would: the
// screenshot's pixels, the rendered sound's samples, every gallery picture, and what a
// headless run reports.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "GameProgram.h"
#include "support/Picture.h"
#include "support/TempFolder.h"
#include "support/WavSound.h"

namespace {

std::vector<std::string> InDataDir(const std::filesystem::path& dir, std::vector<std::string> args) {
  args.insert(args.begin(), {"--data-dir", dir.string()});
  return args;
}

// Not one colour: at least `share` of the pixels stand apart from the background, drawn with
// the antialiased edges of many shades.
void ExpectDrawn(const Picture& picture, double share, size_t shades) {
  EXPECT_GT(picture.ShareApartFromTheBackground(), share) << "blank";
  EXPECT_GT(picture.DistinctColours(), shades);
}

TEST(ProgramOutput, AScreenshotIsTheWindowsSizeAndShowsTheFrame) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int width, height;
    const char* saved;
    double drawnShare;  // the arena, ship and HUD of play cover more than the intro's title
  };
  const Case cases[] = {
      {"a quickstart run's frame 300", {"--quickstart", "--frames", "600", "--at", "300"}, 1280, 720, "saved frame 300 to ",
       0.01},
      {"a phone's shape", {"--window", "2340x1080", "--frames", "30"}, 2340, 1080, "saved frame 30 to ", 0.002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TempFolder out("screenshot");
    const std::filesystem::path file = out / "frame.png";
    std::vector<std::string> args = InDataDir(FreshDataDir("screenshot"), {"--headless", "--screenshot", file.string()});
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ProgramRun run = RunGameProgram(args);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.Printed(c.saved + file.string())) << run.output;
    const Picture frame = Picture::Read(file);
    ASSERT_EQ(frame.error, "");
    EXPECT_EQ(frame.width, c.width);
    EXPECT_EQ(frame.height, c.height);
    ExpectDrawn(frame, c.drawnShare, 64);
  }
}

// The Shoot sound's longest layer lasts 1 + 65 + 10 ms (its envelope in sounds.json): the file
// holds all of it, loud, and fades out soon after instead of running on.
TEST(ProgramOutput, ARenderedSoundIsHeardForAsLongAsItsEnvelope) {
  const TempFolder out("sound");
  const std::filesystem::path file = out / "shoot.wav";
  const ProgramRun run =
      RunGameProgram(InDataDir(FreshDataDir("render_sound"), {"--headless", "--render-sound", "Shoot", "--out", file.string()}));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const WavSound sound = WavSound::Read(file);
  ASSERT_EQ(sound.error, "");
  EXPECT_EQ(sound.channels, 1);
  EXPECT_GE(sound.Seconds(), 0.076);
  EXPECT_LT(sound.Seconds(), 0.25);
  // Its volume of 0.22 and the square layer's gain of 0.8 put the peak near 0.18.
  EXPECT_GT(sound.Peak(), 0.05f);
  EXPECT_GE(sound.AudibleUntil(0.01f), 0.066) << "heard to its decay's end";
  EXPECT_LT(sound.AudibleUntil(0.01f), 0.11);
  // The length it reports is the file's.
  const std::regex reported(R"(\(Shoot, ([0-9.]+) s\))");
  std::smatch said;
  ASSERT_TRUE(std::regex_search(run.output, said, reported)) << run.output;
  EXPECT_NEAR(std::stod(said[1]), sound.Seconds(), 1e-4);
}

TEST(ProgramOutput, EveryGalleryPictureShowsSomething) {
  const TempFolder out("gallery");
  const std::filesystem::path dir = out / "pictures";
  const ProgramRun run = RunGameProgram(InDataDir(FreshDataDir("gallery"), {"--headless", "--gallery", dir.string()}));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::smatch said;
  ASSERT_TRUE(std::regex_search(run.output, said, std::regex(R"(\[Gallery\] wrote ([0-9]+) images to )"))) << run.output;
  size_t pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    ++pictures;
    const Picture picture = Picture::Read(entry.path());
    ASSERT_EQ(picture.error, "");
    EXPECT_GT(picture.width, 0);
    ExpectDrawn(picture, 0.001, 8);
  }
  EXPECT_EQ(pictures, std::stoul(said[1]));
  for (const char* page : {"ui_text.png", "ui_widgets.png", "shapes.png", "post_bloom.png"})
    EXPECT_TRUE(std::filesystem::exists(dir / page)) << page;
}

// A headless run plays the frames it was asked for and says so, on its output and in its log.
TEST(ProgramOutput, AHeadlessRunReportsTheFramesItPlayed) {
  const std::filesystem::path data = FreshDataDir("headless_frames");
  const ProgramRun run = RunGameProgram(InDataDir(data, {"--headless", "--frames", "120"}));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(run.Printed("[App] Vorlaine stopped after 120 frames\n")) << run.output;
  EXPECT_TRUE(run.Printed("offscreen")) << "rendered without a window\n" << run.output;
  EXPECT_FALSE(run.Printed("rror")) << run.output;
  const std::string log = ReadText(data / "vorlaine.log");
  EXPECT_NE(log.find("[App] Vorlaine stopped after 120 frames"), std::string::npos) << log;
}

}  // namespace
