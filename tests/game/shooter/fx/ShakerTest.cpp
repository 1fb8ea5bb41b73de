/*
 * Checks Shaker, which turns Shake() requests into random offsets. The offsets of running shakes
 * add up in a shared translation, applied either as a skew of the camera's projection or as
 * movement of the object, and the view returns to rest when the last one ends. The tests follow
 * that through m_ShakesInProgress, the stored translations and the resulting matrix or position.
 * Most of the timing checks step to just before or just past a shake's duration.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/shooter/fx/Shaker.h"
#include "tests/support/SceneFixture.h"

using Vorlaine::Shooter::Shaker;

namespace {

class ShakerTest : public SceneFixture {
 protected:
  // The camera is added before the shaker, which takes it from its own object. The 1600 x 900 size
  // gives the aspect that SKEW_PER_UNIT was worked out for.
  void SetUp() override {
    Engine::GameObject& object = scene.CreateObject("Main Camera");
    camera = &object.AddComponent<Engine::Camera>();
    camera->SetPixelSize({1600, 900});
    shaker = &object.AddComponent<Shaker>();
  }

  // Skew per unit of shake translation, worked out by hand from the shake's definition: the
  // translation scaled by 0.0002 skews the projection by 2 * x / (h * aspect) across and
  // 2 * y / h up, with h = 2 * near * tan(fov / 2) = 2 * 0.3 * tan 30 deg = 0.34641 and an
  // aspect of 1600 / 900.
  static constexpr glm::vec2 SKEW_PER_UNIT{6.4952e-4f, 1.15470e-3f};
  // glm matrices are indexed by column first, so these are the x and y entries of the third
  // column. They are zero in a centred perspective projection, so what is read here is the skew
  // alone.
  glm::vec2 AppliedSkew() const {
    const glm::mat4 p = camera->ProjectionMatrix();
    return {p[2][0], p[2][1]};
  }
  bool AtRest() const {
    return !camera->HasCustomProjection() && shaker->m_PreviousShakeTranslation == glm::vec3(0) &&
           shaker->m_CurrentShakeTranslation == glm::vec3(0);
  }

  Engine::Camera* camera = nullptr;
  Shaker* shaker = nullptr;
  // A constant curve of 1 leaves the strength unscaled for the whole shake.
  const Engine::AnimationCurve flat = Engine::AnimationCurve::Constant(0, 1, 1);
};

TEST_F(ShakerTest, RegistersItselfAndTakesItsCamera) {
  EXPECT_EQ(Shaker::Instance, shaker);
  EXPECT_EQ(shaker->m_Camera.Get(), camera);
}

TEST_F(ShakerTest, OverlappingAdditiveShakesAddUpAndRestOnlyAfterTheLongerEnds) {
  // SKEW_PER_UNIT is built on these two camera defaults, so the test stops here if they change.
  ASSERT_FLOAT_EQ(camera->NearClipPlane(), 0.3f);
  ASSERT_FLOAT_EQ(camera->FieldOfView(), 60);
  const float strength = 10;
  // The long shake alone, then with the short one beside it, from the same random draws.
  Engine::Random::Seed(42);
  shaker->Shake(0.5f, strength, &flat, true);
  StepFrames(1);
  const glm::vec3 alone = shaker->m_PreviousShakeTranslation;
  // Not additive, so it stops the running shake, and with no duration it ends at once, clearing
  // the translation before the second round.
  shaker->Shake(0.0f, 0.0f, &flat, false);  // back to rest

  // Without the same seed the two results would differ by chance, and the comparison with `alone`
  // would prove nothing.
  Engine::Random::Seed(42);
  shaker->Shake(0.5f, strength, &flat, true);
  shaker->Shake(0.2f, strength, &flat, true);
  EXPECT_EQ(shaker->m_ShakesInProgress, 2);
  StepFrames(1);
  const glm::vec3 both = shaker->m_PreviousShakeTranslation;
  EXPECT_NE(both, alone) << "the second shake added nothing";
  // Each shake has run two stretches (at the request and in the frame), each adding at most
  // half the strength a side.
  EXPECT_LE(std::abs(both.x), 2 * 2 * strength / 2);
  EXPECT_LE(std::abs(both.y), 2 * 2 * strength / 2);
  EXPECT_GT(glm::length(glm::vec2(both)), 0);
  EXPECT_NEAR(AppliedSkew().x, SKEW_PER_UNIT.x * both.x, 1e-6f);
  EXPECT_NEAR(AppliedSkew().y, SKEW_PER_UNIT.y * both.y, 1e-6f);

  // With the earlier frame this is past 0.2 s but short of 0.5 s; the next step of 0.25 s passes
  // the end of the long shake too.
  Step(0.3f);  // the short one is over
  EXPECT_EQ(shaker->m_ShakesInProgress, 1);
  EXPECT_TRUE(camera->HasCustomProjection());

  Step(0.25f);
  EXPECT_EQ(shaker->m_ShakesInProgress, 0);
  EXPECT_TRUE(AtRest());
  EXPECT_EQ(camera->ProjectionMatrix(), camera->DefaultProjectionMatrix());
}

TEST_F(ShakerTest, ZeroDurationShakeEndsAtOnceAndResetsTheCamera) {
  // The reset happens even though this shake never moved the view itself.
  camera->SetProjectionMatrix(glm::mat4(2.0f));  // left skewed by someone
  shaker->Shake(0.0f, 50.0f);
  EXPECT_EQ(shaker->m_ShakesInProgress, 0);
  EXPECT_TRUE(AtRest());
  StepFrames(2);
  EXPECT_TRUE(AtRest());
}

TEST_F(ShakerTest, NonAdditiveShakeStopsTheRunningOnesAndRunsAlone) {
  shaker->Shake(0.5f, 10.0f, nullptr, true);
  shaker->Shake(0.5f, 10.0f, nullptr, true);
  StepFrames(3);
  ASSERT_EQ(shaker->m_ShakesInProgress, 2);
  ASSERT_TRUE(camera->HasCustomProjection());

  shaker->Shake(0.1f, 10.0f, nullptr, false);
  // Both stopped shakes are counted out at once and the new one is counted in, so 2 becomes 1
  // within the call.
  EXPECT_EQ(shaker->m_ShakesInProgress, 1);
  EXPECT_FALSE(camera->HasCustomProjection());  // reset before the new one applies
  EXPECT_EQ(shaker->m_PreviousShakeTranslation, glm::vec3(0));

  StepFrames(1);
  EXPECT_TRUE(camera->HasCustomProjection());
  Step(0.15f);
  EXPECT_EQ(shaker->m_ShakesInProgress, 0);
  EXPECT_TRUE(AtRest());
  // The stopped shakes never come back to count themselves out.
  Step(0.5f);
  // By now the 0.5 s of the stopped shakes has passed; if one were still running to its end, it
  // would take the count below zero.
  EXPECT_EQ(shaker->m_ShakesInProgress, 0);
  EXPECT_TRUE(AtRest());
}

TEST_F(ShakerTest, SimpleShakeUsesTheFieldDefaults) {
  shaker->m_Duration = 0.25f;
  shaker->m_AdditiveShakes = true;
  shaker->SimpleShake();
  shaker->SimpleShake();
  EXPECT_EQ(shaker->m_ShakesInProgress, 2);  // additive by the field
  // Still short of the 0.25 s set in the field; the next step brings the total to 0.3 s and ends
  // both.
  Step(0.2f);
  EXPECT_EQ(shaker->m_ShakesInProgress, 2);
  Step(0.1f);
  EXPECT_EQ(shaker->m_ShakesInProgress, 0);
  EXPECT_TRUE(AtRest());
}

TEST_F(ShakerTest, StrengthCurveScalesTheOffsets) {
  const Engine::AnimationCurve silent = Engine::AnimationCurve::Constant(0, 1, 0);
  // The strength is large so that an offset not scaled by the curve would show clearly.
  shaker->Shake(0.5f, 1000.0f, &silent, true);
  StepFrames(5);
  EXPECT_FALSE(camera->HasCustomProjection());  // every offset was zero
  // A shake that moves nothing still runs for its full time and stays in the count.
  EXPECT_EQ(shaker->m_ShakesInProgress, 1);
}

TEST_F(ShakerTest, ACallersCurveMayDieBeforeItsShakeEnds) {
  {
    const Engine::AnimationCurve temporary = Engine::AnimationCurve::Constant(0, 1, 1);
    shaker->Shake(0.3f, 10.0f, &temporary, true);
  }
  // The curve is already destroyed when these frames run, so the shake cannot depend on the
  // caller's pointer.
  StepFrames(3);
  EXPECT_TRUE(camera->HasCustomProjection());
  Step(0.3f);
  EXPECT_TRUE(AtRest());
}

TEST_F(ShakerTest, ZoomDuringAShakeStillShows) {
  shaker->Shake(0.5f, 10.0f, &flat, true);
  StepFrames(2);
  camera->SetOrthographicSize(2.5f);
  StepFrames(1);
  // An orthographic projection has 1 / size here, so 0.4 for 2.5. A shake built on a projection
  // saved at its start would still show the old zoom.
  EXPECT_FLOAT_EQ(camera->ProjectionMatrix()[1][1], 1 / 2.5f);
}

TEST_F(ShakerTest, WithoutProjectionTheObjectMovesAndComesBack) {
  Engine::GameObject& rig = scene.CreateObject("Rig");
  rig.GetTransform().SetLocalPosition({1, 2, -10});
  auto& moving = rig.AddComponent<Shaker>();
  EXPECT_FALSE(moving.m_Camera);
  moving.Shake(0.3f, 10.0f, &flat, true);
  StepFrames(1);
  // The object sits at its starting position plus the applied translation, which is what has to be
  // taken off again at the end.
  EXPECT_EQ(rig.GetTransform().LocalPosition(), glm::vec3(1, 2, -10) + moving.m_PreviousShakeTranslation);
  EXPECT_NE(moving.m_PreviousShakeTranslation, glm::vec3(0));
  Step(0.35f);
  const glm::vec3 p = rig.GetTransform().LocalPosition();
  EXPECT_NEAR(p.x, 1, 1e-5f);
  EXPECT_NEAR(p.y, 2, 1e-5f);
  EXPECT_NEAR(p.z, -10, 1e-5f);
}

TEST_F(ShakerTest, ACameraShakerSetToMoveItsObjectAlsoMovesItBack) {
  // The object has a camera, so the flag alone selects movement over skew here.
  shaker->m_UseProjectionMatrix = false;
  shaker->Shake(0.3f, 10.0f, &flat, true);
  StepFrames(1);
  EXPECT_FALSE(camera->HasCustomProjection());
  EXPECT_NE(camera->GetTransform().LocalPosition(), glm::vec3(0));
  Step(0.35f);
  EXPECT_LT(glm::length(camera->GetTransform().LocalPosition()), 1e-5f);
}

TEST_F(ShakerTest, FrozenTimeHoldsTheViewStillUntilPlayResumes) {
  shaker->Shake(0.2f, 10.0f, &flat, true);
  StepFrames(2);
  Engine::Time::SetTimeScale(0);
  // One frame runs after the freeze before the matrix is sampled; the next thirty must then leave
  // it exactly equal.
  StepFrames(1);
  const glm::mat4 held = camera->ProjectionMatrix();
  StepFrames(30);
  EXPECT_EQ(camera->ProjectionMatrix(), held);
  EXPECT_EQ(shaker->m_ShakesInProgress, 1);
  Engine::Time::SetTimeScale(1);
  Step(0.25f);
  EXPECT_TRUE(AtRest());
}

TEST_F(ShakerTest, DeactivationLeavesTheViewAtRest) {
  shaker->Shake(0.5f, 10.0f, &flat, true);
  StepFrames(2);
  shaker->GetGameObject().SetActive(false);
  // No frame runs after the deactivation, so the count and the view must be reset within
  // SetActive(false) itself.
  EXPECT_EQ(shaker->m_ShakesInProgress, 0);
  EXPECT_TRUE(AtRest());
}

}  // namespace
