/*
 * Checks how a child's position, rotation and scale combine with its parent's, in both directions
 * between local and world space. The fixture builds a parent with one child; tests pose them and
 * compare the results within a small tolerance. Reparenting, sibling order, lookup by path and
 * aiming the up axis are covered on the same pair plus a few extra objects.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Scene.h"
#include "engine/math/Quaternions.h"

using namespace Engine;

namespace {

// Compares each component within 1e-4, since rotations leave rounding errors that exact equality
// would trip over.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, 1e-4f))) << a.x << "," << a.y << "," << a.z << " vs " << b.x << ","
                                                        << b.y << "," << b.z;
}

class TransformTest : public ::testing::Test {
 protected:
  Scene scene;
  Transform& parent = scene.CreateObject("parent").GetTransform();
  Transform& child = scene.CreateObject("child", &parent).GetTransform();
};

TEST_F(TransformTest, WorldValuesComposeThroughTheParent) {
  parent.SetPosition({1, 2, 0});
  parent.SetEulerAngles({0, 0, 90});
  parent.SetLocalScale({2, 2, 1});
  child.SetLocalPosition({1, 0, 0});
  // Scale applies first, then rotation, then translation: (1,0,0) becomes (2,0,0), turns to
  // (0,2,0) and moves to (1,4,0).
  ExpectNear(child.Position(), {1, 4, 0});
  EXPECT_NEAR(child.EulerAngles().z, 90, 1e-3);
  ExpectNear(child.LossyScale(), {2, 2, 1});
  // Moving the parent moves the cached child too.
  parent.SetPosition({0, 0, 0});
  ExpectNear(child.Position(), {0, 2, 0});
  ExpectNear(child.Right(), {0, 1, 0});
  ExpectNear(child.Up(), {-1, 0, 0});
}

TEST_F(TransformTest, SetWorldPositionUnderARotatedParent) {
  parent.SetPosition({5, 0, 0});
  parent.SetEulerAngles({0, 0, 180});
  child.SetPosition({0, 0, 0});
  // The world offset from the parent is (-5,0,0); undoing the half turn makes it (5,0,0).
  ExpectNear(child.LocalPosition(), {5, 0, 0});
  ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseUnlessAsked) {
  parent.SetPosition({3, 0, 0});
  Transform& other = scene.CreateObject("other").GetTransform();
  other.SetPosition({1, 1, 0});
  other.SetParent(&parent);
  ExpectNear(other.Position(), {1, 1, 0});
  // By default the world position stays and the local one is recomputed, here 1 - 3 = -2 in x.
  // Passing false below keeps the local value instead, so the object jumps to 3 + 1 = 4.
  ExpectNear(other.LocalPosition(), {-2, 1, 0});
  Transform& kept = scene.CreateObject("kept").GetTransform();
  kept.SetLocalPosition({1, 0, 0});
  kept.SetParent(&parent, false);
  ExpectNear(kept.Position(), {4, 0, 0});
  // A parent cannot become its own descendant's child.
  parent.SetParent(&child);
  // The request is ignored and the parent stays a root, which keeps the hierarchy free of cycles.
  EXPECT_EQ(parent.Parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrderAndFind) {
  Transform& b = scene.CreateObject("b", &parent).GetTransform();
  Transform& c = scene.CreateObject("c", &parent).GetTransform();
  EXPECT_EQ(child.GetSiblingIndex(), 0);
  c.SetAsFirstSibling();
  EXPECT_EQ(parent.GetChild(0), &c);
  EXPECT_EQ(child.GetSiblingIndex(), 1);
  // An index past the end is clamped to the last place. The order is then c, child, b, so b sits
  // at 2.
  b.SetSiblingIndex(99);
  EXPECT_EQ(b.GetSiblingIndex(), 2);
  scene.CreateObject("leaf", &b);
  EXPECT_EQ(parent.Find("b/leaf")->GetGameObject().Name(), "leaf");
  EXPECT_EQ(parent.Find("nope"), nullptr);
}

TEST_F(TransformTest, UpAxisCanBeAimed) {
  child.SetUp({1, 0, 0});
  ExpectNear(child.Up(), {1, 0, 0});
  // Turning up from +y to +x is -90 degrees about z, reported as 270.
  EXPECT_NEAR(child.EulerAngles().z, 270, 1e-3);
  child.Translate({0, 2, 0});  // along its own up
  ExpectNear(child.Position(), {2, 0, 0});
}

}  // namespace
