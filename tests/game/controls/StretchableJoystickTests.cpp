// The stretchable joystick: an image 60 wide in the right half of a 1920x1080 screen, its
// pivot at its bottom so it grows from the touch toward the finger.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <memory>

#include "support/JoystickRig.h"
#include "support/SceneFixture.h"
#include "engine/ui/EventSystem.h"

using namespace Engine;
using Parlwick::Controls::StretchableJoystick;

// Drags a finger over the right half of the screen and checks how the image stretches, turns,
// moves and hides. The constructor builds the zone, image and material by hand and hands them to
// the joystick. Pointer events change height and direction at once, while the tests run a frame
// before reading the shader's ratio or the shrinking after a release. Unstretched, the image is 60
// high, so a drag of n units makes it n + 60.
class Stretchable : public SceneFixture {
 protected:
  static constexpr int FINGER = 0;
  static constexpr glm::vec2 CENTRE{1440, 540};  // the image's anchor point in the zone

  Stretchable() {
    GameObject& canvas = JoystickRig::Canvas(scene);
    events = &scene.CreateObject("EventSystem").AddComponent<UI::EventSystem>();
    GameObject& zone = JoystickRig::Zone(scene, canvas, "Aim", {0.5f, 0}, {1, 1});
    GameObject& imageObject = scene.CreateObject("Stretch", &zone.GetTransform());
    rect = &UI::RequireRectTransform(imageObject);
    rect->SetSizeDelta({60, 60});
    rect->SetPivot({0.5f, 0});
    image = &imageObject.AddComponent<UI::Image>();
    // Leaves touches to the zone behind it, even where the image lies under the finger.
    image->SetRaycastTarget(false);
    material = std::make_shared<Material>("Hidden/Stretch");
    material->SetFloat("_UnstretchedArea", 0.5f);
    joystick = &zone.AddComponent<StretchableJoystick>();
    joystick->m_Joystick = rect;
    joystick->m_Material = material;
    // Activated only once the joystick has its image rect and material.
    zone.SetActive(true);
    StepFrames(1);
  }

  float Height() const { return rect->GetRect().height; }

  UI::EventSystem* events = nullptr;
  UI::RectTransform* rect = nullptr;
  UI::Image* image = nullptr;
  std::shared_ptr<Material> material;
  StretchableJoystick* joystick = nullptr;
};

TEST_F(Stretchable, StretchesFromTheTouchTowardTheFinger) {
  EXPECT_EQ(joystick->m_Anchor, CENTRE);
  EXPECT_FLOAT_EQ(joystick->m_UnstretchedRatio, 0.5f);
  EXPECT_EQ(joystick->m_Image.Get(), image);
  EXPECT_EQ(image->GetMaterial(), material) << "the image draws with the material the joystick drives";

  events->PointerDown(FINGER, CENTRE + glm::vec2(100, 0));
  EXPECT_TRUE(image->Enabled());
  // Measured from the anchor point, not from the screen's corner.
  EXPECT_EQ(joystick->m_AnchorPosition, glm::vec2(100, 0));
  events->PointerMove(FINGER, CENTRE + glm::vec2(180, 0));
  // The finger went from 100 to 180, so 80 + 60 = 140.
  EXPECT_FLOAT_EQ(Height(), 140);  // the stretch plus the unstretched size
  EXPECT_NEAR(joystick->NormalizedDirection().x, 1, 1e-6f);
  EXPECT_NEAR(joystick->NormalizedDirection().y, 0, 1e-6f);
  // The image grows along its own up axis, so that axis must point from the touch to the finger,
  // here along +x.
  const glm::vec3 up = rect->GetTransform().Up();
  EXPECT_NEAR(up.x, 1, 1e-5f);
  EXPECT_NEAR(up.y, 0, 1e-5f);

  StepFrames(1);
  EXPECT_NEAR(material->GetFloat(StretchableJoystick::SHADER_RATIO_PROPERTYID), 140.0f / 60.0f, 1e-5f);
  // Half a width behind the touch, so the image's round end sits under it.
  EXPECT_NEAR(rect->AnchoredPosition().x, 100 - 30, 1e-3f);
  EXPECT_NEAR(rect->AnchoredPosition().y, 0, 1e-3f);
}

TEST_F(Stretchable, LiftingZeroesAtOnceThenTheImageShrinksAndHides) {
  events->PointerDown(FINGER, CENTRE);
  events->PointerMove(FINGER, CENTRE + glm::vec2(0, -300));
  events->PointerUp(FINGER, CENTRE + glm::vec2(0, -300));
  EXPECT_EQ(joystick->NormalizedDirection(), glm::vec2(0));
  EXPECT_TRUE(image->Enabled());
  StepFrames(1);  // 1/60 s closes a sixth of the gap
  // Lifted at 300 + 60 = 360; a sixth of the 300 gap is 50, which leaves 310.
  EXPECT_NEAR(Height(), 360 - 300.0f / 6, 1e-2f);
  EXPECT_TRUE(image->Enabled());
  Step(2);
  EXPECT_FALSE(image->Enabled());
  // The image may hide slightly before it is back to 60; up to 5 units may remain.
  EXPECT_LE(Height() - 60, 5);
}

TEST_F(Stretchable, LongFramesSnapBackAndHideInOneFrame) {
  // The gap closes at ten times the frame time: 0.1 s closes all of it, and 0.25 s must stop at 60
  // rather than overshoot.
  for (float frame : {0.1f, 0.25f}) {
    events->PointerDown(FINGER, CENTRE);
    events->PointerMove(FINGER, CENTRE + glm::vec2(200, 0));
    events->PointerUp(FINGER, CENTRE + glm::vec2(200, 0));
    scene.Frame(frame);
    EXPECT_FLOAT_EQ(Height(), 60) << frame;
    EXPECT_FALSE(image->Enabled()) << frame;
  }
  events->PointerDown(FINGER, CENTRE);
  events->PointerMove(FINGER, CENTRE + glm::vec2(200, 0));
  events->PointerUp(FINGER, CENTRE + glm::vec2(200, 0));
  scene.Frame(0.05f);
  // Half of the gap of 200 is closed after 0.05 s: 260 - 100 = 160.
  EXPECT_NEAR(Height(), 160, 1e-3f);
  EXPECT_TRUE(image->Enabled());
}

TEST_F(Stretchable, ForceHideStopsAtOnce) {
  events->PointerDown(FINGER, CENTRE);
  events->PointerMove(FINGER, CENTRE + glm::vec2(0, 90));
  ASSERT_NEAR(joystick->NormalizedDirection().y, 1, 1e-6f);
  // The finger is still down and no frame follows, so the direction and the image must clear
  // within the call itself, without the shrinking a release brings.
  joystick->ForceHide();
  EXPECT_EQ(joystick->NormalizedDirection(), glm::vec2(0));
  EXPECT_EQ(joystick->NormalizedDirection3D(), glm::vec3(0));
  EXPECT_FALSE(image->Enabled());
}
