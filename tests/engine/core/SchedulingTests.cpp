/*
 * Drives a scene by hand, one fixed-length frame after another, and checks when delayed calls,
 * coroutines and fixed updates run. The scene tests share a fixture with one component whose
 * coroutines append markers to a log, so a test starts a routine or a delayed call, advances
 * frames, then compares the log or a counter. Stopping, deactivation, destruction and a changed
 * time scale are checked the same way. The last test needs no scene and checks the bounds and the
 * repeatability of the random generator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace Engine;

namespace {

// At 0.02 s a frame, one second is 50 frames, which is the base of the step counts expected below.
constexpr float FRAME = 0.02f;

class Worker : public Component {
 public:
  std::vector<std::string> log;
  int fixedSteps = 0;
  void FixedUpdate() override { ++fixedSteps; }

  // Logs before it waits, so the first entry appears without a frame passing. The log ends up with
  // count + 1 entries, "done" coming after the last wait.
  Routine Blink(int count) {
    for (int i = 0; i < count; ++i) {
      log.push_back("blink" + std::to_string(i));
      co_await WaitForSeconds(0.1f);
    }
    log.push_back("done");
  }
  Routine RealTimer() {
    co_await WaitForSecondsRealtime(0.1f);
    log.push_back("real");
  }
  Routine Frames() {
    log.push_back("f0");
    co_await NextFrame();
    log.push_back("f1");
    co_await WaitForEndOfFrame();
    log.push_back("eof");
  }
  // Read by the condition in Gated, which captures this, so the worker has to outlive that wait.
  bool gate = false;
  Routine Gated() {
    co_await WaitUntil([this] { return gate; });
    log.push_back("opened");
  }
  Routine Child() {
    co_await WaitForSeconds(0.05f);
    log.push_back("child");
  }
  Routine Parent() {
    co_await Child();
    log.push_back("parent");
  }
  // The stop request arrives while the routine itself is running, so it can only take hold at the
  // co_await that follows.
  Routine StopsItself() {
    log.push_back("before");
    StopAllCoroutines();
    co_await NextFrame();
    log.push_back("after");
  }
};

class SchedulingTest : public ::testing::Test {
 protected:
  // Rounds to the nearest whole frame, because a plain cast would lose a frame when the division
  // lands just under an integer. For example 0.98 s gives 49 frames.
  void Step(float seconds) {
    const int frames = static_cast<int>(seconds / FRAME + 0.5f);
    for (int i = 0; i < frames; ++i) scene.Frame(FRAME);
  }
  Scene scene;
  // Initialised from scene, so it must stay declared after it.
  Worker& worker = scene.CreateObject("w").AddComponent<Worker>();
};

TEST_F(SchedulingTest, InvokeFiresOnceAfterItsDelay) {
  int fired = 0;
  worker.Invoke("LaunchBGM", 1.0f, [&] { ++fired; });
  EXPECT_TRUE(worker.IsInvoking("LaunchBGM"));
  // 49 frames stop just short of the one-second delay; the two frames of the next step carry the
  // clock past it.
  Step(0.98f);
  EXPECT_EQ(fired, 0);
  Step(0.04f);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(worker.IsInvoking("LaunchBGM"));
  Step(2);
  EXPECT_EQ(fired, 1);
}

TEST_F(SchedulingTest, CancelByNameAndAll) {
  int a = 0, b = 0, r = 0;
  worker.Invoke("A", 0.1f, [&] { ++a; });
  worker.Invoke("B", 0.1f, [&] { ++b; });
  worker.InvokeRepeating("R", 0.0f, 0.1f, [&] { ++r; });
  worker.CancelInvoke("A");
  EXPECT_FALSE(worker.IsInvoking("A"));
  EXPECT_TRUE(worker.IsInvoking());
  // 0.25 s is 12.5 frames and rounds up to 13, or 0.26 s, still short of the repeat due at 0.3 s.
  Step(0.25f);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(r, 3);  // at 0, 0.1, 0.2
  worker.CancelInvoke();
  EXPECT_FALSE(worker.IsInvoking());
  Step(1);
  EXPECT_EQ(r, 3);
}

TEST_F(SchedulingTest, RepeatingCallCanCancelItself) {
  int r = 0;
  // The call removes its own entry while that entry is being run. A full second has room for many
  // more repeats, so a count of 2 shows that the cancel held.
  worker.InvokeRepeating("R", 0.1f, 0.1f, [&] {
    if (++r == 2) worker.CancelInvoke("R");
  });
  Step(1);
  EXPECT_EQ(r, 2);
}

TEST_F(SchedulingTest, DelayedCallsOfDestroyedComponentNeverFire) {
  int fired = 0;
  worker.Invoke("X", 0.1f, [&] { ++fired; });
  scene.Destroy(worker.GetGameObject());
  Step(1);
  EXPECT_EQ(fired, 0);
}

TEST_F(SchedulingTest, RoutineWaitsGameSeconds) {
  worker.StartCoroutine(worker.Blink(3));
  EXPECT_EQ(worker.log, (std::vector<std::string>{"blink0"})) << "the first stretch runs at once";
  Step(0.1f);
  EXPECT_EQ(worker.log.size(), 2u);
  // Two waits of 0.1 s are still to come, after blink1 and blink2; the extra 0.01 s rounds up to
  // an eleventh frame.
  Step(0.21f);
  EXPECT_EQ(worker.log.back(), "done");
}

TEST_F(SchedulingTest, NextFrameAndEndOfFrame) {
  worker.StartCoroutine(worker.Frames());
  EXPECT_EQ(worker.log, (std::vector<std::string>{"f0"}));
  scene.Frame(FRAME);
  // One frame resumes the routine twice: first for NextFrame, then for the end of that same frame.
  EXPECT_EQ(worker.log, (std::vector<std::string>{"f0", "f1", "eof"}));
}

TEST_F(SchedulingTest, ConditionAndChildRoutines) {
  worker.StartCoroutine(worker.Gated());
  worker.StartCoroutine(worker.Parent());
  Step(0.2f);
  // The closed gate keeps Gated silent, and Parent goes on only after Child has finished.
  EXPECT_EQ(worker.log, (std::vector<std::string>{"child", "parent"}));
  worker.gate = true;
  Step(FRAME);
  EXPECT_EQ(worker.log.back(), "opened");
}

TEST_F(SchedulingTest, RoutinesStopOnDeactivationAndOnRequest) {
  Coroutine c = worker.StartCoroutine(worker.Blink(10));
  worker.StartCoroutine(worker.Gated());
  EXPECT_EQ(scene.Routines().RunningCount(), 2u);
  worker.StopCoroutine(c);
  EXPECT_EQ(scene.Routines().RunningCount(), 1u);
  worker.GetGameObject().SetActive(false);
  EXPECT_EQ(scene.Routines().RunningCount(), 0u);
  worker.GetGameObject().SetActive(true);
  worker.gate = true;
  Step(1);
  // The gate is open by now, so a missing "opened" shows that reactivating the object does not
  // revive a routine that deactivation ended.
  EXPECT_EQ(worker.log, (std::vector<std::string>{"blink0"}));
}

TEST_F(SchedulingTest, InactiveObjectCannotStartRoutine) {
  worker.GetGameObject().SetActive(false);
  // The returned handle tests as false, and the empty log shows that not even the part before the
  // first wait ran.
  EXPECT_FALSE(worker.StartCoroutine(worker.Blink(1)));
  EXPECT_TRUE(worker.log.empty());
}

TEST_F(SchedulingTest, RoutineStoppingItselfEndsAtItsNextWait) {
  worker.StartCoroutine(worker.StopsItself());
  Step(0.1f);
  EXPECT_EQ(worker.log, (std::vector<std::string>{"before"}));
  EXPECT_EQ(scene.Routines().RunningCount(), 0u);
}

TEST_F(SchedulingTest, TimeScaleZeroHaltsGameTimeButNotRealTime) {
  int invoked = 0;
  worker.Invoke("X", 0.05f, [&] { ++invoked; });
  worker.StartCoroutine(worker.Blink(2));
  worker.StartCoroutine(worker.RealTimer());
  Step(0.1f);  // fixed steps run before the freeze
  const int stepsBefore = worker.fixedSteps;
  EXPECT_GT(stepsBefore, 0);
  // Drops what was logged before the freeze. Blink still waits on its second 0.1 s of game time,
  // so "done" would turn up below if game time leaked through.
  worker.log.clear();
  invoked = 0;
  worker.Invoke("Y", 0.05f, [&] { ++invoked; });
  worker.StartCoroutine(worker.RealTimer());
  Time::SetTimeScale(0);
  Step(1);
  EXPECT_EQ(invoked, 0);
  EXPECT_EQ(worker.fixedSteps, stepsBefore);
  EXPECT_EQ(worker.log, (std::vector<std::string>{"real"}));
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0);
  EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), FRAME);
  Time::SetTimeScale(1);
  // The call to Y was held back by the freeze, not dropped: it fires once its 0.05 s of game time
  // have passed.
  Step(0.1f);
  EXPECT_EQ(invoked, 1);
}

TEST_F(SchedulingTest, FixedStepsFollowScaledTime) {
  Step(1);
  EXPECT_EQ(worker.fixedSteps, 50);
  Time::SetTimeScale(0.1f);
  worker.fixedSteps = 0;
  // A second of frames at a tenth of the speed is 0.1 s of game time, which makes five fixed steps
  // of 0.02 s.
  Step(1);
  EXPECT_EQ(worker.fixedSteps, 5);
}

// The integer range leaves out its upper bound, while the float range and the roll may reach
// theirs. The fixed seed makes the 2000 draws the same on each run.
TEST(RandomTest, RangesAndSeeding) {
  Random::Seed(7);
  bool sawMin = false;
  for (int i = 0; i < 2000; ++i) {
    const int r = Random::Range(0, 3);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 3) << "the upper bound is excluded";
    sawMin |= r == 0;
    const float f = Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
    const int chance = Random::ChanceRoll();
    ASSERT_GE(chance, 0);
    ASSERT_LE(chance, 100);
  }
  EXPECT_TRUE(sawMin);
  // An empty range yields its bound instead of failing.
  EXPECT_EQ(Random::Range(5, 5), 5);
  Random::Seed(42);
  // The wide range makes an equal second draw very unlikely unless the seed really restarts the
  // sequence.
  const int a = Random::Range(0, 1000000);
  Random::Seed(42);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}

}  // namespace
