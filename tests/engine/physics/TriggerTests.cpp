/*
 * Checks when trigger callbacks arrive, in which order and on which side, as colliders move,
 * change shape, switch off, change layer or are destroyed. A recording component on an object
 * turns its callbacks into text lines, and the tests compare those lines after a chosen number of
 * physics steps. Changes in overlap or layer are noticed by the next step, whereas disabling a
 * collider or deactivating its object sends the exits inside the call itself. Destruction is
 * deferred, so its exit comes at the end of the next frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/SceneFixture.h"

using namespace Engine;

namespace {

// Writes every trigger callback its object receives as "Enter other", "Stay other", "Exit other".
class Probe : public Component {
 public:
  // The log is borrowed, not owned, so it has to outlive the last callback that is written to it.
  explicit Probe(std::vector<std::string>* log) : m_Log(log) {}
  void OnTriggerEnter2D(Collider2D& other) override { Note("Enter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Note("Stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("Exit", other); }
  // Optional hook, run after the line has been logged. A reaction that causes further callbacks,
  // such as deactivating an object, therefore finds the Enter already in the log.
  std::function<void(Collider2D&)> onEnter;
  // The logs belong to the test and die before its scene does.
  static inline bool s_Silent = false;

 private:
  void Note(const char* what, Collider2D& other) {
    if (s_Silent) return;
    m_Log->push_back(std::string(what) + " " + other.GetGameObject().Name());
    if (onEnter && std::string(what) == "Enter") onEnter(other);
  }
  std::vector<std::string>* m_Log;
};

// Moves its object by a fixed amount every physics step.
class Mover : public Component {
 public:
  explicit Mover(glm::vec2 perStep) : m_PerStep(perStep) {}
  void FixedUpdate() override { GetTransform().Translate(glm::vec3(m_PerStep, 0), Space::World); }

 private:
  glm::vec2 m_PerStep;
};

using Lines = std::vector<std::string>;

class TriggerTest : public SceneFixture {
 protected:
  // The flag is static and shared by all probes, so it is cleared here after the previous test's
  // destructor has set it.
  TriggerTest() { Probe::s_Silent = false; }
  // A derived destructor runs before its own members and its base are destroyed, so probes fall
  // silent while a and b still exist.
  ~TriggerTest() override { Probe::s_Silent = true; }
  // One frame of exactly one physics step.
  void FixedSteps(int n) {
    for (int i = 0; i < n; ++i) scene.Frame(Time::FIXED_DELTA_TIME);
  }
  // A null log leaves the recorder out, giving a circle that takes part in contacts without
  // reporting them.
  GameObject& Circle(const std::string& name, glm::vec2 at, float radius, Lines* log) {
    GameObject& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(at);
    o.AddComponent<CircleCollider2D>(radius);
    if (log) o.AddComponent<Probe>(log);
    return o;
  }
  static int Count(const Lines& lines, const std::string& line) { return int(std::count(lines.begin(), lines.end(), line)); }

  Lines a, b;
};

TEST_F(TriggerTest, MovingObjectsEnterStayAndExitOnBothSides) {
  GameObject& mover = Circle("mover", {-3.1f, 0}, 0.5f, &a);
  mover.AddComponent<Mover>(glm::vec2(0.25f, 0));
  Circle("still", {0, 0}, 0.5f, &b);

  // The circles overlap (centres closer than 1) at steps 9 (x = -0.85) to 16 (x = 0.9).
  FixedSteps(8);
  EXPECT_TRUE(a.empty());
  FixedSteps(1);
  EXPECT_EQ(a, Lines{"Enter still"}) << "reported in the step that made the overlap";
  EXPECT_EQ(b, Lines{"Enter mover"});
  // Step 9 gave the Enter, and the step that reports an Enter sends no Stay. Steps 10 to 16 give
  // seven Stays, step 17 (x = 1.15) gives the Exit, and the remaining steps up to 29 must add
  // nothing.
  FixedSteps(20);
  const Lines expectedA = {"Enter still", "Stay still", "Stay still", "Stay still", "Stay still",
                           "Stay still", "Stay still", "Stay still", "Exit still"};
  EXPECT_EQ(a, expectedA);
  ASSERT_EQ(b.size(), expectedA.size());
  EXPECT_EQ(b.front(), "Enter mover");
  EXPECT_EQ(b.back(), "Exit mover");
  EXPECT_EQ(Count(b, "Stay mover"), 7);
}

TEST_F(TriggerTest, NoStepsNoCallbacksWhileTimeIsFrozen) {
  Circle("a", {0, 0}, 0.5f, &a);
  Circle("b", {0.2f, 0}, 0.5f, &b);
  // Frames still run at scale 0, but no physics step comes of them, so the overlap that exists
  // from the start goes unreported. The scale must go back to 1 before the last step, and the
  // check in between is an EXPECT so that a failure cannot skip that.
  Time::SetTimeScale(0);
  FixedSteps(5);
  EXPECT_TRUE(a.empty());
  Time::SetTimeScale(1);
  FixedSteps(1);
  EXPECT_EQ(a, Lines{"Enter b"});
}

// One row of the bar test: how the bar is turned and scaled, where the small circle sits and
// whether they should touch. The text is only printed when a check fails.
struct ShapeCase {
  const char* what;
  float rotationDegrees;
  glm::vec3 scale;
  glm::vec2 probeAt;
  bool touches;
};

class ShapeTest : public TriggerTest, public ::testing::WithParamInterface<ShapeCase> {};

// A 4 x 0.5 bar (box and polygon alike), turned and scaled with its object, against a small
// circle at probeAt.
TEST_P(ShapeTest, ShapesFollowRotationAndScale) {
  const ShapeCase& c = GetParam();
  for (int kind = 0; kind < 2; ++kind) {
    SCOPED_TRACE(kind == 0 ? "box" : "polygon");
    Lines log;
    GameObject& bar = scene.CreateObject(fmt::format("bar{}", kind));
    bar.GetTransform().SetLocalEulerAngles({0, 0, c.rotationDegrees});
    bar.GetTransform().SetLocalScale(c.scale);
    if (kind == 0) bar.AddComponent<BoxCollider2D>(glm::vec2(4, 0.5f));
    else {
      // Corners of the same 4 x 0.5 rectangle, centred on the object, so both kinds must give the
      // same answer for a row.
      const glm::vec2 pts[] = {{-2, -0.25f}, {2, -0.25f}, {2, 0.25f}, {-2, 0.25f}};
      bar.AddComponent<PolygonCollider2D>(pts);
    }
    GameObject& probe = Circle(fmt::format("probe{}", kind), c.probeAt, 0.05f, &log);
    FixedSteps(1);
    EXPECT_EQ(!log.empty(), c.touches) << c.what;
    scene.Destroy(bar);
    scene.Destroy(probe);
    // Destruction waits for a frame, and this step provides it. The first bar is then gone before
    // the polygon pass, and the probe is gone before the log it points to leaves scope at the end
    // of the loop body.
    FixedSteps(1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Bars, ShapeTest,
    ::testing::Values(ShapeCase{"along x, end of the bar", 0, {1, 1, 1}, {1.9f, 0}, true},
                      ShapeCase{"along x, above it", 0, {1, 1, 1}, {0, 0.5f}, false},
                      ShapeCase{"turned upright, above the centre", 90, {1, 1, 1}, {0, 1.9f}, true},
                      ShapeCase{"turned upright, beside it", 90, {1, 1, 1}, {1.5f, 0}, false},
                      ShapeCase{"stretched twice along x", 0, {2, 1, 1}, {3.9f, 0}, true},
                      ShapeCase{"flattened to nothing", 0, {1, 0, 1}, {0, 0}, false}));

TEST_F(TriggerTest, OffsetMovesTheShapeWithinTheObject) {
  GameObject& o = scene.CreateObject("offset");
  // The circle covers x from 2.5 to 3.5, so the probe at the object's own position must hear
  // nothing.
  o.AddComponent<CircleCollider2D>(0.5f, glm::vec2(3, 0));
  Circle("far", {3, 0}, 0.1f, &a);
  Circle("near", {0, 0}, 0.1f, &b);
  FixedSteps(1);
  EXPECT_EQ(a, Lines{"Enter offset"});
  EXPECT_TRUE(b.empty());
}

TEST_F(TriggerTest, GrowingFromZeroScaleStartsTouching) {
  GameObject& grow = Circle("grow", {0, 0}, 0.5f, &a);
  grow.GetTransform().SetLocalScale(glm::vec3(0));
  Circle("other", {0.3f, 0}, 0.1f, nullptr);
  FixedSteps(2);
  EXPECT_TRUE(a.empty());
  // Back at full size the circles overlap, 0.3 apart with radii adding up to 0.6. The contact is
  // new, so it begins with an Enter, and shrinking to zero again ends it with an Exit.
  grow.GetTransform().SetLocalScale(glm::vec3(1));
  FixedSteps(1);
  EXPECT_EQ(a, Lines{"Enter other"});
  grow.GetTransform().SetLocalScale(glm::vec3(0));
  FixedSteps(1);
  EXPECT_EQ(a, (Lines{"Enter other", "Exit other"}));
}

TEST_F(TriggerTest, DisablingAColliderSendsExitsAtOnceAndNothingAfter) {
  GameObject& x = Circle("x", {0, 0}, 0.5f, &a);
  Circle("y", {0.2f, 0}, 0.5f, &b);
  FixedSteps(2);
  ASSERT_EQ(b, (Lines{"Enter x", "Stay x"}));

  auto* collider = x.GetComponent<CircleCollider2D>();
  // No step runs between this call and the two checks, so both sides must have been told before it
  // returned. The object itself stays active, which is why its own probe still hears the Exit.
  collider->SetEnabled(false);
  EXPECT_EQ(b.back(), "Exit x") << "inside the call";
  EXPECT_EQ(a.back(), "Exit y") << "the object's other components are still enabled";
  const size_t before = b.size();
  FixedSteps(3);
  EXPECT_EQ(b.size(), before);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 1, 1u << 0).size() == 1) << "only y is left";

  collider->SetEnabled(true);
  // Enabling again starts a new contact, so the next step brings an Enter and not a Stay.
  FixedSteps(1);
  EXPECT_EQ(b.back(), "Enter x");
}

TEST_F(TriggerTest, InactiveObjectsTakePartInNothing) {
  GameObject& x = Circle("x", {0, 0}, 0.5f, &a);
  Circle("y", {0.2f, 0}, 0.5f, &b);
  FixedSteps(1);
  x.SetActive(false);
  EXPECT_EQ(b.back(), "Exit x");
  // Unlike with a disabled collider, the whole object is off, so the Exit reaches y but not x's
  // own probe.
  EXPECT_EQ(a, Lines{"Enter y"}) << "an inactive object's components hear nothing";

  // An inactive object can still be moved. It must not be found at the new place by contacts,
  // overlaps or rays, and must be met there once it is active again.
  x.GetTransform().SetPosition(glm::vec2(5, 0));
  Lines c;
  Circle("z", {5, 0}, 0.5f, &c);
  FixedSteps(2);
  EXPECT_TRUE(c.empty());
  EXPECT_TRUE(Physics2D::OverlapCircleAll({5, 0}, 1).size() == 1);
  const RaycastHit2D hit = Physics2D::Raycast({5, -3}, {0, 1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->GetGameObject().Name(), "z");

  x.SetActive(true);
  FixedSteps(1);
  EXPECT_EQ(c, Lines{"Enter x"}) << "met where it was moved while inactive";
}

TEST_F(TriggerTest, DeactivatingAParentEndsTheChildsContacts) {
  GameObject& parent = scene.CreateObject("parent");
  GameObject& child = Circle("child", {0, 0}, 0.5f, nullptr);
  child.GetTransform().SetParent(&parent.GetTransform());
  Circle("other", {0, 0}, 0.5f, &b);
  FixedSteps(1);
  // Only the parent is switched off, and no step follows: the child's collider goes out with it
  // and the other side gets its Exit at once.
  parent.SetActive(false);
  EXPECT_EQ(b, (Lines{"Enter child", "Exit child"}));
}

TEST_F(TriggerTest, DestroyedObjectsSendExitBeforeTheyGo) {
  GameObject& x = Circle("x", {0, 0}, 0.5f, nullptr);
  Circle("y", {0, 0}, 0.5f, &b);
  FixedSteps(1);
  scene.Destroy(x);
  EXPECT_EQ(b, Lines{"Enter x"}) << "destruction waits for the end of the frame";
  // The physics step comes before the end of the frame, so the doomed object still produces one
  // Stay ahead of its Exit.
  FixedSteps(1);
  EXPECT_EQ(b, (Lines{"Enter x", "Stay x", "Exit x"}));
  EXPECT_EQ(PhysicsWorld::Of(scene).ColliderCount(), 1);
}

TEST_F(TriggerTest, AColliderReturnedDuringItsEnterStillMeetsTheOtherSideOnce) {
  // A bullet consumed on contact: its own enter deactivates it.
  GameObject& bullet = Circle("bullet", {0, 0}, 0.2f, &a);
  // The bullet goes inactive while the contact is still being delivered. The enemy must get its
  // Enter all the same, followed by the Exit, whichever side is told first. The bullet hears no
  // Exit because it is inactive by then.
  bullet.GetComponent<Probe>()->onEnter = [&](Collider2D&) { bullet.SetActive(false); };
  Circle("enemy", {0.1f, 0}, 0.5f, &b);
  FixedSteps(3);
  EXPECT_EQ(b, (Lines{"Enter bullet", "Exit bullet"})) << "enter first, then exit, no stays";
  EXPECT_EQ(a, Lines{"Enter enemy"});
}

TEST_F(TriggerTest, AnEnterNeverDeliveredIsNeverFollowedByAnExit) {
  // The enemy consumes the first bullet it meets and the second one with it; whichever it
  // met second never hears of the contact.
  Lines enemyLog, first, second;
  GameObject& enemy = Circle("enemy", {0, 0}, 0.5f, &enemyLog);
  GameObject& one = Circle("one", {0.3f, 0}, 0.1f, &first);
  GameObject& two = Circle("two", {-0.3f, 0}, 0.1f, &second);
  enemy.GetComponent<Probe>()->onEnter = [&](Collider2D&) {
    one.SetActive(false);
    two.SetActive(false);
  };
  FixedSteps(2);
  // An ASSERT, because the lines below index into the log. Two entries mean the enemy heard of one
  // bullet only: its Enter and its Exit.
  ASSERT_EQ(enemyLog.size(), 2u) << ::testing::PrintToString(enemyLog);
  // Skips the six characters of "Enter " to leave the name. The order of the two contacts is not
  // fixed, so the test reads it from the log.
  const std::string met = enemyLog[0].substr(6);
  EXPECT_EQ(enemyLog[1], "Exit " + met);
  EXPECT_EQ((met == "one" ? second : first), Lines{}) << "the other bullet heard nothing";
}

TEST_F(TriggerTest, LayerMatrixKeepsPairsApart) {
  GameObject& x = Circle("x", {0, 0}, 0.5f, &a);
  GameObject& y = Circle("y", {0.2f, 0}, 0.5f, nullptr);
  x.SetLayer(8);
  y.SetLayer(9);
  Physics2D::IgnoreLayerCollision(8, 9);
  // Asked with the layers swapped: ignoring a pair holds in both directions.
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
  FixedSteps(2);
  EXPECT_TRUE(a.empty());

  // Both are now on layer 8, and ignoring 8 against 9 says nothing about 8 against itself.
  y.SetLayer(8);
  FixedSteps(1);
  EXPECT_EQ(a, Lines{"Enter y"});
  y.SetLayer(9);
  FixedSteps(1);
  EXPECT_EQ(a, (Lines{"Enter y", "Exit y"})) << "moving to an ignored layer ends the contact";

  Physics2D::IgnoreLayerCollision(8, 9, false);
  FixedSteps(1);
  EXPECT_EQ(a.back(), "Enter y");
  // Layers run from 0 to 31, one bit each in a 32-bit mask, so 32 is the first invalid one.
  EXPECT_THROW(Physics2D::IgnoreLayerCollision(8, 32), std::out_of_range);
}

TEST_F(TriggerTest, CollidersOfOneObjectNeverMeet) {
  GameObject& o = Circle("o", {0, 0}, 0.5f, &a);
  // The box overlaps the circle on the same object, yet no contact may be reported between them.
  o.AddComponent<BoxCollider2D>(glm::vec2(1, 1));
  FixedSteps(2);
  EXPECT_TRUE(a.empty());
}

TEST_F(TriggerTest, ACallbackThatThrowsIsLoggedAndOthersStillRun) {
  GameObject& x = Circle("x", {0, 0}, 0.5f, nullptr);
  struct Thrower : Component {
    void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("boom"); }
  };
  // The throwing component is added ahead of the probe on the same object, so the test shows that
  // an exception neither stops the object's remaining components nor the other side of the
  // contact.
  x.AddComponent<Thrower>();
  x.AddComponent<Probe>(&a);
  Circle("y", {0, 0}, 0.5f, &b);
  Log::Capture capture;
  FixedSteps(1);
  EXPECT_TRUE(capture.Contains("[Physics] Thrower.OnTriggerEnter2D on 'x' threw: boom"));
  EXPECT_EQ(a, Lines{"Enter y"});
  EXPECT_EQ(b, Lines{"Enter x"});
}

TEST_F(TriggerTest, PolygonRefusesAnOutlineBox2DCannotHold) {
  GameObject& o = scene.CreateObject("poly");
  auto& poly = o.AddComponent<PolygonCollider2D>();
  Log::Capture capture;
  // The third corner dents the outline inwards, so the turn there goes the other way.
  const glm::vec2 concave[] = {{0, 0}, {2, 0}, {1, 0.2f}, {2, 2}, {0, 2}};
  EXPECT_FALSE(poly.SetPoints(concave));
  EXPECT_TRUE(capture.Contains("not convex"));
  // Three points on one line enclose no area. A refused outline leaves the previous one in place,
  // here the default square with its four corners.
  const glm::vec2 line[] = {{0, 0}, {1, 0}, {2, 0}};
  EXPECT_FALSE(poly.SetPoints(line));
  EXPECT_EQ(poly.Points().size(), 4u) << "keeps the unit square";
  const glm::vec2 triangle[] = {{0, 1}, {-1, -1}, {1, -1}};
  EXPECT_TRUE(poly.SetPoints(triangle));
  FixedSteps(1);
  EXPECT_TRUE(poly.OverlapPoint({0, 0}));
  // Inside the triangle's bounding box but outside the triangle, which at y = 0.9 is only 0.05
  // wide to either side.
  EXPECT_FALSE(poly.OverlapPoint({0.9f, 0.9f}));
}

}  // namespace

TEST_F(TriggerTest, AChildColliderFollowsEveryMoveOfItsAncestors) {
  // The body is moved only when its transform changed since the last step: a move of a
  // grandparent, a scale of the parent and a move made between two queries all count.
  GameObject& root = scene.CreateObject("root");
  GameObject& parent = scene.CreateObject("parent");
  parent.GetTransform().SetParent(&root.GetTransform());
  GameObject& child = Circle("child", {0, 0}, 0.25f, &a);
  child.GetTransform().SetParent(&parent.GetTransform());
  child.GetTransform().SetLocalPosition({1, 0, 0});
  Circle("target", {4, 0}, 0.25f, nullptr);
  // The child sits at x = 1 with radius 0.25, well short of the target at 4. Two quiet steps let
  // its body settle, so a later contact can only come from noticing an ancestor's move.
  FixedSteps(2);
  EXPECT_TRUE(a.empty());

  root.GetTransform().SetPosition({3, 0, 0});  // the child is now at x = 4
  FixedSteps(1);
  EXPECT_EQ(a, Lines{"Enter target"});

  parent.GetTransform().SetLocalScale({3, 3, 1});  // x = 3 + 3 = 6, radius 0.75: apart
  FixedSteps(1);
  EXPECT_EQ(a, (Lines{"Enter target", "Exit target"}));

  EXPECT_TRUE(Physics2D::OverlapCircleAll({6, 0}, 0.1f).size() == 1);
  root.GetTransform().SetPosition({0, 0, 0});  // x = 3
  // No step has run since the root moved, so the query itself must bring the child's body up to
  // date.
  EXPECT_TRUE(Physics2D::OverlapCircleAll({6, 0}, 0.1f).empty()) << "a query sees the latest move";
  EXPECT_TRUE(Physics2D::OverlapCircleAll({3, 0}, 0.1f).size() == 1);
}
