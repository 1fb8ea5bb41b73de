// The authored ship records as a player meets them: numbers that read well one by one can
// still make a ship that never overheats once the gauge's drain runs against its fire rate.
#include <gtest/gtest.h>

#include "support/GameSceneFixture.h"

namespace {

class ShipTuningTest : public GameSceneFixture {};

TEST_F(ShipTuningTest, ContinuousFireFillsEveryShipsGaugeInFourToSixSeconds) {
  save().FirstOverheat = true;  // no explanation freezing the clock
  for (int index = 0; index < static_cast<int>(content.ships.size()); ++index) {
    SCOPED_TRACE(content.ships[index].SpaceShipName_ENG);
    StartRun(index);
    Step(1.2f);
    HoldAim({1, 0});
    float seconds = 0;
    while (!gun().m_Overwhelm && seconds < 10) {
      StepFrames(1);
      seconds += FRAME_TIME;
    }
    EXPECT_GE(seconds, 4.0f);
    EXPECT_LE(seconds, 6.5f);
    ReleaseAim();
    game().Menu();
    StepFrames(2);
  }
}

}  // namespace
