/*
 * Checks overlap queries, raycasts and point distances against small scenes whose geometry can be
 * worked out by hand. The tests place objects through their transforms and query straight away,
 * without running a physics step, so they also rely on queries picking up current positions. Layer
 * masks carry one bit per layer, and a collider is found when the bit of its object's layer is
 * set. Results are compared by object name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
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
  // Sorting makes the comparison independent of the order in which a query finds its colliders, so
  // expected lists have to be written in alphabetical order. Duplicates are kept and would show up
  // as a mismatch.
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
  // The three close circles have their centres 1 away, within 0.8 + 0.5 = 1.3 of the query's
  // centre. The one at x = 6 shares layer 8 with "bounce", so the second row also shows that a
  // matching layer is not enough without an overlap.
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
  // The centre lies 1.2 * sqrt(2) = 1.697 from the origin, and the turned box faces the origin
  // with a flat side 0.5 closer, at 1.197. Radius 1.0 misses it and 1.2 just reaches it. The
  // corner of its bounds is at about (0.49, 0.49), only 0.7 away, so a bounds test would wrongly
  // report a hit at 1.0.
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
  // The ray climbs from y = -5 and meets the circle at y = -0.5, after 4.5 of its 10 units.
  EXPECT_TRUE(Physics2D::Raycast({10, -5}, {0, 1}, 10));
}

TEST_F(QueryTest, CallerBufferTakesWhatFits) {
  for (int i = 0; i < 5; ++i) Circle(fmt::format("c{}", i), {0.1f * i, 0}, 0.5f, 0);
  std::array<Collider2D*, 3> buffer{};
  // Five circles overlap, but the return value is the number written, not the number found. The
  // buffer starts out as nulls, so the loop below proves that all three slots were filled.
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

  // The direction has length 2 on purpose: it is normalised first, so the distance stays 6 - 1 = 5
  // world units instead of 2.5. The fraction is that distance over the maximum, 5 / 20 = 0.25.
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
  // A zero direction cannot be normalised, and the answer must be no hit.
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}, 20)) << "no direction";
}

TEST_F(QueryTest, RaycastFromInsideAColliderHitsItAtOnce) {
  Circle("around", {0, 0}, 1.0f, 12);
  Circle("ahead", {5, 0}, 0.5f, 12);
  const RaycastHit2D hit = Physics2D::Raycast({0.2f, 0}, {1, 0}, 10, Physics2D::LayerBit(12));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "around");
  // Starting inside a shape counts as a hit at distance 0. There is no surface point to take a
  // normal from, so the normal is the reverse of the ray's direction.
  EXPECT_EQ(hit.distance, 0.0f);
  EXPECT_EQ(hit.normal, glm::vec2(-1, 0));
  // Masked out, the collider around the origin is not there at all.
  const RaycastHit2D masked = Physics2D::Raycast({0.2f, 0}, {1, 0}, 10, Physics2D::LayerBit(12) & ~Physics2D::LayerBit(12));
  EXPECT_FALSE(masked);
}

TEST_F(QueryTest, RaycastSkipsColliderAroundOriginOnOtherLayer) {
  Circle("self", {0, 0}, 1.0f, 0);
  Circle("ahead", {5, 0}, 0.5f, 12);
  // The mask has to be applied while searching, not to the closest hit afterwards: "self" encloses
  // the origin and would otherwise win at distance 0. The expected hit is at 5 - 0.5 = 4.5.
  const RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, Physics2D::LayerBit(12));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "ahead");
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
}

// The distance from a point to each kind of shape, worked out by hand: a circle of radius 1
// scaled by 2 (the larger scale counts) and moved by its offset, a 2 x 1 box turned by 90
// degrees, a right triangle, each measured outside, on and inside its outline.
TEST_F(QueryTest, DistanceIsMeasuredToTheOutline) {
  GameObject& circleObject = scene.CreateObject("circle");
  circleObject.GetTransform().SetPosition(glm::vec2(10, 0));
  circleObject.GetTransform().SetLocalScale({2, 1, 1});
  auto& circle = circleObject.AddComponent<CircleCollider2D>(1.0f, glm::vec2(0, 1));  // centre (10, 1), radius 2
  GameObject& boxObject = scene.CreateObject("box");
  boxObject.GetTransform().SetLocalEulerAngles({0, 0, 90});  // 1 wide, 2 high
  auto& box = boxObject.AddComponent<BoxCollider2D>(glm::vec2(2, 1));
  GameObject& triangleObject = scene.CreateObject("triangle");
  triangleObject.GetTransform().SetPosition(glm::vec2(0, 10));
  const glm::vec2 corners[] = {{0, 0}, {3, 0}, {0, 3}};
  auto& triangle = triangleObject.AddComponent<PolygonCollider2D>(corners);
  // No physics step has run since the transforms were set, so they are synchronised explicitly
  // before distances are measured.
  Physics2D::SyncTransforms();

  struct Case {
    const Collider2D* collider;
    glm::vec2 point;
    float expected;
  };
  const Case cases[] = {
      {&circle, {10, 6}, 3},                 // straight above the centre
      {&circle, {13, 5}, 5 - 2},             // a 3-4-5 triangle from the centre
      {&circle, {10.5f, 1}, 0},              // inside
      {&box, {0, 4}, 3},                     // above the turned box's top at y 1
      {&box, {3, 0}, 2.5f},                  // right of its side at x 0.5
      {&box, {3.5f, 5}, 5},                  // from its corner (0.5, 1): a 3-4-5 triangle
      {&box, {0.4f, -0.9f}, 0},              // inside, near a corner
      {&triangle, {3, 13}, 3 / std::sqrt(2.0f)},  // off the long side's middle (1.5, 11.5)
      {&triangle, {-2, 11}, 2},              // left of the upright side
      {&triangle, {0.5f, 10.5f}, 0},         // inside
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.collider->Distance(c.point), c.expected, 1e-3f)
        << c.collider->GetGameObject().Name() << " from (" << c.point.x << ", " << c.point.y << ")";

  box.SetEnabled(false);
  // Infinity is greater than any finite distance, so a search for the nearest collider passes over
  // a disabled one without a special case.
  EXPECT_EQ(box.Distance({0, 0}), std::numeric_limits<float>::infinity()) << "a disabled collider is nowhere";
}

}  // namespace
