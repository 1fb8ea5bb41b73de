// Dash charges as the ship records set them, the six ships flown one after another in one
// scene: each run starts with its own ship's charges, whatever the ship before it had.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/GameSceneFixture.h"

namespace {

class DashChargesTest : public GameSceneFixture {
 protected:
  // Two dashes 0.32 s apart (the gap asks 0.3 s), along +x.
  void DashTwice() {
    HoldMovement({1, 0});
    input().Dash();
    Step(0.32f);
    input().Dash();
    ReleaseMovement();
  }
};

TEST_F(DashChargesTest, EachShipStartsWithItsRecordsChargesAndRefillsToThemOnly) {
  for (int index = 0; index < static_cast<int>(content.ships.size()); ++index) {
    const Vorlaine::Shooter::SpaceShipData& record = content.ships[index];
    SCOPED_TRACE(record.SpaceShipName_ENG);
    StartRun(index);
    EXPECT_EQ(dash().DashCountMax(), record.DashCount);
    EXPECT_EQ(dash().DashCount(), record.DashCount) << "a run starts with every charge";

    Step(1.2f);  // the scale-in is over and the gap between dashes has passed
    DashTwice();
    EXPECT_EQ(dash().DashCount(), record.DashCount - 2);
    // One charge a second comes back; a few seconds more find the count still at the top.
    int highest = 0;
    for (float t = 0; t < record.DashCount + 2.0f; t += FRAME_TIME) {
      StepFrames(1);
      highest = std::max(highest, dash().DashCount());
    }
    EXPECT_EQ(highest, record.DashCount) << "charges never pass the ship's count";
    EXPECT_EQ(dash().DashCount(), record.DashCount);

    game().Menu();
    StepFrames(2);
  }
}

}  // namespace
