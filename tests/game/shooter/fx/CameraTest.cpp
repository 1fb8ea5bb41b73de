/*
 * Tests how the camera's view is fitted, zoomed and moved, along with a few small scene
 * behaviours. The lock turns a horizontal half-width into the camera's vertical size or field of
 * view, and the camera manager zooms by changing that half-width, so most rig tests read the lock
 * rather than the camera. Zooms are tweens started by game state changes, a boss entrance or the
 * ship's death, and a new one must stop the one before it. Times are chosen to fall clearly
 * before, during or after each delay and movement.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternions.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shooter/fx/CameraManager.h"
#include "game/shooter/fx/Fader.h"
#include "game/shooter/fx/HorizontalFOVLock.h"
#include "game/shooter/fx/Rotator.h"
#include "game/shooter/fx/SmoothFollow.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/skills/Library.h"
#include "tests/game/shooter/fx/FxScene.h"

using namespace Vorlaine::Shooter;
using Vorlaine::Core::State;

namespace {

// --- Horizontal lock --------------------------------------------------------------------

struct LockCase {
  const char* name;
  bool orthographic;
  bool useReference;
  glm::ivec2 screen;
  // Expected vertical half-size (orthographic) or vertical field of view (perspective).
  float expected;
};

// Width over height of a portrait screen, 0.5625. With the reference in use, a wider screen is
// fitted as if it had this ratio, giving 10 / 0.5625 = 17.78, while a narrower one keeps its own:
// 10 / 0.45 = 22.22.
constexpr float kRef = 1080.0f / 1920.0f;
const LockCase kLockCases[] = {
    {"orthographic, landscape", true, false, {1920, 1080}, 10 / (1920.0f / 1080.0f)},
    {"orthographic, wider than the reference", true, true, {1920, 1080}, 10 / kRef},
    {"orthographic, narrower than the reference", true, true, {900, 2000}, 10 / (900.0f / 2000.0f)},
    // A horizontal field of view of 45 degrees is 2 * atan(tan 22.5 deg / aspect) vertically.
    {"perspective, landscape", false, false, {1920, 1080}, 26.2313f},
    {"perspective, wider than the reference", false, true, {1920, 1080}, 72.7344f},
};

class Lock : public SceneFixture {
 protected:
  // Each call adds another camera object and points the camera member at it, so Fitted reads the
  // latest one.
  HorizontalFOVLock& Make(bool orthographic, bool useReference, glm::ivec2 screen) {
    Engine::GameObject& o = scene.CreateObject("Camera");
    o.SetActive(false);  // fields first, as the editor would, then the lock fits the view when created
    camera = &o.AddComponent<Engine::Camera>();
    camera->SetOrthographic(orthographic);
    camera->SetPixelSize(screen);
    auto& lock = o.AddComponent<HorizontalFOVLock>();
    lock.m_UseReferenceRatio = useReference;
    o.SetActive(true);
    return lock;
  }
  // The lock drives a different value in each projection, so the one in force is picked here.
  float Fitted() const { return camera->Orthographic() ? camera->OrthographicSize() : camera->FieldOfView(); }
  Engine::Camera* camera = nullptr;
};

TEST_F(Lock, FitsTheViewForEveryScreenShape) {
  for (const LockCase& c : kLockCases) {
    SCOPED_TRACE(c.name);
    Make(c.orthographic, c.useReference, c.screen);
    EXPECT_NEAR(Fitted(), c.expected, 1e-4f);
  }
}

TEST_F(Lock, OrthographicHalfWidthIsTheHorizontalSize) {
  auto& lock = Make(true, false, {1280, 720});
  lock.SetHorizontalSize(12);
  EXPECT_FLOAT_EQ(lock.HorizontalSize(), 12);
  // The camera's size is half its height, so times the aspect it is half the width: 6.75 * 16 / 9
  // = 12.
  EXPECT_NEAR(camera->OrthographicSize() * camera->Aspect(), 12, 1e-4f);
}

TEST_F(Lock, AResizedScreenIsFittedAgain) {
  Make(true, false, {1280, 720});
  // The half-height starts at 10 / (16 / 9) = 5.625 and becomes 10 on a square screen. Nothing
  // calls the lock here, so it has to notice the change during the frame.
  camera->SetPixelSize({1000, 1000});
  StepFrames(1);
  EXPECT_NEAR(camera->OrthographicSize(), 10, 1e-4f);
}

// --- Camera rig -------------------------------------------------------------------------

class Rig : public FxScene {
 protected:
  // The camera and its lock are in place before the manager is added, because the manager looks
  // them up when it starts. The frame at the end lets that start happen.
  Rig() {
    rigObject = &scene.CreateObject("CameraRig");
    Engine::GameObject& cam = scene.CreateObject("Main Camera", &rigObject->GetTransform());
    cam.SetTag("MainCamera");
    cam.GetTransform().SetLocalPosition({0, 0, -10});
    camera = &cam.AddComponent<Engine::Camera>();
    lock = &cam.AddComponent<HorizontalFOVLock>();
    rig = &rigObject->AddComponent<CameraManager>();
    StepFrames(1);
  }
  // Half the visible width, so a smaller number means zoomed in.
  float Size() const { return lock->HorizontalSize(); }
  glm::vec3 RigPosition() const { return rigObject->GetTransform().Position(); }

  Engine::GameObject* rigObject = nullptr;
  Engine::Camera* camera = nullptr;
  HorizontalFOVLock* lock = nullptr;
  CameraManager* rig = nullptr;
};

TEST_F(Rig, TakesItsCameraAndTheLocksSizeWhenItStarts) {
  EXPECT_EQ(CameraManager::Instance, rig);
  EXPECT_EQ(rig->m_Camera.Get(), camera);
  EXPECT_EQ(rig->m_FOV_Lock.Get(), lock);
  EXPECT_FLOAT_EQ(rig->m_DefaultSize, 10);
}

// One change of game state and whether it begins a run. The state left matters as much as the one
// entered: INGAME zooms after a result or a skill selection, but not after a pause or the
// tutorial.
struct RunStart {
  State from, to;
  bool zooms;
};
const RunStart kRunStarts[] = {
    {State::CHARACTER_SELECTION, State::INGAME, true},
    {State::CHARACTER_SELECTION, State::TUTORIAL, true},
    {State::RESULT, State::INGAME, true},
    {State::SKILL_SELECTION, State::INGAME, true},
    {State::TUTORIAL, State::INGAME, false},
    {State::PAUSE, State::INGAME, false},
    {State::INGAME, State::PAUSE, false},
    {State::INGAME, State::RESULT, false},
    {State::MENU, State::CHARACTER_SELECTION, false},
};

TEST_F(Rig, ARunStartsZoomedInThreeTimesAndZoomsOutAfterOneSecond) {
  for (const RunStart& c : kRunStarts) {
    SCOPED_TRACE(testing::Message() << Vorlaine::Core::ToString(c.from) << " -> " << Vorlaine::Core::ToString(c.to));
    // Stops the previous case's zoom first; a tween still running would overwrite the values set
    // next.
    Engine::TweenManager::Current().KillAll();
    // Neither 10 nor 10 / 3, and the rig is moved and turned as well, so both a missing reset and
    // an unwanted one show.
    lock->SetHorizontalSize(7);
    rigObject->GetTransform().SetPosition({3, -2, 0});
    rigObject->GetTransform().SetRotation(Engine::Quaternions::Euler(0, 0, 30));

    Go(c.from, c.to);
    if (!c.zooms) {
      EXPECT_FLOAT_EQ(Size(), 7);
      EXPECT_EQ(RigPosition(), glm::vec3(3, -2, 0));
      // Long enough for a zoom to have run its course, so a late start would be caught too.
      Step(2);
      EXPECT_FLOAT_EQ(Size(), 7);
      continue;
    }
    EXPECT_FLOAT_EQ(Size(), 10.0f / 3);
    EXPECT_EQ(RigPosition(), glm::vec3(0));
    // glm::quat takes w first, so this is the identity: the turn of 30 degrees has been undone.
    EXPECT_NEAR(Engine::Quaternions::Angle(rigObject->GetTransform().Rotation(), glm::quat(1, 0, 0, 0)), 0, 1e-3f);
    Step(0.95f);
    EXPECT_FLOAT_EQ(Size(), 10.0f / 3);  // still waiting out the delay
    // At 1.25 s the zoom-out is under way; by 1.65 s it has ended at the default size.
    Step(0.3f);
    EXPECT_GT(Size(), 10.0f / 3);
    Step(0.4f);
    EXPECT_FLOAT_EQ(Size(), 10);
  }
}

TEST_F(Rig, ANewRunCancelsTheZoomOfTheLastOne) {
  Go(State::CHARACTER_SELECTION, State::INGAME);
  Step(1.2f);  // the zoom-out is under way
  Go(State::RESULT, State::INGAME);
  EXPECT_FLOAT_EQ(Size(), 10.0f / 3);
  // The first run's zoom would be moving the size by now, so an unchanged 10 / 3 shows it was
  // stopped. The new zoom counts its delay from the second start and is done 1.8 s after it.
  Step(0.5f);
  EXPECT_FLOAT_EQ(Size(), 10.0f / 3);
  Step(1.3f);
  EXPECT_FLOAT_EQ(Size(), 10);
}

TEST_F(Rig, BossEntrancePunchesTheZoomAndComesBack) {
  rig->BossApparitionEffect();
  // Widens from 10 to 12 within 0.15 s, still holds there at 1.15 s and is back by 1.9 s. The
  // tween stays active through the hold, as it covers the whole effect.
  Step(0.15f);
  EXPECT_FLOAT_EQ(Size(), 12);
  Step(1.0f);
  EXPECT_FLOAT_EQ(Size(), 12);
  EXPECT_TRUE(rig->m_Tween.IsActive());
  Step(0.75f);
  EXPECT_FLOAT_EQ(Size(), 10);
  EXPECT_FALSE(rig->m_Tween.IsActive());
}

TEST_F(Rig, TheZoomShowsInTheProjection) {
  camera->SetPixelSize({1600, 900});
  // The screen size changed after the lock had fitted the view, and no frame runs before the
  // check, so the lock is refreshed by hand.
  lock->Refresh();
  Go(State::CHARACTER_SELECTION, State::INGAME);
  EXPECT_NEAR(camera->OrthographicSize() * camera->Aspect(), 10.0f / 3, 1e-4f);
}

class RigWithShip : public FxScene {
 protected:
  // The ship comes first so that it is there when the manager starts. The rig's z of -5 lets the
  // tests see that centring on the ship leaves depth alone.
  RigWithShip() {
    ship = &scene.CreateObject("Ship").AddComponent<PlayerBehaviour>();
    rigObject = &scene.CreateObject("CameraRig");
    rigObject->GetTransform().SetPosition({0, 0, -5});
    Engine::GameObject& cam = scene.CreateObject("Main Camera", &rigObject->GetTransform());
    cam.AddComponent<Engine::Camera>();
    lock = &cam.AddComponent<HorizontalFOVLock>();
    rig = &rigObject->AddComponent<CameraManager>();
    StepFrames(1);
  }
  // The source is set through a static call, so one left behind would outlast this scene and reach
  // the next test.
  ~RigWithShip() override { Vorlaine::Core::GameManager::SetShipMusicSource(nullptr); }

  PlayerBehaviour* ship = nullptr;
  Engine::GameObject* rigObject = nullptr;
  HorizontalFOVLock* lock = nullptr;
  CameraManager* rig = nullptr;
};

TEST_F(RigWithShip, DeathZoomsToAThirdCentredOnTheShip) {
  ship->GetTransform().SetPosition({4, -2, 0});
  // The place of death is taken at this moment; the ship is moved right after to prove it is not
  // read again.
  ship->OnPlayerDead.Raise();
  ship->GetTransform().SetPosition({-8, 5, 0});  // where the wreck drifts does not matter
  // Nothing moves for the first 0.25 s. By 0.95 s the rig is over (4, -2), and by 1.35 s the size
  // has reached a third of 10.
  Step(0.25f);
  EXPECT_EQ(rigObject->GetTransform().Position(), glm::vec3(0, 0, -5));
  EXPECT_FLOAT_EQ(lock->HorizontalSize(), 10);
  Step(0.7f);
  const glm::vec3 p = rigObject->GetTransform().Position();
  EXPECT_NEAR(p.x, 4, 1e-4f);
  EXPECT_NEAR(p.y, -2, 1e-4f);
  EXPECT_EQ(p.z, -5);
  Step(0.4f);
  EXPECT_FLOAT_EQ(lock->HorizontalSize(), 10.0f / 3);
}

TEST_F(RigWithShip, DeathCancelsTheRunZoom) {
  Go(State::CHARACTER_SELECTION, State::INGAME);
  Step(1.1f);  // zooming out
  ship->OnPlayerDead.Raise();
  // If the run's zoom were still alive it would have pulled the size back towards 10.
  Step(1.5f);
  EXPECT_FLOAT_EQ(lock->HorizontalSize(), 10.0f / 3);
}

// --- Small behaviours -------------------------------------------------------------------

class Behaviours : public SceneFixture {};

TEST_F(Behaviours, FollowAlongOneAxisMovesAtTheCappedSpeed) {
  Engine::GameObject& target = scene.CreateObject("Target");
  target.GetTransform().SetPosition({10, 5, 0});
  Engine::GameObject& follower = scene.CreateObject("Follower");
  follower.GetTransform().SetPosition({0, 0, -1});
  auto& follow = follower.AddComponent<SmoothFollow>();
  follow.SetTarget(target.GetTransform());
  follow.OnlyX = true;
  follow.SetSmoothPosition(6);  // units per second
  // The goal is x 10 + 1 = 11. The large y and z offsets would show at once if the follower moved
  // along an axis it should ignore.
  follow.offset = {1, 100, 100};
  Step(1);
  EXPECT_NEAR(follower.GetTransform().Position().x, 6, 1e-3f);
  EXPECT_EQ(follower.GetTransform().Position().y, 0);
  EXPECT_EQ(follower.GetTransform().Position().z, -1);
  // The 5 units left take under a second at 6 per second, so the follower must stop at 11 and not
  // overshoot.
  Step(2);
  EXPECT_NEAR(follower.GetTransform().Position().x, 11, 1e-4f);

  follow.OnlyX = false;
  follow.OnlyY = true;
  // From y 0 to 5 + 100 = 105 takes 17.5 s at 6 per second.
  Step(20);
  EXPECT_NEAR(follower.GetTransform().Position().y, 105, 1e-4f);
  EXPECT_NEAR(follower.GetTransform().Position().x, 11, 1e-4f);
}

TEST_F(Behaviours, FollowOnBothAxesSettlesOnTheTargetAndItsRotation) {
  Engine::GameObject& target = scene.CreateObject("Target");
  target.GetTransform().SetPosition({4, -3, 0});
  target.GetTransform().SetRotation(Engine::Quaternions::Euler(0, 0, 90));
  Engine::GameObject& follower = scene.CreateObject("Follower");
  auto& follow = follower.AddComponent<SmoothFollow>();
  follow.SetTarget(target.GetTransform());
  follow.offset = {0, 1, 0};
  // One frame covers only part of the way: the follower eases in rather than jumping to the
  // target.
  StepFrames(1);
  const glm::vec3 first = follower.GetTransform().Position();
  EXPECT_GT(first.x, 0);
  EXPECT_LT(first.x, 4);
  Step(3);
  EXPECT_LT(glm::distance(follower.GetTransform().Position(), glm::vec3(4, -2, 0)), 1e-3f);
  EXPECT_LT(Engine::Quaternions::Angle(follower.GetTransform().Rotation(), target.GetTransform().Rotation()), 0.1f);
}

TEST_F(Behaviours, FollowStopsWhenTheTargetIsGone) {
  Engine::GameObject& target = scene.CreateObject("Target");
  target.GetTransform().SetPosition({4, 0, 0});
  Engine::GameObject& follower = scene.CreateObject("Follower");
  follower.AddComponent<SmoothFollow>().SetTarget(target.GetTransform());
  StepFrames(2);
  scene.Destroy(target);
  // Lets the destruction take effect before the position is recorded. The follower is still short
  // of the target then, so any further following would show as movement.
  StepFrames(1);
  const glm::vec3 p = follower.GetTransform().Position();
  StepFrames(5);
  EXPECT_EQ(follower.GetTransform().Position(), p);
}

TEST_F(Behaviours, FaderFadesItsGroupInAfterTheDelay) {
  Engine::GameObject& panel = scene.CreateObject("Panel");
  auto& group = panel.AddComponent<Engine::UI::CanvasGroup>();
  auto& fader = panel.AddComponent<Fader>();
  fader.m_Group = &group;
  // Set before the first frame, so they are in place when the fader starts. The fade runs from
  // about 0.5 to 1.5 s, and the checks fall near 0.45, 0.95 and 1.55 s.
  fader.m_DelayBeforeFade = 0.5f;
  fader.m_FadeDuration = 1;
  StepFrames(1);
  EXPECT_FLOAT_EQ(group.Alpha(), 0);
  Step(0.45f);
  EXPECT_FLOAT_EQ(group.Alpha(), 0);
  Step(0.5f);
  EXPECT_GT(group.Alpha(), 0);
  EXPECT_LT(group.Alpha(), 1);
  Step(0.6f);
  EXPECT_FLOAT_EQ(group.Alpha(), 1);
}

TEST_F(Behaviours, RotatorTurnsAboutZInStepWithTheEnemies) {
  Engine::GameObject& o = scene.CreateObject("Spinner");
  o.AddComponent<Rotator>().SetRotationSpeed(30);
  Step(1);
  EXPECT_NEAR(o.GetTransform().EulerAngles().z, 30, 0.01f);

  auto& library = scene.CreateObject("Library").AddComponent<Skills::Library>();
  // With no library in the scene the full speed applied. At 0.1 a second adds 30 * 0.1 = 3
  // degrees, taking the angle from 30 to 33.
  library.EnemySpeed = 0.1f;  // LightSpeed
  Step(1);
  EXPECT_NEAR(o.GetTransform().EulerAngles().z, 33, 0.01f);
}

}  // namespace
