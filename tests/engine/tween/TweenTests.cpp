/*
 * Plays tweens and sequences on objects in a test scene and checks the values, callbacks and
 * handles after simulated time has passed. The fixture registers a TweenManager with the scene and
 * offers one transform to move and one list in which callbacks leave their names. A typical test
 * starts a tween with a DO function, chains its settings, advances the clock with Step in seconds
 * or StepFrames in frames, and then inspects the result. Settings are chained before the first
 * step, since the tween begins to run as frames pass. Frames are a sixtieth of a second, which is
 * why many in-between values have a tolerance while end values are compared exactly.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "support/SceneFixture.h"
#include "engine/core/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

// Something with a colour and a speed, as renderers and gameplay components have.
class Tinted : public Component {
 public:
  Color color{1, 0.5f, 0.25f, 1};
  float speed = 0;
  int writes = 0;
  Color GetColor() const { return color; }
  void SetColor(const Color& c) {
    color = c;
    ++writes;
  }
};

// Something with only an alpha, as a canvas group.
class Group : public Component {
 public:
  float alpha = 1;
  float Alpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }
};

class TweenTest : public SceneFixture {
 protected:
  // Base-class members are constructed first, so scene already exists when these initialisers run.
  // The manager is added here, before a test body starts its first tween.
  TweenManager& tweens = scene.AddSystem<TweenManager>();
  Transform& transform = scene.CreateObject("mover").GetTransform();
  std::vector<std::string> calls;

  // Returns a callback that appends the given name to calls, so a test can compare the order and
  // number of events as a list of strings. The name is moved into the closure, but the fixture is
  // captured by pointer, so the callback must not run after the fixture is gone.
  TweenCallback Record(std::string what) {
    return [this, what = std::move(what)] { calls.push_back(what); };
  }
};

TEST_F(TweenTest, MovesAlongItsEaseAndLandsExactlyOnTheEnd) {
  transform.SetPosition(glm::vec3(1, 2, 3));
  const Tween t = DOMove(transform, glm::vec3(4, 6, 3), 1.0f).SetEase(Ease::Linear);
  EXPECT_TRUE(t.IsActive());
  Step(0.5f);
  // Halfway on a linear ease from (1, 2, 3) to (4, 6, 3) is x = 1 + 3 * 0.5 = 2.5 and y = 2 + 4 *
  // 0.5 = 4.
  EXPECT_NEAR(transform.Position().x, 2.5f, 1e-3f);
  EXPECT_NEAR(transform.Position().y, 4.0f, 1e-3f);
  // Together the steps make 1.1 s for a 1 s tween. The surplus must not carry the position past
  // its end, and the handle must go inactive.
  Step(0.6f);
  EXPECT_EQ(transform.Position(), glm::vec3(4, 6, 3));
  EXPECT_FALSE(t.IsActive());

  // One local axis moves alone; the default ease is OutQuad.
  transform.SetLocalPosition({0, 0, 5});
  DOLocalMoveY(transform, 2.0f, 1.0f);
  Step(0.5f);
  EXPECT_NEAR(transform.LocalPosition().y, 2.0f * 0.75f, 1e-3f);
  EXPECT_EQ(transform.LocalPosition().x, 0.0f);
  EXPECT_EQ(transform.LocalPosition().z, 5.0f);
}

TEST_F(TweenTest, DelayHoldsTheTweenAndItStartsFromTheValueAtItsStart) {
  transform.SetLocalScale(glm::vec3(1));
  DOScale(transform, 3.0f, 1.0f).SetDelay(1.0f).SetEase(Ease::Linear).OnStart(Record("start"));
  Step(0.5f);
  // Changed during the delay: the tween takes it up from there.
  transform.SetLocalScale(glm::vec3(2));
  // Now 0.95 s have passed, just inside the 1 s delay, so neither the start callback nor a change
  // of scale may have happened.
  Step(0.45f);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(transform.LocalScale(), glm::vec3(2));
  Step(0.55f);
  EXPECT_EQ(calls, std::vector<std::string>{"start"});
  // At 1.5 s the tween is halfway through its play time. Starting from the changed scale 2, it
  // gives 2 + (3 - 2) * 0.5 = 2.5; from the original scale 1 it would give 2.
  EXPECT_NEAR(transform.LocalScale().x, 2.5f, 0.02f);
  Step(0.6f);
  EXPECT_EQ(transform.LocalScale(), glm::vec3(3));
}

TEST_F(TweenTest, CallbacksRunInOrderStartAndCompleteOnce) {
  int updates = 0;
  const Tween t = DOMoveX(transform, 1.0f, 0.5f)
                      .SetDelay(0.25f)
                      .OnStart(Record("start"))
                      .OnUpdate([&] {
                        ++updates;
                        // Runs of updates are folded into one entry, so the list shows the order
                        // of the phases while the counter holds the number of calls.
                        if (calls.empty() || calls.back() != "update") calls.push_back("update");
                      })
                      .OnComplete(Record("complete"));
  Step(2.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "complete"}));
  // One update per frame of the half second it plays.
  EXPECT_NEAR(updates, 30, 1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, RealTimeTweensRunWhileTheGameIsFrozen) {
  Transform& other = scene.CreateObject("real").GetTransform();
  DOMoveX(transform, 1.0f, 1.0f).SetEase(Ease::Linear);
  DOMoveX(other, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  // A time scale of 0 stops game time, yet Step still passes real time, which is what
  // SetUpdate(true) makes a tween follow.
  Time::SetTimeScale(0);
  Step(0.5f);
  EXPECT_EQ(transform.Position().x, 0.0f);
  EXPECT_NEAR(other.Position().x, 0.5f, 1e-3f);
  // Slow motion slows only the game-time one.
  Time::SetTimeScale(0.5f);
  Step(0.5f);
  // Half a second at half speed adds 0.25 s of game time, while the real-time tween has received
  // its full 0.5 + 0.5 = 1 s.
  EXPECT_NEAR(transform.Position().x, 0.25f, 1e-3f);
  EXPECT_EQ(other.Position().x, 1.0f);
}

TEST_F(TweenTest, KillByTargetStopsItsTweensSilentlyAndSparesOthers) {
  Transform& other = scene.CreateObject("other").GetTransform();
  const Tween a = DOMoveX(transform, 1.0f, 1.0f).OnUpdate(Record("a update")).OnComplete(Record("a complete"));
  const Tween b = DOScale(transform, 2.0f, 1.0f).SetDelay(0.5f).OnStart(Record("b start"));
  DOMoveX(other, 1.0f, 1.0f).SetEase(Ease::Linear);
  StepFrames(1);
  // After one frame the mover has updated once, and the scale tween is still waiting out its
  // delay.
  EXPECT_EQ(calls, std::vector<std::string>{"a update"});
  const float where = transform.Position().x;
  // The count of 2 includes the delayed tween: killing by target reaches tweens that have not
  // started as well as those in motion.
  EXPECT_EQ(DOKill(transform), 2);
  Step(2.0f);
  EXPECT_EQ(calls, std::vector<std::string>{"a update"});
  EXPECT_EQ(transform.Position().x, where);
  // The delayed scale tween would have begun within the two seconds just stepped, so an untouched
  // scale shows it is gone.
  EXPECT_EQ(transform.LocalScale(), glm::vec3(1));
  EXPECT_FALSE(a.IsActive());
  EXPECT_FALSE(b.IsActive());
  EXPECT_EQ(other.Position().x, 1.0f);
  EXPECT_FALSE(tweens.IsTweening(transform));
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndCallsBack) {
  const Tween t = DOMoveX(transform, 5.0f, 1.0f).SetDelay(3).OnStart(Record("start")).OnComplete(Record("complete"));
  StepFrames(2);
  // The tween is still in its three-second delay. Completing it there still runs the start
  // callback before the complete one, so code that pairs the two sees both.
  t.Kill(true);
  EXPECT_EQ(transform.Position().x, 5.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
  EXPECT_FALSE(t.IsActive());
  // Four seconds cover the whole delay and duration, so a tween left running would have added
  // further callbacks by now.
  Step(4);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedEndsSilently) {
  GameObject& doomed = scene.CreateObject("doomed");
  Tinted& tint = doomed.AddComponent<Tinted>();
  const Tween move = DOMoveX(doomed.GetTransform(), 1.0f, 1.0f).OnComplete(Record("move complete"));
  const Tween color = DOColor(tint, Color::white, 1.0f).OnUpdate(Record("color update")).OnComplete(Record("color complete"));
  // Inside a sequence the item goes quiet and the rest plays on.
  Transform& survivor = scene.CreateObject("survivor").GetTransform();
  Tweens::Sequence()
      .Append(DOScale(doomed.GetTransform(), 2.0f, 0.5f).OnComplete(Record("doomed scale")))
      .Join(DOScale(survivor, 2.0f, 0.5f))
      .OnComplete(Record("sequence complete"));
  StepFrames(2);
  scene.Destroy(doomed);
  StepFrames(1);  // destroyed at the end of this frame
  // Updates recorded while the target was still alive are dropped, so what follows shows events
  // from after the destruction alone.
  calls.clear();
  Step(2.0f);
  // The doomed scale's own completion is not reported, although the sequence holding it completes
  // normally and its joined neighbour reaches its end.
  EXPECT_EQ(calls, std::vector<std::string>{"sequence complete"});
  EXPECT_EQ(survivor.LocalScale(), glm::vec3(2));
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(color.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, GetterSetterTweensAndColourAndAlpha) {
  Tinted& tint = scene.CreateObject("tinted").AddComponent<Tinted>();
  // The first argument ties the tween to a target, while the getter and setter supply the value.
  // Both lambdas refer to tint, which has to stay alive while the tween runs.
  Tweens::To(tint, [&] { return tint.speed; }, [&](float v) { tint.speed = v; }, -3, 0.1f).SetEase(Ease::Linear);
  DOFade(tint, 0.2f, 1.0f).SetEase(Ease::Linear);
  Step(0.5f);
  EXPECT_EQ(tint.speed, -3.0f);
  // Alpha runs from 1 to 0.2, so halfway it is 1 - 0.8 * 0.5 = 0.6.
  EXPECT_NEAR(tint.color.a, 0.6f, 1e-3f);
  // A fade leaves the colour itself alone, even when it changes meanwhile.
  tint.color.r = 0;
  Step(0.6f);
  // Red keeps the 0 written during the fade. A fade that stored the whole colour at its start
  // would have put the old 1 back.
  EXPECT_EQ(tint.color, Color(0, 0.5f, 0.25f, 0.2f));

  DOColor(tint, Color(1, 1, 1, 1), 1.0f).SetEase(Ease::Linear);
  Step(1.1f);
  EXPECT_EQ(tint.color, Color::white);

  Group& group = scene.CreateObject("group").AddComponent<Group>();
  DOFade(group, 0.5f, 0.2f).SetDelay(1);
  Step(1.3f);
  EXPECT_EQ(group.alpha, 0.5f);

  // A 2D vector through free functions, with no target at all.
  glm::vec2 v{0, 0};
  // The lambdas capture the local v by reference. With no target to end the tween early, v has to
  // outlive it, which the next step ensures by running past its 0.5 s.
  Tweens::To([&] { return v; }, [&](glm::vec2 x) { v = x; }, glm::vec2(2, -2), 0.5f);
  Step(0.6f);
  EXPECT_EQ(v, glm::vec2(2, -2));
}

TEST_F(TweenTest, RelativeEndsAreOffsetsFromTheStart) {
  transform.SetPosition({1, 1, 0});
  // With SetRelative the vector is an offset: (1, 1, 0) + (2, 0, 0) = (3, 1, 0). Read as an
  // absolute end it would be (2, 0, 0).
  DOMove(transform, glm::vec3(2, 0, 0), 0.5f).SetRelative();
  Step(0.6f);
  EXPECT_EQ(transform.Position(), glm::vec3(3, 1, 0));
}

TEST_F(TweenTest, PunchesSwingAndReturnExactlyToTheStart) {
  // These numbers have no exact binary form, so adding a swing and subtracting it again could
  // leave a rounding error. The exact comparisons at the end call for the stored start value to be
  // put back.
  transform.SetLocalPosition({0.3f, -1.7f, 0.1f});
  transform.SetLocalScale({0.7f, 0.7f, 1});
  transform.SetLocalEulerAngles({0, 0, 33.3f});
  const glm::vec3 position = transform.LocalPosition();
  const glm::vec3 scale = transform.LocalScale();
  const glm::quat rotation = transform.LocalRotation();
  DOPunchPosition(transform, {1, 0, 0}, 0.5f, 10, 1);
  // InOutBack leaves the range 0 to 1 on the way, so this also covers a punch evaluated outside
  // its normal span.
  DOPunchScale(transform, {1.2f, 1.2f, 1.2f}, 0.2f, 10, 1).SetEase(Ease::InOutBack);
  DOPunchRotation(transform, {0, 0, 45}, 0.4f, 20, 0.5f);
  float farthest = 0, lowest = 0;
  // Forty frames are about 0.67 s, longer than the slowest punch of 0.5 s, so all three have
  // finished when the loop ends.
  for (int i = 0; i < 40; ++i) {
    StepFrames(1);
    farthest = std::max(farthest, transform.LocalPosition().x - position.x);
    lowest = std::min(lowest, transform.LocalPosition().x - position.x);
  }
  EXPECT_GT(farthest, 0.5f);
  EXPECT_LT(lowest, -0.1f);  // swings back past the start
  EXPECT_EQ(transform.LocalPosition(), position);
  EXPECT_EQ(transform.LocalScale(), scale);
  EXPECT_EQ(transform.LocalRotation(), rotation);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, ShakesStayWithinStrengthAndReturnExactlyToTheStart) {
  struct Case {
    float duration;
    int vibrato;
    float randomness;
    bool fadeOut;
  };
  // The three cases vary length, vibrato and randomness, and the last one does not fade out.
  // Without a fade the shake is at full strength until the end, so the return to the start cannot
  // come from the motion dying away.
  for (const Case& c : {Case{0.2f, 100, 90, true}, Case{1.0f, 50, 0, true}, Case{0.5f, 10, 180, false}}) {
    transform.SetLocalPosition({2.1f, -0.3f, 0});
    transform.SetLocalScale({1.3f, 1.3f, 1});
    transform.SetLocalEulerAngles({0, 0, 12});
    const glm::vec3 position = transform.LocalPosition();
    const glm::vec3 scale = transform.LocalScale();
    const glm::quat rotation = transform.LocalRotation();
    DOShakePosition(transform, c.duration, 0.2f, c.vibrato, c.randomness, false, c.fadeOut);
    DOShakeScale(transform, c.duration, glm::vec3(0.1f, 0.3f, 0), c.vibrato, c.randomness, c.fadeOut);
    DOShakeRotation(transform, c.duration, 10, c.vibrato, c.randomness, c.fadeOut);
    float reach = 0;
    // The two extra frames go past the end: a 1 s shake is stepped 62 times, so the exact
    // comparisons after the loop see a finished tween.
    for (int i = 0; i < static_cast<int>(c.duration * 60) + 2; ++i) {
      StepFrames(1);
      reach = std::max(reach, glm::length(transform.LocalPosition() - position));
      // Checked on each frame against the strength of 0.2, with a small allowance for rounding.
      // The length is that of the whole offset, so diagonal movement may not exceed it either.
      EXPECT_LE(reach, 0.2f + 1e-4f);
      EXPECT_EQ(transform.LocalPosition().z, 0.0f);  // a flat shake stays in its plane
      EXPECT_LE(std::abs(transform.LocalScale().x - scale.x), 0.1f + 1e-4f);
    }
    // Without a lower bound, a shake that never moved would pass the checks above.
    EXPECT_GT(reach, 0.05f);
    EXPECT_EQ(transform.LocalPosition(), position);
    EXPECT_EQ(transform.LocalScale(), scale);
    EXPECT_EQ(transform.LocalRotation(), rotation);
  }
}

TEST_F(TweenTest, SnappedShakeMovesInWholeUnits) {
  transform.SetLocalPosition({100, 50, 0});
  DOShakePosition(transform, 0.2f, 10, 100, 90, true, true);
  // Six frames are 0.1 s, half the shake, so each check happens while it is still moving. The
  // later step lets it finish.
  for (int i = 0; i < 6; ++i) {
    StepFrames(1);
    EXPECT_EQ(transform.LocalPosition().x, std::round(transform.LocalPosition().x));
  }
  Step(0.2f);
  EXPECT_EQ(transform.LocalPosition(), glm::vec3(100, 50, 0));
}

TEST_F(TweenTest, RotationBeyond360SpinsTheWholeWayAndFastTakesTheShortWay) {
  // Sum the frame-to-frame turns to tell two spins from none.
  auto turned = [&](float seconds) {
    float total = 0, last = transform.LocalEulerAngles().z;
    for (int i = 0; i < static_cast<int>(seconds * 60) + 2; ++i) {
      StepFrames(1);
      const float now = transform.LocalEulerAngles().z;
      total += Mathf::DeltaAngle(last, now);
      last = now;
    }
    return total;
  };
  DOLocalRotate(transform, {0, 0, 720}, 2.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  EXPECT_NEAR(turned(2.0f), 720.0f, 0.1f);

  // 720 degrees is the same orientation as 0, so the short way is no turn at all.
  DOLocalRotate(transform, {0, 0, 720}, 1.0f, RotateMode::Fast);
  EXPECT_NEAR(turned(1.0f), 0.0f, 0.1f);

  transform.SetLocalEulerAngles({0, 0, 350});
  DORotate(transform, {0, 0, 10}, 1.0f);
  // From 350 to 10 the short way is +20 degrees across zero, rather than -340.
  EXPECT_NEAR(turned(1.0f), 20.0f, 0.1f);

  // A sweep from wherever it stands to 360 degrees further.
  transform.SetLocalEulerAngles({0, 0, 200});
  DOLocalRotate(transform, {0, 0, transform.LocalEulerAngles().z + 360}, 1.0f, RotateMode::FastBeyond360);
  // The end is 200 + 360 = 560 degrees, the orientation it began with. The summed turn is needed
  // to tell the full sweep from standing still.
  EXPECT_NEAR(turned(1.0f), 360.0f, 0.1f);
  EXPECT_NEAR(transform.LocalEulerAngles().z, 200.0f, 1e-2f);
}

TEST_F(TweenTest, LinearPathVisitsItsWaypointsAtConstantSpeed) {
  // The path begins at the object's current position, here the origin, which is not listed. The
  // segments are 1, 1 and 2 units long, so time has to be shared by length and not equally per
  // segment.
  const glm::vec3 points[] = {{1, 0, 0}, {1, 1, 0}, {3, 1, 0}};
  DOPath(transform, points, 4.0f).SetEase(Ease::Linear);  // 4 units long: one unit a second
  Step(0.5f);
  EXPECT_NEAR(glm::distance(transform.Position(), glm::vec3(0.5f, 0, 0)), 0, 1e-3f);
  Step(0.5f);
  EXPECT_NEAR(glm::distance(transform.Position(), glm::vec3(1, 0, 0)), 0, 1e-3f);
  Step(1.0f);
  EXPECT_NEAR(glm::distance(transform.Position(), glm::vec3(1, 1, 0)), 0, 1e-3f);
  Step(1.0f);
  EXPECT_NEAR(glm::distance(transform.Position(), glm::vec3(2, 1, 0)), 0, 1e-3f);
  Step(1.1f);
  EXPECT_EQ(transform.Position(), glm::vec3(3, 1, 0));
}

TEST_F(TweenTest, CurvedPathPassesThroughEveryWaypoint) {
  transform.SetPosition({-2, 0, 0});
  const glm::vec3 points[] = {{0, 2, 0}, {2, 0, 0}, {0, -2, 0}};
  // Holds the smallest distance seen so far to each waypoint, starting from a value larger than
  // any distance in the scene.
  std::vector<float> nearest(3, 1e9f);
  DOPath(transform, points, 3.0f, PathType::CatmullRom, 10, PathOrientation::Right).SetEase(Ease::Linear);
  for (int i = 0; i < 200; ++i) {
    StepFrames(1);
    for (int k = 0; k < 3; ++k) nearest[k] = std::min(nearest[k], glm::distance(transform.Position(), points[k]));
    // Curving, it never cuts the corner back through the middle.
    EXPECT_GT(glm::length(transform.Position()), 1.0f);
  }
  // A waypoint can fall between two frames, so the first ones are checked within a tolerance. The
  // last is where the tween ends and is compared exactly.
  for (float d : nearest) EXPECT_LT(d, 0.05f);
  EXPECT_EQ(transform.Position(), points[2]);
  // Facing along the path: heading down (-y) at the last waypoint, coming from the right.
  EXPECT_NEAR(glm::dot(transform.Right(), glm::vec3(-1, -1, 0) / std::sqrt(2.0f)), 1.0f, 0.1f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  Transform& yoyo = scene.CreateObject("yoyo").GetTransform();
  Transform& steps = scene.CreateObject("steps").GetTransform();
  // A loop count of -1 repeats without end, so the completion callback must stay silent until the
  // tween is killed.
  const Tween forever = DOMoveX(transform, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete(Record("complete"));
  DOMoveX(yoyo, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  DOMoveX(steps, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
  Step(1.5f);
  EXPECT_NEAR(yoyo.Position().x, 0.5f, 1e-3f);  // on its way back
  // Incremental loops carry on from where the previous one ended: one full loop plus half of the
  // next gives 1.5, where a restarting loop would show 0.5.
  EXPECT_NEAR(steps.Position().x, 1.5f, 1e-3f);
  Step(10.0f);
  EXPECT_TRUE(forever.IsActive());
  // At 11.5 s in total, 11 one-second loops are done and the twelfth is halfway. The yoyo has come
  // back to 0 after its second loop, and the incremental one stopped at 3.
  EXPECT_EQ(forever.CompletedLoops(), 11);
  EXPECT_NEAR(transform.Position().x, 0.5f, 1e-2f);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(yoyo.Position().x, 0.0f);
  EXPECT_NEAR(steps.Position().x, 3.0f, 1e-4f);
  forever.Kill();
  EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, PauseAndPlay) {
  const Tween t = DOMoveX(transform, 1.0f, 1.0f).SetEase(Ease::Linear);
  Step(0.25f);
  t.Pause();
  EXPECT_TRUE(t.IsActive());
  // A paused tween is still active, so its handle stays usable, but it is not playing.
  EXPECT_FALSE(t.IsPlaying());
  Step(1.0f);
  EXPECT_NEAR(transform.Position().x, 0.25f, 1e-3f);
  t.Play();
  Step(0.5f);
  // The second spent paused does not count: 0.25 s before and 0.5 s after make 0.75.
  EXPECT_NEAR(transform.Position().x, 0.75f, 1e-3f);
}

TEST_F(TweenTest, AnimationCurveEaseMapsItsTimeSpanOntoTheTween) {
  // A curve over 0..2 s rising to 1 by its midpoint and holding.
  const AnimationCurve curve{{0, 0, 1, 1}, {1, 1, 1, 0}, {2, 1, 0, 0}};
  // The tween's 1 s is stretched over the curve's 2 s. At 0.25 s the curve is read at 0.5, giving
  // half of 10, and at 0.75 s it is read at 1.5, where it already holds 1.
  DOMoveX(transform, 10.0f, 1.0f).SetEase(curve);
  Step(0.25f);
  EXPECT_NEAR(transform.Position().x, 5.0f, 0.1f);
  Step(0.5f);
  EXPECT_NEAR(transform.Position().x, 10.0f, 0.1f);
}

TEST_F(TweenTest, StaleHandlesStayInactiveWhenTheirSlotIsReused) {
  const Tween first = DOMoveX(transform, 1.0f, 0.1f);
  Step(0.2f);
  EXPECT_FALSE(first.IsActive());
  const Tween second = DOMoveX(transform, 2.0f, 1.0f);
  EXPECT_TRUE(second.IsActive());
  // The old handle must not come alive when a new tween takes over its place in the pool.
  // Recognising a tween by slot alone would make this handle report the second one as its own.
  EXPECT_FALSE(first.IsActive());
  first.Kill();  // must not touch the new tween
  EXPECT_TRUE(second.IsActive());
  EXPECT_FALSE(Tween().IsActive());
  // A handle that never referred to a tween may be killed without effect.
  Tween().Kill();
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
  // The reveal pattern: each tween's end starts the next.
  Tween next;
  // Timeline: growing takes 0.1 s, then a 0.3 s delay and 0.2 s of shrinking, 0.6 s in all and
  // inside the 1 s step. Starting a tween from a callback adds to the pool while the manager is
  // working through it, which must not disturb the run. The variable next is captured by reference
  // and so is declared outside.
  DOScale(transform, 1.2f, 0.1f).OnComplete([&] {
    calls.push_back("grown");
    next = DOScale(transform, 1.0f, 0.2f).SetDelay(0.3f).OnComplete(Record("shrunk"));
  });
  // A tween killing itself from its own update.
  Tween self;
  // The lambda reads self when it runs, not when it is created. No frame passes before the
  // assignment, so the handle is set by the first update. The single "self" entry below shows the
  // kill took effect at once.
  self = DOMoveX(transform, 5, 1).OnUpdate([&] {
    calls.push_back("self");
    self.Kill();
  });
  Step(1.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "grown", "shrunk"}));
  EXPECT_EQ(transform.LocalScale(), glm::vec3(1));
  EXPECT_FALSE(next.IsActive());
}

TEST_F(TweenTest, ThePoolGrowsWhenFullAndIsReusedAfterwards) {
  // The capture has to exist before the pool grows, or the message would be missed.
  Log::Capture log;
  std::vector<Transform*> movers;
  const size_t capacity = tweens.Capacity();
  // Going ten past the capacity forces growth while every earlier tween is still active. The
  // single log entry shows that one growth covers all ten.
  for (size_t i = 0; i < capacity + 10; ++i) {
    Transform& m = scene.CreateObject("m").GetTransform();
    movers.push_back(&m);
    DOMoveX(m, 1.0f, 0.5f);
  }
  EXPECT_GT(tweens.Capacity(), capacity);
  EXPECT_EQ(log.Count("[Tween] pool grew"), 1u);
  const size_t grown = tweens.Capacity();
  Step(0.6f);
  // ASSERT stops at the first wrong object, where EXPECT would repeat the failure for each one. It
  // also confirms that tweens begun before the growth survived it.
  for (Transform* m : movers) ASSERT_EQ(m->Position().x, 1.0f);
  // Rounds of short tweens reuse the slots.
  for (int round = 0; round < 5; ++round) {
    // Each round lasts 0.1 s and is given 0.2 s, so its slots are free before the next round asks
    // for as many again.
    for (Transform* m : movers) DOMoveX(*m, 0.0f, 0.1f);
    Step(0.2f);
  }
  EXPECT_EQ(tweens.Capacity(), grown);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, SequencesPlayTheirTimelineInOrder) {
  Transform& other = scene.CreateObject("other").GetTransform();
  // The timeline is: scale and move together from 0, the move ending at 0.2 s; a pause to 0.5 s;
  // the callback; then the second scale to 0.7 s. Join starts alongside the item before it, and
  // the longer of the two decides where the next Append begins.
  const Sequence s = Tweens::Sequence()
                         .Append(DOScale(transform, 1.1f, 0.1f).SetEase(Ease::Linear).OnComplete(Record("grown")))
                         .Join(DOMoveX(other, 1.0f, 0.2f).SetEase(Ease::Linear))
                         .AppendInterval(0.3f)
                         .AppendCallback(Record("callback"))
                         .Append(DOScale(transform, 1.0f, 0.2f).SetEase(Ease::Linear))
                         .OnComplete(Record("done"));
  EXPECT_NEAR(s.Duration(), 0.2f + 0.3f + 0.2f, 1e-6f);
  Step(0.1f);
  EXPECT_NEAR(transform.LocalScale().x, 1.1f, 1e-4f);
  EXPECT_NEAR(other.Position().x, 0.5f, 1e-3f);
  // At 0.45 s the pause is still running, so the callback has not fired. The next step to 0.55 s
  // crosses its mark at 0.5.
  Step(0.35f);
  EXPECT_EQ(calls, std::vector<std::string>{"grown"});
  Step(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"grown", "callback"}));
  // The second scale starts from where the first one left it.
  Step(0.1f);
  // At 0.65 s the second scale is 0.15 / 0.2 = 75% done: 1.1 - 0.1 * 0.75 = 1.025.
  EXPECT_NEAR(transform.LocalScale().x, 1.025f, 1e-3f);
  Step(0.2f);
  EXPECT_EQ(calls, (std::vector<std::string>{"grown", "callback", "done"}));
  EXPECT_EQ(transform.LocalScale(), glm::vec3(1));
  EXPECT_EQ(other.Position().x, 1.0f);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, SequencesDelayLoopAndDieWhole) {
  int pings = 0;
  const Sequence s = Tweens::Sequence()
                         .Append(DOMoveX(transform, 1.0f, 0.5f).SetEase(Ease::Linear))
                         .InsertCallback(0.25f, [&] { ++pings; })
                         .SetDelay(0.5f)
                         .SetLoops(3);
  // 0.75 s less the 0.5 s delay puts the sequence at 0.25 s, halfway through its move and at the
  // callback's mark.
  Step(0.75f);
  EXPECT_NEAR(transform.Position().x, 0.5f, 1e-3f);
  Step(0.5f);  // the second loop restarts from the start
  EXPECT_NEAR(transform.Position().x, 0.5f, 1e-3f);
  // The delay applies once, before the first loop: 1.25 s less 0.5 s is 0.75 s of play, one loop
  // of 0.5 s plus 0.25 s of the second. The callback has therefore fired once in each.
  EXPECT_EQ(pings, 2);
  // Killing the sequence kills what it holds, without callbacks.
  s.Kill();
  Step(1.0f);
  EXPECT_EQ(pings, 2);
  EXPECT_NEAR(transform.Position().x, 0.5f, 1e-3f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, ASequenceRefusesTweensThatAlreadyPlay) {
  const Tween running = DOMoveX(transform, 1.0f, 1.0f);
  StepFrames(1);
  Log::Capture log;
  const Sequence s = Tweens::Sequence().Append(running);
  EXPECT_TRUE(log.Contains("[Tween]"));
  // A refused tween adds no length, so the sequence stays empty.
  EXPECT_EQ(s.Duration(), 0.0f);
  // Still on its own, still killable by target.
  EXPECT_EQ(DOKill(transform), 1);
}

TEST_F(TweenTest, RealTimeSequenceRunsWhileFrozen) {
  Time::SetTimeScale(0);
  // The two moves do not ask for real time themselves. The setting on the sequence governs them,
  // or they would stand still at a time scale of 0.
  Tweens::Sequence()
      .Append(DOMoveX(transform, 1.0f, 0.2f).SetEase(Ease::Linear))
      .Append(DOMoveX(transform, 0.0f, 0.2f).SetEase(Ease::Linear))
      .SetUpdate(true)
      .OnComplete(Record("done"));
  Step(0.3f);
  // 0.3 s is halfway through the second move, which starts from the 1 the first one left and heads
  // back to 0.
  EXPECT_NEAR(transform.Position().x, 0.5f, 1e-3f);
  Step(0.2f);
  EXPECT_EQ(calls, std::vector<std::string>{"done"});
  EXPECT_EQ(transform.Position().x, 0.0f);
}

}  // namespace
