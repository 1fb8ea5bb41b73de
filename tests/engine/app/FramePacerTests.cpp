#include <gtest/gtest.h>

#include "engine/app/FramePacer.h"

using Engine::FramePacer;

namespace {

// A loop on a simulated clock: each frame takes `work` seconds by itself, and each wait
// ends `late` seconds after it was asked to.
struct SimulatedLoop {
  explicit SimulatedLoop(double refreshHz) : pacer(refreshHz) {}

  void RunFor(double seconds, double work, double late = 0) {
    const double end = clock + seconds;
    while (clock < end) RunFrame(work, late);
  }
  double RunFrame(double work, double late = 0) {
    const double began = clock;
    clock += work;
    const double wait = pacer.WaitAfterFrame(began, clock);
    if (wait > 0) clock += wait + late;
    ++frames;
    return wait;
  }

  FramePacer pacer;
  double clock = 0;
  int frames = 0;
};

TEST(FramePacerTest, PacesToTheDisplayRateOrSixtyWhenUnknown) {
  struct Case {
    double refreshHz;
    double period;
  };
  const Case cases[] = {{0, 1.0 / 60}, {-1, 1.0 / 60}, {60, 1.0 / 60}, {144, 1.0 / 144}, {75, 1.0 / 75}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refreshHz);
    SimulatedLoop loop(c.refreshHz);
    EXPECT_DOUBLE_EQ(loop.pacer.Period(), c.period);
    // A frame of 4 ms waits out the rest of the period.
    EXPECT_NEAR(loop.RunFrame(0.004), c.period - 0.004, 1e-12);
  }
}

TEST(FramePacerTest, WithoutVsyncTenSecondsHoldSixHundredFrames) {
  // Frames of 2 ms (a light scene, or a minimised window that draws nothing) would run at
  // 500 a second; frames of 12 ms at 83.
  for (double work : {0.0002, 0.002, 0.012}) {
    SCOPED_TRACE(work);
    SimulatedLoop loop(60);
    loop.RunFor(10.0, work);
    EXPECT_NEAR(loop.frames, 600, 1);
  }
}

TEST(FramePacerTest, WaitsThatEndLateAreMadeUpByTheNext) {
  SimulatedLoop loop(60);
  // Every wake-up 0.4 ms late: paced frame by frame, the rate would fall to 58.6 a second.
  loop.RunFor(10.0, 0.003, 0.0004);
  EXPECT_NEAR(loop.frames, 600, 1);
}

TEST(FramePacerTest, AFrameHeldByTheDisplayGetsNoWait) {
  // A display whose swap waits for it, a little faster (60.2 Hz) than the 60 Hz it reports:
  // each frame ends one display period after it began. Waits on top would add up, frame
  // after frame, until a refresh was missed.
  SimulatedLoop loop(60);
  const double displayPeriod = 1.0 / 60.2;
  double waited = 0;
  for (int i = 0; i < 1000; ++i) waited += loop.RunFrame(displayPeriod);
  EXPECT_EQ(waited, 0);
}

TEST(FramePacerTest, AfterAStallFramesDoNotHurryToCatchUp) {
  SimulatedLoop loop(60);
  loop.RunFor(1.0, 0.003);
  EXPECT_EQ(loop.RunFrame(0.25), 0);  // a quarter-second stall
  // The next frames are paced from now on: one period each, not a burst to make up 15.
  EXPECT_NEAR(loop.RunFrame(0.003), 1.0 / 60 - 0.003, 1e-12);
  EXPECT_NEAR(loop.RunFrame(0.003), 1.0 / 60 - 0.003, 1e-12);
  // A wake-up 20 ms late likewise: the frame after it gets no wait, the next a period.
  loop.RunFrame(0.003, 0.020);
  EXPECT_EQ(loop.RunFrame(0.003), 0);
  EXPECT_NEAR(loop.RunFrame(0.003), 1.0 / 60 - 0.003, 1e-12);
}

}  // namespace
