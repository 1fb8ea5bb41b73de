#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/SceneFixture.h"

using namespace Engine;

namespace {

class QueryTest : public SceneFixture {
 protected:
  GameObject& Circle(const std::string& name, glm::vec2 at, float radius, int layer) {
    GameObject& o = scene.CreateObject(name);
    o.SetLayer(layer);
    o.GetTransform().SetPosition(at);
    o.AddComponent<CircleCollider2D>(radius);
    return o;
  }
  static std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> names;
    for (Collider2D* c : found) names.push_back(c->GetGameObject().Name());
    std::sort(names.begin(), names.end());
    return names;
  }
  using Names_ = std::vector<std::string>;
};

TEST_F(QueryTest, OverlapCircleFiltersByLayerMask) {
  Circle("default", {1, 0}, 0.5f, 0);
  Circle("bounce", {0, 1}, 0.5f, 8);
  Circle("aim", {-1, 0}, 0.5f, 10);
  Circle("faraway", {6, 0}, 0.5f, 8);

  struct Case {
    uint32_t mask;
    Names_ expected;
  };
  const Case cases[] = {
      {Physics2D::AllLayers, {"aim", "bounce", "default"}},
      {Physics2D::LayerBit(8), {"bounce"}},
      {Physics2D::LayerBit(8) | Physics2D::LayerBit(10), {"aim", "bounce"}},
      {Physics2D::LayerBit(3), {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.8f, c.mask)), c.expected) << "mask " << c.mask;
}

TEST_F(QueryTest, OverlapCircleTestsTheShapesNotTheirBoxes) {
  // The corner of the box's bounds is inside the query circle; the rotated box is not.
  GameObject& box = scene.CreateObject("diamond");
  box.GetTransform().SetPosition(glm::vec2(1.2f, 1.2f));
  box.GetTransform().SetLocalEulerAngles({0, 0, 45});
  box.AddComponent<BoxCollider2D>(glm::vec2(1, 1));
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 1.0f).empty());
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1.2f)), Names_{"diamond"});
}

TEST_F(QueryTest, QueriesSeeObjectsWhereTheyAreNow) {
  GameObject& o = Circle("moved", {0, 0}, 0.5f, 0);
  o.GetTransform().SetPosition(glm::vec2(10, 0));  // no physics step since
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 1).empty());
  EXPECT_EQ(Physics2D::OverlapCircleAll({10, 0}, 1).size(), 1u);
  EXPECT_TRUE(Physics2D::Raycast({10, -5}, {0, 1}, 10));
}

TEST_F(QueryTest, CallerBufferTakesWhatFits) {
  for (int i = 0; i < 5; ++i) Circle(fmt::format("c{}", i), {0.1f * i, 0}, 0.5f, 0);
  std::array<Collider2D*, 3> buffer{};
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1, buffer), 3);
  for (Collider2D* c : buffer) EXPECT_NE(c, nullptr);
  std::array<Collider2D*, 8> bigger{};
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1, bigger), 5);
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1, bigger, Physics2D::LayerBit(1)), 0);
}

TEST_F(QueryTest, DisabledCollidersAreNotFound) {
  GameObject& o = Circle("off", {0, 0}, 0.5f, 0);
  o.GetComponent<CircleCollider2D>()->SetEnabled(false);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 1).empty());
  EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}));
}

TEST_F(QueryTest, RaycastReturnsTheClosestHitInTheMask) {
  Circle("near", {3, 0}, 0.5f, 0);
  Circle("target", {6, 0}, 1.0f, 10);
  Circle("behind", {9, 0}, 0.5f, 10);

  const RaycastHit2D any = Physics2D::Raycast({0, 0}, {1, 0}, 20);
  ASSERT_TRUE(any);
  EXPECT_EQ(any.collider->GetGameObject().Name(), "near");

  const RaycastHit2D aim = Physics2D::Raycast({0, 0}, {2, 0}, 20, Physics2D::LayerBit(10));
  ASSERT_TRUE(aim);
  EXPECT_EQ(aim.collider->GetGameObject().Name(), "target");
  EXPECT_NEAR(aim.point.x, 5.0f, 1e-4f);
  EXPECT_NEAR(aim.point.y, 0.0f, 1e-4f);
  EXPECT_NEAR(aim.distance, 5.0f, 1e-4f);
  EXPECT_NEAR(aim.normal.x, -1.0f, 1e-4f);
  EXPECT_NEAR(aim.fraction, 0.25f, 1e-4f);

  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4.9f, Physics2D::LayerBit(10))) << "out of reach";
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}, 20)) << "wrong way";
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 20)) << "no direction";
}

TEST_F(QueryTest, RaycastFromInsideAColliderHitsItAtOnce) {
  Circle("around", {0, 0}, 1.0f, 12);
  Circle("ahead", {5, 0}, 0.5f, 12);
  const RaycastHit2D hit = Physics2D::Raycast({0.2f, 0}, {1, 0}, 10, Physics2D::LayerBit(12));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "around");
  EXPECT_EQ(hit.distance, 0.0f);
  EXPECT_EQ(hit.normal, glm::vec2(-1, 0));
  // Masked out, the collider around the origin is not there at all.
  const RaycastHit2D masked = Physics2D::Raycast({0.2f, 0}, {1, 0}, 10, Physics2D::LayerBit(12) & ~Physics2D::LayerBit(12));
  EXPECT_FALSE(masked);
}

TEST_F(QueryTest, RaycastSkipsColliderAroundOriginOnOtherLayer) {
  Circle("self", {0, 0}, 1.0f, 0);
  Circle("ahead", {5, 0}, 0.5f, 12);
  const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, Physics2D::LayerBit(12));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "ahead");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

}  // namespace
