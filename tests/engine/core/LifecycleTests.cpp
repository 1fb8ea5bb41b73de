/*
 * Pins down when a Scene calls the methods of its components. Recorder and a few smaller
 * components append "tag.method" to the shared list g_Calls, and each test builds objects, runs
 * frames and compares the list with the expected order. Creating or activating objects triggers
 * Awake and OnEnable at once, while Start, the updates and destruction happen inside Frame. Many
 * tests clear the list after setup so that only the later calls are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

// Outlives the single tests, so SetUp of the fixture has to empty it.
std::vector<std::string> g_Calls;

// Writes down its calls under a tag. The order passed in decides its place among other components,
// and with m_DestroySelfInUpdate set it asks for its own object to be destroyed from within
// Update.
class Recorder : public Component {
 public:
  explicit Recorder(std::string tag, int order = 0) : m_Tag(std::move(tag)), m_Order(order) {}
  int ExecutionOrder() const override { return m_Order; }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (m_DestroySelfInUpdate) GetScene().Destroy(GetGameObject());
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  bool m_DestroySelfInUpdate = false;

 private:
  void Note(const char* what) { g_Calls.push_back(m_Tag + "." + what); }
  std::string m_Tag;
  int m_Order;
};

// Each test gets a fresh fixture and with it an empty scene. A frame advances 1/60 s before any
// time scale.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_Calls.clear(); }
  void Frame() { scene.Frame(1.0f / 60); }
  Scene scene;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, FullOrderFromCreationToDestruction) {
  GameObject& o = scene.CreateObject("a");
  o.AddComponent<Recorder>("a");
  EXPECT_EQ(g_Calls, (Calls{"a.Awake", "a.OnEnable"}));
  Frame();
  EXPECT_EQ(g_Calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
  g_Calls.clear();
  scene.Destroy(o);
  EXPECT_TRUE(g_Calls.empty()) << "destruction waits for the end of the frame";
  // The object still gets a full frame of updates before it is disabled and destroyed.
  Frame();
  EXPECT_EQ(g_Calls, (Calls{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(LifecycleTest, ObjectBuiltInactiveWakesWhenFirstActivated) {
  GameObject& o = scene.CreateObject("a");
  // Must come before AddComponent, which would otherwise wake the component at once.
  o.SetActive(false);
  o.AddComponent<Recorder>("a");
  Frame();
  EXPECT_TRUE(g_Calls.empty());
  o.SetActive(true);
  EXPECT_EQ(g_Calls, (Calls{"a.Awake", "a.OnEnable"}));
  Frame();
  // Switching off and on again repeats OnEnable only: Awake and Start have already run.
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_EQ(g_Calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTest, ChildFollowsParentActivation) {
  GameObject& parent = scene.CreateObject("p");
  GameObject& child = scene.CreateObject("c", &parent.GetTransform());
  child.AddComponent<Recorder>("c");
  g_Calls.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  // Changes only the child's own flag. It is already inactive through its parent, so there is no
  // second OnDisable, and the parent's return does not bring it back.
  child.SetActive(false);
  parent.SetActive(true);
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_EQ(g_Calls, (Calls{"c.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyedInOwnUpdateStillFinishesTheFrame) {
  GameObject& o = scene.CreateObject("a");
  o.AddComponent<Recorder>("a").m_DestroySelfInUpdate = true;
  GameObject& b = scene.CreateObject("b");
  b.AddComponent<Recorder>("b");
  Frame();
  // Both objects finish Update and LateUpdate, and a's OnDisable comes after b's LateUpdate.
  EXPECT_EQ(g_Calls, (Calls{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update",
                            "b.Update", "a.LateUpdate", "b.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  g_Calls.clear();
  Frame();
  EXPECT_EQ(g_Calls, (Calls{"b.Update", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DelayedDestroyUsesGameTime) {
  GameObject& o = scene.CreateObject("a");
  Ref<GameObject> ref(o);
  scene.Destroy(o, 0.5f);
  // The three loops are sized around the 0.5 s delay: 20 frames are 0.33 s, the 60 frozen ones
  // would add a full second if they counted, and 12 more bring the sum to 0.53 s.
  for (int i = 0; i < 20; ++i) Frame();  // 0.33 s
  EXPECT_TRUE(ref);
  Time::SetTimeScale(0);
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_TRUE(ref) << "frozen time must not count";
  // The scale is set through Time and not through the scene, so it has to be put back for the
  // tests that follow as well.
  Time::SetTimeScale(1);
  for (int i = 0; i < 12; ++i) Frame();
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, AllAwakesOfABuiltSceneRunBeforeAnyStart) {
  for (const char* name : {"x", "y", "z"}) scene.CreateObject(name).AddComponent<Recorder>(name);
  Frame();
  const Calls firstSix(g_Calls.begin(), g_Calls.begin() + 6);
  EXPECT_EQ(firstSix, (Calls{"x.Awake", "x.OnEnable", "y.Awake", "y.OnEnable", "z.Awake", "z.OnEnable"}));
  EXPECT_EQ(g_Calls[6], "x.Start");
}

TEST_F(LifecycleTest, ExecutionOrderDecidesStartAndUpdateOrder) {
  // Created in an order that differs from the sorted one, so creation order cannot pass by
  // accident. Awake and OnEnable have already run by the time the list is cleared; the numbers are
  // checked for Start and both updates.
  scene.CreateObject("late").AddComponent<Recorder>("late", 10);
  scene.CreateObject("early").AddComponent<Recorder>("early", -100);
  scene.CreateObject("mid").AddComponent<Recorder>("mid", 0);
  g_Calls.clear();
  Frame();
  EXPECT_EQ(g_Calls, (Calls{"early.Start", "mid.Start", "late.Start", "early.Update", "mid.Update", "late.Update",
                            "early.LateUpdate", "mid.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InstantiateBuildsWholeHierarchyBeforeWaking) {
  // The function runs during Instantiate and adds "built" as its last step. That this is
  // nonetheless the first entry shows that waking waits until the hierarchy is complete, so Awake
  // can rely on the children being there.
  ObjectTemplate t("ship", [](GameObject& root) {
    root.AddComponent<Recorder>("root");
    GameObject& child = root.GetScene().CreateObject("muzzle", &root.GetTransform());
    child.AddComponent<Recorder>("child");
    g_Calls.push_back("built");
  });
  GameObject& a = scene.Instantiate(t, {1, 2, 0});
  EXPECT_EQ(g_Calls, (Calls{"built", "root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
  EXPECT_EQ(a.Name(), "ship");
  // The child was given no position of its own, so it sits where the root was placed.
  EXPECT_EQ(a.GetTransform().Find("muzzle")->Position(), glm::vec3(1, 2, 0));
  // A template builds a fresh copy each time.
  GameObject& b = scene.Instantiate(t);
  EXPECT_NE(&a, &b);
  EXPECT_EQ(b.GetTransform().ChildCount(), 1u);
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateAndStartsWhenEnabled) {
  auto& r = scene.CreateObject("a").AddComponent<Recorder>("a");
  // Awake and OnEnable have run by now but Start has not, so Start is still owed and comes in the
  // first frame after enabling.
  r.SetEnabled(false);
  Frame();
  EXPECT_EQ(g_Calls, (Calls{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  g_Calls.clear();
  r.SetEnabled(true);
  Frame();
  EXPECT_EQ(g_Calls, (Calls{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, RefExpiresWithItsTarget) {
  GameObject& o = scene.CreateObject("a");
  Ref<GameObject> objectRef(o);
  Ref<Recorder> componentRef(o.AddComponent<Recorder>("a"));
  EXPECT_EQ(objectRef.Get(), &o);
  scene.Destroy(o);
  // Destroy only marks the object; the references expire when the frame ends.
  Frame();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  // A new object in the reused slot does not revive the old reference.
  scene.CreateObject("b");
  EXPECT_FALSE(objectRef);
}

class Thrower : public Component {
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
  scene.CreateObject("bad").AddComponent<Thrower>();
  // Added after the throwing object, so its Update shows that the pass went on past the exception.
  scene.CreateObject("good").AddComponent<Recorder>("good");
  Log::Capture capture;
  Frame();
  // The message carries the component type, the method, the object's name and the exception's
  // text.
  EXPECT_TRUE(capture.Contains("[Engine] Thrower.Update on 'bad' threw: boom"));
  EXPECT_NE(std::find(g_Calls.begin(), g_Calls.end(), "good.Update"), g_Calls.end());
}

}  // namespace

namespace {

// Keeps the base Update: leaves that pass, keeps its LateUpdate.
class LateOnly : public Component {
 public:
  explicit LateOnly(std::string tag) : m_Tag(std::move(tag)) {}
  void LateUpdate() override { g_Calls.push_back(m_Tag + ".LateUpdate"); }

 private:
  std::string m_Tag;
};

// Updates through a class between it and Component that has no Update of its own.
class Intermediate : public Component {};
class Grandchild : public Intermediate {
 public:
  void Update() override { g_Calls.push_back("g.Update"); }
};

}  // namespace

// Orders -1 and 1 put b first and a last, with the components that set no order between them. Each
// pass lists only those that override its method: g is absent from LateUpdate and l from Update.
TEST_F(LifecycleTest, ComponentsWithoutAPassMethodLeaveThePassAndTheRestKeepTheirOrder) {
  GameObject& o = scene.CreateObject("o");
  o.AddComponent<Recorder>("a", 1);
  LateOnly& late = o.AddComponent<LateOnly>("l");
  o.AddComponent<Grandchild>();
  o.AddComponent<Recorder>("b", -1);
  Frame();
  g_Calls.clear();
  // The first frame, which also holds the Start calls, has been cleared away; two more show that
  // the order holds from frame to frame.
  for (int frame = 0; frame < 2; ++frame) Frame();
  const Calls one = {"b.Update", "g.Update", "a.Update", "b.LateUpdate", "l.LateUpdate", "a.LateUpdate"};
  Calls two = one;
  two.insert(two.end(), one.begin(), one.end());
  EXPECT_EQ(g_Calls, two);

  // Disabled and enabled again, it keeps its place in the pass it uses.
  late.SetEnabled(false);
  // Coming back must not move it to the end of the pass: l still runs between b and a.
  late.SetEnabled(true);
  g_Calls.clear();
  Frame();
  EXPECT_EQ(g_Calls, one);
}
