// The stretchable joystick's rubber band drawn by its shader: a 40-wide image stretched to
// three widths, lying along +x across the screen's centre (its ends' centres at x = ±40).
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "support/UiRenderFixture.h"
#include "game/content/StretchedJoystickLook.h"

using namespace Engine;

class StretchedJoystickLook : public UiRenderFixture {
 protected:
  void SetUp() override {
    UiRenderFixture::SetUp();
    UI::Image& image = Box("Stretch", {0, 0}, {40, 120}, Color::red);
    image.GetTransform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1)));
    material = Vorlaine::Content::MakeStretchedJoystickMaterial();
    image.SetMaterial(material);
  }

  // The image's colour, maybe lightened toward white along the rim.
  static ::testing::AssertionResult Filled(const Pixel& p) {
    if (p.r > 40 && p.g < p.r / 2 && p.b < p.r / 2) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << p << " is not the band's red";
  }
  static ::testing::AssertionResult Empty(const Pixel& p) {
    if (p.Brightness() < 12) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << p << " is not empty";
  }

  std::shared_ptr<Material> material;
};

TEST_F(StretchedJoystickLook, RoundEndsKeepTheirShapeAndTheMiddleStretches) {
  ASSERT_FLOAT_EQ(material->GetFloat("_UnstretchedArea"), 0.5f);
  material->SetFloat("_Ratio", 3);
  Render();
  EXPECT_TRUE(Filled(At(0, 0))) << "the middle";
  EXPECT_TRUE(Filled(At(-50, 0))) << "the touch end";
  EXPECT_TRUE(Filled(At(50, 0))) << "the finger end";
  EXPECT_TRUE(Filled(At(20, 16))) << "the straight side";
  EXPECT_TRUE(Filled(At(48, 14))) << "the round end's shoulder";
  for (const glm::vec2 p : {glm::vec2(0, 24), glm::vec2(0, -24), glm::vec2(64, 0), glm::vec2(-64, 0)})
    EXPECT_TRUE(Empty(At(p.x, p.y))) << "outside the rect at " << p.x << ", " << p.y;
  for (const glm::vec2 p : {glm::vec2(57, 17), glm::vec2(-57, -17), glm::vec2(57, -17), glm::vec2(-57, 17)})
    EXPECT_TRUE(Empty(At(p.x, p.y))) << "a corner of the rect, outside the round end, at " << p.x << ", " << p.y;

  // Told it is not stretched, the shader spreads one round image over the whole rect.
  material->SetFloat("_Ratio", 1);
  Render();
  EXPECT_TRUE(Filled(At(0, 0)));
  EXPECT_TRUE(Empty(At(48, 14)));
}
