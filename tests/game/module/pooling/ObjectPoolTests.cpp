/*
 * Tests a pool that builds copies of a template, hands them out active and takes them back
 * inactive. Available copies wait in a queue, first in, first out, and a pool that has run dry
 * builds more when asked. The tests follow a copy through the available and busy counts, the
 * OnObjectAdded event and enable and disable counters shared by all copies. Filling can be spread
 * over frames and destruction takes effect with the next frame, so several tests step the scene
 * before they count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/module/pooling/ObjectPool.h"
#include "support/SceneFixture.h"

using namespace Engine;
using Vorlaine::Module::Pooling::ExtensionMethod;
using Vorlaine::Module::Pooling::ObjectPool;

namespace {

// Counts the lifecycle callbacks of every pooled copy.
struct Counters {
  int enables = 0;
  int disables = 0;
};

class Tracked : public Component {
 public:
  // The counters belong to the fixture and are merely pointed to, so they must outlive the
  // callbacks of every copy.
  explicit Tracked(Counters* counters) : m_Counters(counters) {}
  void OnEnable() override { ++m_Counters->enables; }
  void OnDisable() override { ++m_Counters->disables; }

 private:
  Counters* m_Counters;
};

class ObjectPoolTest : public SceneFixture {
 protected:
  ObjectTemplate Bullet() {
    // The function runs anew for every copy built, adding a tracker that points at the one set of
    // counters.
    return ObjectTemplate("Bullet", [this](GameObject& root) { root.AddComponent<Tracked>(&counters); });
  }
  // The pool fills as soon as the component is added, unless perFrame spreads the work. The
  // returned reference belongs to the scene.
  ObjectPool& MakePool(int initialCount, ExtensionMethod method = ExtensionMethod::Add, int perFrame = 0) {
    GameObject& o = scene.CreateObject("Pool");
    return o.AddComponent<ObjectPool>(Bullet(), initialCount, method, perFrame);
  }
  // Keeps the copies in the order they were taken, which the queue tests rely on.
  static std::vector<GameObject*> TakeAll(ObjectPool& pool, int n) {
    std::vector<GameObject*> taken;
    for (int i = 0; i < n; ++i) taken.push_back(pool.PoolTake());
    return taken;
  }

  Counters counters;
};

TEST_F(ObjectPoolTest, FillsAtOnceWithInactiveChildren) {
  std::vector<GameObject*> added;
  GameObject& o = scene.CreateObject("Pool");
  // The last argument holds the filling back until Initialize(). Without it the copies would be
  // built before anyone could subscribe to OnObjectAdded.
  auto& pool = o.AddComponent<ObjectPool>(Bullet(), 4, ExtensionMethod::Add, 0, false);
  pool.OnObjectAdded.Subscribe([&](GameObject& copy) {
    EXPECT_FALSE(copy.ActiveSelf()) << "raised once the copy is put away";
    added.push_back(&copy);
  });
  pool.Initialize();
  EXPECT_EQ(pool.AvailableCount(), 4);
  EXPECT_EQ(pool.BusyCount(), 0);
  EXPECT_EQ(added.size(), 4u);
  for (GameObject* copy : added) EXPECT_EQ(copy->GetTransform().Parent(), &o.GetTransform());
  EXPECT_EQ(counters.enables, 4) << "an active template wakes once while being built";
  EXPECT_EQ(counters.disables, 4);
}

TEST_F(ObjectPoolTest, TakeActivatesAndReturnDeactivates) {
  ObjectPool& pool = MakePool(2);
  GameObject* a = pool.PoolTake();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->ActiveInHierarchy());
  EXPECT_EQ(pool.AvailableCount(), 1);
  EXPECT_EQ(pool.BusyCount(), 1);
  // Moves the copy while it is out, to show below that a return switches it off without resetting
  // it.
  a->GetTransform().SetPosition(glm::vec3(3, 4, 0));
  pool.PoolReturn(*a);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_EQ(pool.AvailableCount(), 2);
  EXPECT_EQ(pool.BusyCount(), 0);
  EXPECT_EQ(a->GetTransform().Position(), glm::vec3(3, 4, 0)) << "a returned copy keeps its state";
}

TEST_F(ObjectPoolTest, HandsOutTheOldestReturnedFirst) {
  ObjectPool& pool = MakePool(3);
  // Emptying the pool first leaves the queue to the returned copies alone, so the order of return
  // is the order expected.
  std::vector<GameObject*> t = TakeAll(pool, 3);
  pool.PoolReturn(*t[2]);
  pool.PoolReturn(*t[0]);
  pool.PoolReturn(*t[1]);
  EXPECT_EQ(pool.PoolTake(), t[2]);
  EXPECT_EQ(pool.PoolTake(), t[0]);
  EXPECT_EQ(pool.PoolTake(), t[1]);
}

TEST_F(ObjectPoolTest, AnEmptyPoolGrowsByItsMethod) {
  struct Case {
    ExtensionMethod method;
    int initialCount;
    int builtOnGrowth;
  };
  // A Double pool of initial count 0 would not grow at all; ours builds one copy.
  const Case cases[] = {{ExtensionMethod::Add, 8, 1}, {ExtensionMethod::Double, 8, 8}, {ExtensionMethod::Double, 0, 1},
                        {ExtensionMethod::Add, 0, 1}};
  // Add builds one copy, Double as many as it started with but at least one. For Double with 8:
  // all 8 are taken, the next take builds 8 more and hands out one, leaving 7 available and 9
  // busy. The warning is logged once per growth, not once per copy.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "method " << int(c.method) << ", initial " << c.initialCount);
    ObjectPool& pool = MakePool(c.initialCount, c.method);
    TakeAll(pool, c.initialCount);
    ASSERT_EQ(pool.AvailableCount(), 0);

    Log::Capture capture;
    int added = 0;
    pool.OnObjectAdded.Subscribe([&](GameObject&) { ++added; });
    GameObject* grown = pool.PoolTake();
    ASSERT_NE(grown, nullptr);
    EXPECT_TRUE(grown->ActiveInHierarchy());
    EXPECT_EQ(added, c.builtOnGrowth);
    EXPECT_EQ(pool.AvailableCount(), c.builtOnGrowth - 1);
    EXPECT_EQ(pool.BusyCount(), c.initialCount + 1);
    EXPECT_EQ(capture.Count("[ObjectPool] Instanciating at runtime, you might want to increase initial count"), 1u);
  }
}

TEST_F(ObjectPoolTest, DoubleHandsOutTheFirstOfTheNewCopies) {
  ObjectPool& pool = MakePool(3, ExtensionMethod::Double);
  TakeAll(pool, 3);
  std::vector<GameObject*> added;
  pool.OnObjectAdded.Subscribe([&](GameObject& o) { added.push_back(&o); });
  Log::Capture quiet;
  GameObject* first = pool.PoolTake();
  // Two of the three new copies are still waiting, so this take does not grow the pool again. New
  // copies queue in the order they were built.
  GameObject* second = pool.PoolTake();
  ASSERT_EQ(added.size(), 3u);
  EXPECT_EQ(first, added[0]);
  EXPECT_EQ(second, added[1]);
}

TEST_F(ObjectPoolTest, ProgressivePopulationSpreadsOverFrames) {
  struct Case {
    int perFrame;
    int count;
    std::vector<int> afterEachFrame;  // from creation on: the creation counts as the first frame
  };
  // The fill pauses after each copy whose index is a multiple of the step: with 5, index 0 alone,
  // then 1 to 5, 6 to 10 and finally 11, giving 1, 6, 11 and 12. The sign of the step makes no
  // difference, and 0 means no pauses.
  const Case cases[] = {
      {5, 12, {1, 6, 11, 12, 12}},
      {-5, 12, {1, 6, 11, 12, 12}},
      {1, 3, {1, 2, 3, 3}},
      {0, 12, {12, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.perFrame << " per frame, " << c.count << " copies");
    ObjectPool& pool = MakePool(c.count, ExtensionMethod::Add, c.perFrame);
    std::vector<int> seen = {pool.AvailableCount()};
    while (seen.size() < c.afterEachFrame.size()) {
      // The count taken at creation is already in the list, so stepping starts with the second
      // entry.
      StepFrames(1);
      seen.push_back(pool.AvailableCount());
    }
    EXPECT_EQ(seen, c.afterEachFrame);
  }
}

// What the scene assembly does: a holder made inactive, given its data, then switched on.
// Every copy is built once, and a progressive pool builds from the frame it is switched on.
TEST_F(ObjectPoolTest, APoolGivenItsDataWhileInactiveBuildsEachCopyOnce) {
  struct Case {
    int perFrame;
    int beforeActivation;
    std::vector<int> afterEachFrame;  // from the activation on, which counts as the first frame
  };
  const Case cases[] = {{5, 0, {1, 6, 11, 12, 12}}, {0, 12, {12, 12}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.perFrame << " per frame");
    GameObject& holder = scene.CreateObject("Pool");
    holder.SetActive(false);
    auto& pool = holder.AddComponent<ObjectPool>();
    int built = 0;
    pool.OnObjectAdded.Subscribe([&](GameObject&) { ++built; });
    // Set ahead of SetPoolData, which acts on it: with 0 all 12 copies are built there and then,
    // even on an inactive holder, while with 5 none is built before the activation.
    pool.m_ProgressiveInstantiationPerFrame = c.perFrame;
    pool.SetPoolData(Bullet(), 12, ExtensionMethod::Add);
    EXPECT_EQ(pool.AvailableCount(), c.beforeActivation);
    holder.SetActive(true);
    std::vector<int> seen = {pool.AvailableCount()};
    while (seen.size() < c.afterEachFrame.size()) {
      StepFrames(1);
      seen.push_back(pool.AvailableCount());
    }
    EXPECT_EQ(seen, c.afterEachFrame);
    EXPECT_EQ(built, 12);
    EXPECT_EQ(holder.GetTransform().ChildCount(), 12u) << "no copy built to be thrown away";
  }
}

TEST_F(ObjectPoolTest, AFillCutShortBySwitchingThePoolOffGoesOnWhenItIsBackOn) {
  ObjectPool& pool = MakePool(12, ExtensionMethod::Add, 5);
  StepFrames(1);
  ASSERT_EQ(pool.AvailableCount(), 6);
  pool.GetGameObject().SetActive(false);
  // Had the fill kept running, these two frames would have brought the count to 11 and then 12.
  StepFrames(2);
  EXPECT_EQ(pool.AvailableCount(), 6) << "nothing is built while the pool is off";
  pool.GetGameObject().SetActive(true);
  // Copies 7 to 11 at once (the next wait comes after copy index 10), the last a frame later.
  EXPECT_EQ(pool.AvailableCount(), 11);
  StepFrames(1);
  EXPECT_EQ(pool.AvailableCount(), 12);
  EXPECT_EQ(pool.GetTransform().ChildCount(), 12u);
}

TEST_F(ObjectPoolTest, ClearReturnsEveryTakenCopyLastTakenFirst) {
  ObjectPool& pool = MakePool(5);
  std::vector<GameObject*> t = TakeAll(pool, 4);
  // One copy is already back when Clear runs. Clear must leave it alone, or 6 copies would be
  // counted as available instead of 5.
  pool.PoolReturn(*t[1]);
  pool.Clear();
  EXPECT_EQ(pool.BusyCount(), 0);
  EXPECT_EQ(pool.AvailableCount(), 5);
  for (GameObject* o : t) EXPECT_FALSE(o->ActiveSelf());
  // Queue order: the untouched copy, t1, then t3, t2, t0 as Clear walked back.
  TakeAll(pool, 2);
  EXPECT_EQ(pool.PoolTake(), t[3]);
  EXPECT_EQ(pool.PoolTake(), t[2]);
  EXPECT_EQ(pool.PoolTake(), t[0]);
}

TEST_F(ObjectPoolTest, HardClearDestroysEverything) {
  ObjectPool& pool = MakePool(4);
  TakeAll(pool, 2);
  const size_t before = scene.ObjectCount();
  pool.HardClear();
  EXPECT_EQ(pool.AvailableCount(), 0);
  EXPECT_EQ(pool.BusyCount(), 0);
  // The pool forgets its copies at once, but the objects leave the scene with the next frame. All
  // 4 go, the 2 taken ones included.
  StepFrames(1);
  EXPECT_EQ(scene.ObjectCount(), before - 4);
}

TEST_F(ObjectPoolTest, SetPoolDataRebuildsFromTheNewTemplate) {
  ObjectPool& pool = MakePool(3);
  // One copy is out when the data changes. It is destroyed along with the waiting ones, since the
  // final count leaves room for the pool and two new copies.
  TakeAll(pool, 1);
  pool.SetPoolData(ObjectTemplate("Enemy", [](GameObject&) {}), 2, ExtensionMethod::Double);
  EXPECT_EQ(pool.AvailableCount(), 2);
  EXPECT_EQ(pool.BusyCount(), 0);
  EXPECT_EQ(pool.InitialCount(), 2);
  EXPECT_EQ(pool.PoolTake()->Name(), "Enemy");
  StepFrames(1);
  EXPECT_EQ(scene.ObjectCount(), 1u + 2u) << "the pool and its two new copies";
}

TEST_F(ObjectPoolTest, ASecondReturnIsRefused) {
  ObjectPool& pool = MakePool(2);
  GameObject* a = pool.PoolTake();
  pool.PoolReturn(*a);
  Log::Capture capture;
  pool.PoolReturn(*a);
  EXPECT_TRUE(capture.Contains("returned to 'Pool' twice"));
  // A second entry for the same copy would show up here as 3 available.
  EXPECT_EQ(pool.AvailableCount(), 2);
  GameObject* first = pool.PoolTake();
  GameObject* second = pool.PoolTake();
  EXPECT_NE(first, second) << "two takers never share a copy";
}

TEST_F(ObjectPoolTest, ACopyDestroyedWhileAvailableIsSkipped) {
  ObjectPool& pool = MakePool(2);
  GameObject* a = pool.PoolTake();
  GameObject* b = pool.PoolTake();
  pool.PoolReturn(*a);
  pool.PoolReturn(*b);
  // Destroyed directly, behind the pool's back, while first in the queue. The next take has to
  // pass over it, report the loss and hand out b.
  scene.Destroy(*a);
  StepFrames(1);
  Log::Capture capture;
  EXPECT_EQ(pool.PoolTake(), b);
  EXPECT_TRUE(capture.Contains("lost a copy"));
}

TEST_F(ObjectPoolTest, APoolWithoutTemplateSaysSo) {
  GameObject& o = scene.CreateObject("Empty");
  // Opened before the component is added, because the complaint is logged during that call.
  Log::Capture capture;
  auto& pool = o.AddComponent<ObjectPool>(ObjectTemplate(), 3);
  EXPECT_TRUE(capture.Contains("[ObjectPool] 'Empty' has no object to pool"));
  // With no template there is nothing to grow from, so a take gives null instead of a new copy.
  EXPECT_EQ(pool.PoolTake(), nullptr);
}

}  // namespace
