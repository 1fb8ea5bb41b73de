// The screen shake as a player sees it: a shake slides the image by skewing the camera's
// projection, by a few pixels, and never moves the camera or its rig, so nothing of it is
// left behind when the rig moves on the player's death.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/shooter/fx/Shaker.h"
#include "support/GameSceneFixture.h"

namespace {

using Vorlaine::Shooter::Shaker;

// Worked out by hand from the shake's definition, not from the code: a shake translation t
// skews the projection by 2 * 0.0002 * t / (h * aspect) across and 2 * 0.0002 * t / h up,
// with h = 2 * near * tan(fov / 2) = 2 * 0.3 * tan 30 deg = 0.34641. An orthographic camera
// skewed by s moves a point d = 10 in front of it by s * d in device coordinates, where the
// screen is 2 wide: at 1920 x 1080 that is s * 10 * 960 px across and s * 10 * 540 px up.
// Both come to 0.0002 * 2 * 10 * 960 / (0.34641 * 16 / 9) = 6.2354 px per unit.
constexpr float PIXELS_PER_SHAKE_UNIT = 6.2354f;
// An enemy's death shakes with strength 0.7: one frame's offset is at most 0.35 a side.
constexpr float KILL_SHAKE_PEAK_PIXELS = PIXELS_PER_SHAKE_UNIT * 0.7f / 2;
// Below half a pixel a slide only changes the anti-aliasing of edges: it is not seen.
constexpr float VISIBLE_PIXELS = 0.5f;

class ScreenShakeTest : public GameSceneFixture {
 protected:
  void SetUp() override { camera().SetPixelSize({1920, 1080}); }

  Engine::Camera& camera() { return *Engine::Camera::MainOf(scene); }
  Engine::Transform& rig() { return *camera().GetTransform().Parent(); }
  Shaker& shaker() { return *Shaker::Instance; }

  // Where the arena's centre shows on screen, in pixels.
  glm::vec2 ArenaCentreOnScreen() { return glm::vec2(camera().WorldToScreenPoint(glm::vec3(0))); }

  // The camera the shake formula above assumes.
  void ExpectArenaCamera() {
    ASSERT_TRUE(camera().Orthographic());
    ASSERT_FLOAT_EQ(camera().NearClipPlane(), 0.3f);
    ASSERT_FLOAT_EQ(camera().FieldOfView(), 60);
    ASSERT_FLOAT_EQ(camera().GetTransform().Position().z, -10) << "the arena lies at z = 0";
  }

  // Steps one frame and checks the shake moved only the projection, by the formula; returns
  // how far the arena's centre moved on screen.
  glm::vec2 StepAndMeasure(glm::vec2 rest, glm::vec3 rigAt, glm::vec3 cameraAt) {
    StepFrames(1);
    EXPECT_EQ(rig().Position(), rigAt);
    EXPECT_EQ(camera().GetTransform().Position(), cameraAt);
    const glm::vec2 moved = ArenaCentreOnScreen() - rest;
    const glm::vec3 t = shaker().m_PreviousShakeTranslation;
    if (t != glm::vec3(0)) {
      EXPECT_TRUE(camera().HasCustomProjection());
    }
    EXPECT_NEAR(std::abs(moved.x), PIXELS_PER_SHAKE_UNIT * std::abs(t.x), 0.01f);
    EXPECT_NEAR(std::abs(moved.y), PIXELS_PER_SHAKE_UNIT * std::abs(t.y), 0.01f);
    return moved;
  }
};

TEST_F(ScreenShakeTest, AShakeSkewsTheProjectionByItsFormulaAndLeavesTheRigAndCameraInPlace) {
  StartRun(0);
  Step(1.7f);  // the run-start zoom is over
  ExpectArenaCamera();
  const glm::vec2 rest = ArenaCentreOnScreen();
  const glm::vec3 rigAt = rig().Position();
  const glm::vec3 cameraAt = camera().GetTransform().Position();

  const float strength = 0.7f;  // an enemy's death
  shaker().Shake(0.5f, strength);
  float peak = 0;
  while (shaker().m_ShakesInProgress > 0) {
    const glm::vec2 moved = StepAndMeasure(rest, rigAt, cameraAt);
    // At most two stretches of half the strength a side land in one frame.
    EXPECT_LE(std::abs(moved.x), PIXELS_PER_SHAKE_UNIT * strength + 0.01f);
    EXPECT_LE(std::abs(moved.y), PIXELS_PER_SHAKE_UNIT * strength + 0.01f);
    peak = std::max({peak, std::abs(moved.x), std::abs(moved.y)});
  }
  EXPECT_GT(peak, VISIBLE_PIXELS) << "the shake was seen";
  EXPECT_FALSE(camera().HasCustomProjection());
  EXPECT_EQ(ArenaCentreOnScreen(), rest);
}

TEST_F(ScreenShakeTest, EveryShipsShotShakeIsSeenAndStaysBelowAKills) {
  save().FirstOverheat = true;
  for (int index = 0; index < static_cast<int>(content.ships.size()); ++index) {
    const auto& record = content.ships[index];
    SCOPED_TRACE(record.SpaceShipName_ENG);
    StartRun(index);
    Step(1.7f);
    ExpectArenaCamera();
    const glm::vec2 rest = ArenaCentreOnScreen();
    const glm::vec3 rigAt = rig().Position();
    const glm::vec3 cameraAt = camera().GetTransform().Position();
    EXPECT_FLOAT_EQ(gun().m_ShakeStrength, record.ShootBulletShakeStrength);

    HoldAim({1, 0});
    float peak = 0;
    for (float seconds = 0; seconds < 2; seconds += FRAME_TIME) {
      const glm::vec2 moved = StepAndMeasure(rest, rigAt, cameraAt);
      peak = std::max({peak, std::abs(moved.x), std::abs(moved.y)});
    }
    ASSERT_FALSE(gun().m_Overwhelm) << "only shots shook the view";
    EXPECT_GT(peak, VISIBLE_PIXELS);
    EXPECT_LT(peak, KILL_SHAKE_PEAK_PIXELS) << "a kill must read over continuous fire";
    ReleaseAim();
    game().Menu();
    StepFrames(2);
  }
}

TEST_F(ScreenShakeTest, AShakeOverlappingTheDeathMoveLeavesNoOffset) {
  StartRun(0);
  Step(1.7f);
  ship().GetTransform().SetPosition({4, -2, 0});
  StepFrames(1);
  const glm::vec3 cameraLocal = camera().GetTransform().LocalPosition();
  ship().m_LifePoints = 1;
  SpawnHostile(shipPosition());
  Step(0.1f);
  ASSERT_EQ(ship().LifePoints(), 0);
  const glm::vec3 diedAt = shipPosition();
  // A long shake that starts before the move and outlasts it.
  shaker().Shake(3.0f, 1.2f, nullptr, true);
  Step(3.5f);

  ASSERT_EQ(shaker().m_ShakesInProgress, 0);
  EXPECT_EQ(rig().Position(), glm::vec3(diedAt.x, diedAt.y, 0));
  EXPECT_EQ(camera().GetTransform().LocalPosition(), cameraLocal);
  EXPECT_FALSE(camera().HasCustomProjection());
  // The ship the camera moved onto is in the middle of the screen.
  const glm::vec3 onScreen = camera().WorldToScreenPoint(diedAt);
  EXPECT_NEAR(onScreen.x, 960, 1e-3f);
  EXPECT_NEAR(onScreen.y, 540, 1e-3f);
}

TEST_F(ScreenShakeTest, AShakeHeldByThePauseFollowsAResizedWindow) {
  StartRun(0);
  Step(1.7f);
  shaker().Shake(1.0f, 0.7f);
  StepFrames(3);
  input().OnPause.Raise();  // the pause key
  StepFrames(2);
  ASSERT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
  ASSERT_TRUE(camera().HasCustomProjection()) << "the view is held shaken";

  camera().SetPixelSize({1280, 1024});  // the window made narrower than the arena's 16:9
  StepFrames(2);
  // A narrower screen shows the arena's whole width and more above and below: half a height
  // of 12.5 / (1280 / 1024) = 10 units, only slid by the held shake.
  const float bottom = camera().WorldToScreenPoint({0, -10, 0}).y;
  const float top = camera().WorldToScreenPoint({0, 10, 0}).y;
  EXPECT_NEAR(top - bottom, 1024, 0.01f);
  EXPECT_NEAR(bottom, 0, PIXELS_PER_SHAKE_UNIT * 0.7f);
}

}  // namespace
