/*
 * Each fixture test builds a small scene, runs whole frames through the scene's own update and
 * render system, and checks the pixels that come back or the state the components report. SetUp()
 * gives the scene a render system on the shared device and a tagged orthographic camera; tests add
 * objects, call Frame(), then look up world points with Seen(). Frame() stores the pixels, whether
 * the frame was presented and a copy of the camera, so lookups refer to the latest frame. Sorting
 * layers and the time scale are process-wide and must be put back after a test changes them. The
 * last test runs without a device.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

using namespace Engine;

namespace {
// One step of game time. An emitter at 60 particles a second therefore releases about one per
// frame, which is what the particle counts below are built on.
constexpr float FRAME = 1.0f / 60.0f;
}

// A scene drawn by its render system onto the shared test device.
class RenderComponentsTest : public RenderFixture {
 protected:
  // The base SetUp() comes first because it readies the fixture's own pipeline and camera. The
  // scene camera gets the same half height of 2.5, so one world unit is 36 pixels here too, and it
  // stands at z = -10 so that sprites at z = 0 are in front of it.
  void SetUp() override {
    RenderFixture::SetUp();
    scene = std::make_unique<Scene>();
    system = &scene->AddSystem<RenderSystem>(*scene, &Device());
    GameObject& cam = scene->CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition(glm::vec3(0, 0, -10));
    mainCamera = &cam.AddComponent<Camera>();
    mainCamera->SetOrthographicSize(2.5f);
  }
  // The scene goes while the shared device is still there, since its render system was given a
  // pointer to that device. The time scale is global, so a test that stopped time would otherwise
  // freeze the particles of later tests.
  void TearDown() override {
    scene.reset();
    Time::SetTimeScale(1);
  }

  // Runs a frame and reads back what it drew, through the scene's camera.
  void Frame() {
    // The pixels are read before Present(), while the finished frame is still the one being drawn
    // to. Present() reports whether the frame was shown, and the camera copy lets the fixture's
    // At() map world points with the projection just used.
    Device().BeginFrame();
    scene->Frame(FRAME);
    pixels = Device().ReadPixels();
    presented = Device().Present();
    camera = *mainCamera;
  }
  // Pixel under a world point as the scene's camera sees it.
  Rgba Seen(float x, float y) {
    // Position, rotation, size and projection are taken from the scene camera as it is now, not as
    // it was when the frame was drawn. Call Frame() after moving the camera and before asking for
    // a pixel, or the lookup and the picture disagree.
    camera.SetPosition(mainCamera->ViewPosition());
    camera.SetRotation(mainCamera->ViewRotation());
    camera.SetOrthographicSize(mainCamera->OrthographicSize());
    if (mainCamera->HasCustomProjection()) camera.SetProjectionMatrix(mainCamera->ProjectionMatrix());
    else camera.ResetProjectionMatrix();
    return At(x, y);
  }

  // The scene keeps the new object, and the returned reference is good until the scene is reset.
  // Sprites are placed at z = 0, the plane in which At() looks up its points.
  SpriteRenderer& AddSprite(const char* name, const Sprite& sprite, const Color& color, glm::vec2 at = {0, 0}) {
    GameObject& o = scene->CreateObject(name);
    o.GetTransform().SetPosition(glm::vec3(at, 0));
    SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
    r.SetSprite(sprite);
    r.SetColor(color);
    return r;
  }

  std::unique_ptr<Scene> scene;
  bool presented = false;  // the last frame was drawn and shown
  // Both pointers refer to things living inside the scene, so they dangle once TearDown() has
  // reset it.
  RenderSystem* system = nullptr;
  Camera* mainCamera = nullptr;
};

TEST_F(RenderComponentsTest, SpriteRendererDrawsWhileEnabledActiveAndGivenASprite) {
  // A circle of size 1 has radius 0.5, so this one spans x from 0.5 to 1.5 and leaves the origin
  // empty.
  SpriteRenderer& r = AddSprite("dot", Sprite::Circle(1), Color::red, {1, 0.5f});
  Frame();
  EXPECT_TRUE(IsColor(Seen(1, 0.5f), 255, 0, 0));
  EXPECT_TRUE(IsColor(Seen(0, 0), 0, 0, 0, 0));

  // Each way of hiding the sprite is undone before the next one is tried, so every empty pixel
  // below has a single cause.
  r.SetEnabled(false);
  Frame();
  EXPECT_TRUE(IsColor(Seen(1, 0.5f), 0, 0, 0, 0));
  r.SetEnabled(true);
  r.GetGameObject().SetActive(false);
  Frame();
  EXPECT_TRUE(IsColor(Seen(1, 0.5f), 0, 0, 0, 0));
  r.GetGameObject().SetActive(true);
  r.ClearSprite();
  Frame();
  EXPECT_TRUE(IsColor(Seen(1, 0.5f), 0, 0, 0, 0));
}

TEST_F(RenderComponentsTest, SpriteFollowsItsTransformHierarchy) {
  GameObject& parent = scene->CreateObject("parent");
  parent.GetTransform().SetPosition(glm::vec3(1, 0, 0));
  parent.GetTransform().SetLocalScale(glm::vec3(2, 2, 1));
  SpriteRenderer& child = AddSprite("child", Sprite::Box({0.5f, 0.5f}), Color::green);
  // The child is parented before its local position is set, so 0.5 is measured in the parent's
  // doubled space: 1 + 0.5 * 2 = 2. The box then covers x from 1.5 to 2.5. Were the parent's scale
  // ignored, it would cover 1.25 to 1.75, and both checks below would fail.
  child.GetTransform().SetParent(&parent.GetTransform(), false);
  child.GetTransform().SetLocalPosition(glm::vec3(0.5f, 0, 0));  // world (2, 0), 1 unit wide
  Frame();
  EXPECT_TRUE(IsColor(Seen(2.4f, 0), 0, 255, 0));
  EXPECT_TRUE(IsColor(Seen(1.4f, 0), 0, 0, 0, 0));
}

TEST_F(RenderComponentsTest, SortingLayersByNameDrawAboveLowerOnesWhateverTheOrder) {
  // Names are listed from bottom to top. The orders are set against the layers on purpose: -50 in
  // "Foreground" must still beat 50 in "Default", which the red circle keeps by not choosing a
  // layer.
  SortingLayers::Define({"Background", "Default", "Foreground"});
  SpriteRenderer& top = AddSprite("top", Sprite::Box({1, 1}), Color::green);
  top.SetSortingLayerName("Foreground");
  top.SetSortingOrder(-50);
  SpriteRenderer& under = AddSprite("under", Sprite::Circle(2), Color::red);
  under.SetSortingOrder(50);
  SpriteRenderer& floor = AddSprite("floor", Sprite::Box({6, 4}), Color::blue);
  floor.SetSortingLayerName("Background");
  Frame();
  // The three points peel the stack: the green box reaches x = 0.5, the red circle x = 1 and the
  // blue box x = 3, so 0, 0.8 and 2.5 each show a different sprite.
  EXPECT_TRUE(IsColor(Seen(0, 0), 0, 255, 0));
  EXPECT_TRUE(IsColor(Seen(0.8f, 0), 255, 0, 0));
  EXPECT_TRUE(IsColor(Seen(2.5f, 0), 0, 0, 255));
  EXPECT_EQ(top.SortingLayerName(), "Foreground");
  Log::Capture log;
  // An unknown layer name does not throw: it is logged, and the layer value reads 0 afterwards.
  floor.SetSortingLayerName("Nowhere");
  EXPECT_TRUE(log.Contains("Nowhere"));
  EXPECT_EQ(floor.SortingLayerValue(), 0);
  // The layer table is shared by the whole process, so the test leaves a single default layer
  // behind.
  SortingLayers::Define({"Default"});
}

TEST_F(RenderComponentsTest, CameraSeesFromItsTransformWithItsBackground) {
  AddSprite("dot", Sprite::Circle(1), Color::red);
  mainCamera->SetBackgroundColor(Color(0, 0, 1));
  mainCamera->GetTransform().SetPosition(glm::vec3(1, 0, -10));
  Frame();
  // The dot at the origin now shows left of the image's centre.
  const int row = HEIGHT / 2;
  // Read straight from the buffer, because Seen() follows the camera and could not tell which way
  // the picture moved. One unit is 36 pixels, so the dot's centre is at column 160 - 36 = 124, and
  // offset 0 of the four bytes is red.
  EXPECT_EQ(pixels[(static_cast<size_t>(row) * WIDTH + WIDTH / 2 - 36) * 4], 255);
  EXPECT_TRUE(IsColor(Seen(0, 0), 255, 0, 0));
  EXPECT_TRUE(IsColor(Seen(2, 1), 0, 0, 255));
}

TEST_F(RenderComponentsTest, MainCameraIsTheTaggedOneElseTheFirstEnabled) {
  GameObject& other = scene->CreateObject("other");
  Camera& second = other.AddComponent<Camera>();
  // Two cameras are enabled here, and the tag decides. Once it is removed the same camera still
  // wins, now because it was added first.
  EXPECT_EQ(Camera::MainOf(*scene), mainCamera);
  mainCamera->GetGameObject().SetTag("Untagged");
  EXPECT_EQ(Camera::MainOf(*scene), mainCamera);  // first enabled
  mainCamera->SetEnabled(false);
  EXPECT_EQ(Camera::MainOf(*scene), &second);
  second.SetEnabled(false);
  EXPECT_EQ(Camera::MainOf(*scene), nullptr);
  // With no enabled camera the frame is still cleared, to this colour. Frame() can go on copying
  // mainCamera, since disabling a component does not destroy it.
  system->emptyBackground = Color(0, 1, 0);
  Frame();
  EXPECT_TRUE(IsColor(At(0, 0), 0, 255, 0));
}

TEST_F(RenderComponentsTest, ReplacedProjectionSkewsThePictureUntilReset) {
  AddSprite("dot", Sprite::Circle(0.5f), Color::red);
  glm::mat4 skew = mainCamera->ProjectionMatrix();
  // glm indexes by column, then row, so this entry adds a share of the depth to clip-space x.
  skew[2][0] = 0.02f;  // camera-space depth 10: the view slides by 0.2 of clip space
  mainCamera->SetProjectionMatrix(skew);
  Frame();
  // Frame() copied the skewed projection into the fixture's camera, and At() would follow the skew
  // and find the dot at the origin again. Measuring with the plain projection shows where it
  // landed: 0.2 of the half width 4.44 is about 0.89 units, well beyond the dot's radius of 0.25.
  camera.ResetProjectionMatrix();
  camera.SetPosition({0, 0, -10});
  EXPECT_TRUE(IsColor(At(0, 0), 0, 0, 0, 0));  // no longer at the centre...
  EXPECT_TRUE(IsColor(At(-0.2f * 2.5f * 16 / 9, 0), 255, 0, 0));  // ...but shifted left
  mainCamera->ResetProjectionMatrix();
  Frame();
  EXPECT_TRUE(IsColor(Seen(0, 0), 255, 0, 0));
}

TEST_F(RenderComponentsTest, LineRendererDrawsInWorldOrLocalSpace) {
  GameObject& o = scene->CreateObject("line");
  o.GetTransform().SetPosition(glm::vec3(0, 1, 0));
  LineRenderer& line = o.AddComponent<LineRenderer>();
  const glm::vec3 points[] = {{-2, 0, 0}, {2, 0, 0}};
  line.SetPositions(points);
  line.SetStartWidth(0.3f);
  line.SetEndWidth(0.3f);
  line.SetColors(Color::red, Color::blue);
  Frame();
  EXPECT_TRUE(IsColor(Seen(-1.9f, 0), 246, 0, 9, 12));  // world space: the transform is ignored
  EXPECT_TRUE(IsColor(Seen(1.9f, 0), 9, 0, 246, 12));
  EXPECT_TRUE(IsColor(Seen(0, 1), 0, 0, 0, 0));
  line.SetUseWorldSpace(false);
  Frame();
  EXPECT_TRUE(IsColor(Seen(0, 0), 0, 0, 0, 0));
  // The middle of the line is about half red, near 127. In local space the object's height of 1
  // lifts the line off y = 0.
  EXPECT_GT(Seen(0, 1).r, 100);
  // SetPositions() left two points, so index 2 is past the end and throws. Raising the count
  // afterwards keeps the existing points and fills the new one with zeros.
  EXPECT_THROW(line.SetPosition(2, {0, 0, 0}), std::out_of_range);
  line.SetPositionCount(3);
  EXPECT_EQ(line.GetPosition(2), glm::vec3(0));
  EXPECT_EQ(line.GetPosition(1), glm::vec3(2, 0, 0));
}

TEST_F(RenderComponentsTest, ParticleSystemPlaysOnEnableAndIsClearedWhenDisabled) {
  GameObject& o = scene->CreateObject("sparks");
  ParticleSystem& ps = o.AddComponent<ParticleSystem>();
  ps.Emission().rateOverTime = 60;
  Frame();
  Frame();
  EXPECT_TRUE(ps.IsPlaying());
  EXPECT_GT(ps.ParticleCount(), 0);
  o.SetActive(false);
  // No frame runs between deactivating the object and these checks: stopping and clearing take
  // effect at once.
  EXPECT_FALSE(ps.IsPlaying());
  EXPECT_EQ(ps.ParticleCount(), 0);
  // Changed while the object is inactive, so the next activation finds it off and the system waits
  // for an explicit Play().
  ps.Main().playOnAwake = false;
  o.SetActive(true);
  Frame();
  EXPECT_FALSE(ps.IsPlaying());
  ps.Play();
  EXPECT_TRUE(ps.IsPlaying());
}

TEST_F(RenderComponentsTest, PlayAndStopReachTheChildrenUnlessToldNot) {
  GameObject& root = scene->CreateObject("effect");
  ParticleSystem& parent = root.AddComponent<ParticleSystem>();
  GameObject& kid = scene->CreateObject("spark", &root.GetTransform());
  ParticleSystem& child = kid.AddComponent<ParticleSystem>();
  parent.Main().playOnAwake = child.Main().playOnAwake = false;
  // Puts both systems in a known stopped state, whatever adding them with the default settings
  // started. Without it a child already playing would spoil the check on Play(false).
  parent.Stop();
  parent.Play(false);
  EXPECT_TRUE(parent.IsPlaying());
  EXPECT_FALSE(child.IsPlaying());
  parent.Play();
  EXPECT_TRUE(child.IsPlaying());
  parent.Stop();
  EXPECT_FALSE(parent.IsPlaying());
  EXPECT_FALSE(child.IsPlaying());
}

TEST_F(RenderComponentsTest, ParticlesRunOnGameTimeUnlessToldToUseRealTime) {
  GameObject& a = scene->CreateObject("game time");
  ParticleSystem& gameTime = a.AddComponent<ParticleSystem>();
  GameObject& b = scene->CreateObject("real time");
  ParticleSystem& realTime = b.AddComponent<ParticleSystem>();
  realTime.Main().useUnscaledTime = true;
  for (ParticleSystem* ps : {&gameTime, &realTime}) ps->Emission().rateOverTime = 60;
  Time::SetTimeScale(0);
  // Thirty frames make half a second of real time, and at 60 a second that is 30 particles. The
  // margin of 2 allows for rounding at either end. Scaled time stands still, so the other system
  // emits nothing.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(gameTime.ParticleCount(), 0);
  EXPECT_NEAR(realTime.ParticleCount(), 30, 2);
}

TEST_F(RenderComponentsTest, EmittedParticlesAreDrawn) {
  GameObject& o = scene->CreateObject("puff");
  o.GetTransform().SetPosition(glm::vec3(-1, 0, 0));
  ParticleSystem& ps = o.AddComponent<ParticleSystem>();
  // Everything that could move or add particles is switched off: no automatic start, no speed and
  // no emission shape. The single particle from Emit() then stays at the object's position as a
  // box one unit wide.
  ps.Main().playOnAwake = false;
  ps.Main().startSpeed = {0};
  ps.Main().startSize = {1};
  ps.Main().startColor = ColorRange(Color::yellow);
  ps.Shape().enabled = false;
  ps.RendererSettings().sprite = Sprite::Box({1, 1});
  ps.Emit(1);
  Frame();
  EXPECT_TRUE(IsColor(Seen(-1, 0), 255, 235, 4));
}

TEST_F(RenderComponentsTest, TheFirstEnabledVolumeSetsThePostEffects) {
  AddSprite("light", Sprite::Circle(1), Color::white);
  GameObject& v = scene->CreateObject("volume");
  PostProcessVolume& volume = v.AddComponent<PostProcessVolume>();
  volume.bloom.enabled = true;
  volume.bloom.intensity = 5;
  volume.bloom.threshold = 0.5f;
  Frame();
  // The circle ends at x = 0.5, so light at 0.8 can come only from the bloom. With the volume
  // disabled the same pixel must be fully black.
  EXPECT_GT(Brightness(Seen(0.8f, 0)), 30);
  volume.SetEnabled(false);
  Frame();
  EXPECT_EQ(Brightness(Seen(0.8f, 0)), 0);
}

namespace {

// Paints a green square in the bottom-left corner of the screen.
class CornerOverlay : public RenderOverlay {
 public:
  void DrawOverlay(RenderPipeline& pipeline) override {
    pipeline.BeginOverlay();
    Sprite box = Sprite::Box({20, 20});
    // Overlay units are pixels counted from the bottom-left corner. With the pivot at the box's
    // own corner and an identity matrix, the square covers pixels 0 to 20 both ways.
    box.pivot = {0, 0};
    SpriteStyle style;
    style.color = Color::green;
    pipeline.Batch().DrawSprite(box, glm::mat4(1.0f), style);
    pipeline.EndOverlay();
  }
};

}  // namespace

TEST_F(RenderComponentsTest, CameraImagePassesChangeTheWorldButNotTheOverlays) {
  AddSprite("dot", Sprite::Circle(1), Color::red);
  Shader* negative = ShaderLibrary::Find("Hidden/Negative");
  // These checks end the test before the pointer is used, and before anything is registered with
  // the camera or the render system.
  ASSERT_NE(negative, nullptr);
  ASSERT_TRUE(negative->IsSupported());
  ImagePass pass(negative);
  mainCamera->AddImagePass(pass);
  CornerOverlay overlay;
  system->AddOverlay(overlay);
  Frame();
  EXPECT_TRUE(IsColor(Seen(0, 0), 0, 255, 255));
  EXPECT_TRUE(IsColor(Seen(2, 1), 255, 255, 255));
  // Pixel rows run from the top, so row 175 is 5 pixels above the bottom edge. Had the pass
  // reached the overlay, its green would read as magenta.
  const uint8_t* corner = pixels.data() + (static_cast<size_t>(HEIGHT - 5) * WIDTH + 5) * 4;
  EXPECT_TRUE(IsColor({corner[0], corner[1], corner[2], corner[3]}, 0, 255, 0));
  // The pass and the overlay are locals registered by reference, so both are taken out before they
  // go out of scope; the scene outlives them until TearDown().
  mainCamera->RemoveImagePass(pass);
  system->RemoveOverlay(overlay);
  Frame();
  EXPECT_TRUE(IsColor(Seen(0, 0), 255, 0, 0));
  EXPECT_EQ(ShaderLibrary::Find("No/Such"), nullptr);
}

TEST_F(RenderComponentsTest, AStillPictureIsDrawnOnceMoreAndThenOnlyWhenSomethingInItChanges) {
  SpriteRenderer& dot = AddSprite("dot", Sprite::Circle(1), Color::red);
  PostProcessVolume& volume = scene->CreateObject("volume").AddComponent<PostProcessVolume>();
  volume.bloom.enabled = true;
  volume.bloom.intensity = 2;
  CornerOverlay overlay;
  system->AddOverlay(overlay);
  GameObject& sparks = scene->CreateObject("sparks");
  ParticleSystem& particles = sparks.AddComponent<ParticleSystem>();
  particles.Emission().rateOverTime = 60;
  // A playing system would change the picture every frame, and no frame would ever count as still.
  particles.Stop();
  // The steps run in order and build on one another. One of them removes the overlay, so it is no
  // longer registered when the test returns.
  const struct {
    const char* what;
    std::function<void()> change;
    bool picture = true;  // the change is in the picture: the frame after it is drawn to find it still
  } changes[] = {
      {"the sprite moves", [&] { dot.GetTransform().SetPosition(glm::vec3(1, 0, 0)); }},
      {"its colour changes", [&] { dot.SetColor(Color::green); }},
      {"the camera moves", [&] { mainCamera->GetTransform().SetPosition(glm::vec3(0.5f, 0, -10)); }},
      {"the background changes", [&] { mainCamera->SetBackgroundColor(Color(0, 0, 0.5f)); }},
      {"the glow changes", [&] { volume.bloom.intensity = 3; }},
      {"an overlay goes", [&] { system->RemoveOverlay(overlay); }},
      {"a redraw is asked for (the window was uncovered)", [&] { Device().RequestRedraw(); }, false},
  };
  Frame();
  EXPECT_TRUE(presented);
  Frame();
  EXPECT_TRUE(presented) << "drawn again, and found to show the same";
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    // A still picture costs nothing: no present and no draw calls, for several frames in a row.
    for (int i = 0; i < 3; ++i) {
      Frame();
      EXPECT_FALSE(presented);
      EXPECT_EQ(FrameStats().drawCalls, 0);
    }
    c.change();
    Frame();
    EXPECT_TRUE(presented);
    EXPECT_GT(FrameStats().drawCalls, 0);
    Frame();
    // A real change needs a second drawn frame to find that the picture has settled. A bare redraw
    // request alters nothing, so the next frame is skipped straight away.
    EXPECT_EQ(presented, c.picture);
  }
  // The wide tolerance leaves room for the bloom that is still switched on.
  EXPECT_TRUE(IsColor(Seen(1, 0), 0, 255, 0, 40)) << "the last frame drawn shows every change";
  // Particles in flight change every frame: each is drawn.
  particles.Play();
  for (int i = 0; i < 5; ++i) {
    Frame();
    EXPECT_TRUE(presented) << i;
  }
}

// With a null device the system has no pipeline, yet particles must still advance: 30 frames at 60
// a second give about 30. They run on scaled time, so this relies on the time scale being 1.
TEST(RenderSystemWithoutDevice, RunsFramesAndSimulatesParticles) {
  Scene scene;
  scene.AddSystem<RenderSystem>(scene, nullptr);
  GameObject& o = scene.CreateObject("sparks");
  ParticleSystem& ps = o.AddComponent<ParticleSystem>();
  ps.Emission().rateOverTime = 60;
  for (int i = 0; i < 30; ++i) scene.Frame(FRAME);
  EXPECT_NEAR(ps.ParticleCount(), 30, 2);
  EXPECT_EQ(scene.GetSystem<RenderSystem>()->Pipeline(), nullptr);
}
