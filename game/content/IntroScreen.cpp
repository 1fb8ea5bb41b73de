/*
 * Builds the intro screen and decides when the main menu may replace it. The save notice comes
 * first; when CanvasSave raises OnChangeScene, the headphone page appears, its sound plays and
 * IntroCanvas starts loading. That load is a MainSceneLoad, which reports how far the object pools
 * are filled and opens the menu once it is allowed to after they are full. The loading bar lies
 * outside both notices, so it does not depend on which one is showing.
 */
#include "game/content/ScreenBuilders.h"

#include <algorithm>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/UiKit.h"
#include "game/core/GameManager.h"
#include "game/localization/TextTable.h"
#include "game/module/audio/GameAudio.h"
#include "game/module/audio/SoundBank.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/ui/CanvasSave.h"
#include "game/shooter/ui/IntroCanvas.h"
#include "game/util/TweenAppear.h"

namespace Vorlaine::Content {
namespace {

using Engine::GameObject;
using Module::Pooling::PoolManager;
using Module::Pooling::PoolType;
using namespace UiKit;

constexpr glm::vec2 BAR_SIZE{900, 18};

// The main scene is this very scene: it is ready once every pool holds its initial copies
// (they are built a few a frame). Activating it opens the main menu.
class MainSceneLoad final : public Shooter::SceneLoadOperation {
 public:
  // Full progress is reported only after activation. Until then it is a share of the cap:
  // half-filled pools give half of BACKGROUND_LOAD_CAP.
  float Progress() const override {
    return m_Done ? 1 : Shooter::IntroCanvas::BACKGROUND_LOAD_CAP * PoolsBuilt();
  }
  bool IsDone() const override { return m_Done; }
  void SetAllowSceneActivation(bool allow) override {
    // A request made before the pools are full is dropped, not remembered, so the caller has to
    // ask again. Once done, further calls do nothing.
    if (!allow || m_Done || PoolsBuilt() < 1) return;
    // Set before the menu opens, so a call that came back here during Menu() would stop at the
    // check above.
    m_Done = true;
    if (Core::GameManager::Instance) Core::GameManager::Instance->Menu();
  }

 private:
  static float PoolsBuilt() {
    PoolManager* pools = PoolManager::Instance;
    // With no pool manager there is nothing to wait for, so the load counts as complete.
    if (!pools) return 1;
    int built = 0, wanted = 0;
    for (int i = 0; i < Module::Pooling::POOL_TYPE_COUNT; ++i) {
      const Module::Pooling::ObjectPool* pool = pools->PoolField(static_cast<PoolType>(i)).Get();
      if (!pool) continue;
      wanted += pool->InitialCount();
      // Each pool counts at most its initial number, so a surplus in one cannot hide a lack in
      // another. Pools that want 10 each and hold 14 and 5 give 15 of 20, or 0.75, where a plain
      // sum would give 0.95. Copies in use count as built too.
      built += std::min(pool->AvailableCount() + pool->BusyCount(), pool->InitialCount());
    }
    // If no pool asks for copies the answer is 1, which also avoids dividing by zero. Equal counts
    // divide to exactly 1, which the test in SetAllowSceneActivation relies on.
    return wanted == 0 ? 1 : static_cast<float>(built) / static_cast<float>(wanted);
  }

  bool m_Done = false;
};

Engine::UI::Text& Notice(Engine::Scene& scene, GameObject& parent, float y) {
  Engine::UI::Text& text = Label(scene, parent, "Notice", {0, y}, {1200, 120}, 44);
  text.SetColor(Engine::Color(1, 1, 1, 0.9f));
  return text;
}

void AddSaveNotice(Engine::Scene& scene, GameObject& safe, Shooter::IntroCanvas& intro, Shooter::CanvasSave& save) {
  GameObject& group = Fill(scene, safe, "SaveNotice").GetGameObject();
  // One group holds the spinner and the text, so CanvasSave can fade them together.
  save.m_Group = group.AddComponent<Engine::UI::CanvasGroup>();
  GameObject& spinner = Rect(scene, group, "Spinner", {0.5f, 0.5f}, {0, 80}, {96, 96}).GetGameObject();
  auto& arc = spinner.AddComponent<Engine::UI::Image>();
  arc.SetSprite(Engine::Sprite::Ring(1, 0.78f));
  arc.SetType(Engine::UI::ImageType::Filled);
  // A quarter of the ring is left open, since a full ring would show no rotation.
  arc.SetFillAmount(0.75f);
  arc.SetColor(ACCENT);
  arc.SetRaycastTarget(false);
  save.m_Loading = spinner.GetTransform();
  intro.m_TextSave = Notice(scene, group, -50);
}

// Headphones drawn from shapes: a half ring over two ear cups.
GameObject& AddHeadphoneNotice(Engine::Scene& scene, GameObject& safe, Shooter::IntroCanvas& intro) {
  GameObject& page = Fill(scene, safe, "HeadphoneNotice").GetGameObject();
  // Hidden until the OnChangeScene handler in AddIntroScreen switches it on.
  page.SetActive(false);
  GameObject& icon = Rect(scene, page, "Headphones", {0.5f, 0.5f}, {0, 90}, {150, 150}).GetGameObject();
  auto& appear = icon.AddComponent<TweenAppear>();
  appear.startScale = glm::vec3(0.4f);
  appear.SetDuration(0.5f);
  auto& band = Rect(scene, icon, "Band", {0.5f, 0.5f}, {0, 0}, {150, 150}).GetGameObject().AddComponent<Engine::UI::Image>();
  band.SetSprite(Engine::Sprite::Ring(1, 0.86f));
  band.SetType(Engine::UI::ImageType::Filled);
  band.SetFillOrigin(Engine::UI::Origin360::Left);
  // Half of the circle, starting from the left, forms the headband.
  band.SetFillAmount(0.5f);
  band.SetRaycastTarget(false);
  // The ring's wall lies between 64.5 and 75 from the centre, and each cup spans 45 to 79, so the
  // cups cover the ends of the band. They reach from 10 above the centre line to 54 below it.
  for (const float x : {-62.0f, 62.0f}) {
    auto& cup = Rect(scene, icon, "Cup", {0.5f, 0.5f}, {x, -22}, {34, 64}).GetGameObject().AddComponent<Engine::UI::Image>();
    cup.SetSprite(Engine::Sprite::Box({34, 64}, 12));
    cup.SetRaycastTarget(false);
  }
  intro.m_TextAudio = Notice(scene, page, -60);
  return page;
}

void AddLoadingBar(Engine::Scene& scene, GameObject& safe, Shooter::IntroCanvas& intro,
                   const Localization::TextTable& texts) {
  GameObject& bar = Rect(scene, safe, "Loading", {0.5f, 0}, {0, 90}, BAR_SIZE).GetGameObject();
  auto& track = bar.AddComponent<Engine::UI::Image>();
  track.SetSprite(Engine::Sprite::Capsule(BAR_SIZE));
  track.SetColor(Engine::Color(1, 1, 1, 0.12f));
  auto& fill = Rect(scene, bar, "Fill", {0.5f, 0.5f}, {0, 0}, BAR_SIZE - glm::vec2(6, 6))
                   .GetGameObject()
                   .AddComponent<Engine::UI::Image>();
  fill.SetSprite(Engine::Sprite::Capsule(BAR_SIZE));
  fill.SetType(Engine::UI::ImageType::Filled);
  fill.SetFillMethod(Engine::UI::ImageFillMethod::Horizontal);
  // Starts empty; IntroCanvas holds the image and can move the bar through its fill amount.
  fill.SetFillAmount(0);
  fill.SetColor(ACCENT);
  intro.m_ImageLoadingProgression = fill;
  LocalizedLabel(scene, bar, "Label", {0, 46}, {600, 40}, 26, texts, "intro.loading").SetColor(DIM);
}

}  // namespace

void AddIntroScreen(Engine::Scene& scene, GameObject& canvas, const Localization::TextTable& texts) {
  GameObject& safe = SafeArea(scene, Backdrop(scene, canvas, Engine::Color(0.01f, 0.01f, 0.03f, 1)));
  auto& intro = canvas.AddComponent<Shooter::IntroCanvas>();
  intro.m_SaveNotices = texts.All("intro.save");
  intro.m_AudioNotices = texts.All("intro.headphones");
  // A factory rather than a ready operation: each call yields a new one, with its done flag unset,
  // owned by the caller.
  intro.m_LoadMainScene = [] { return std::make_unique<MainSceneLoad>(); };

  auto& plug = canvas.AddComponent<Engine::AudioSource>();
  const Module::Audio::AudioData sound = Module::Audio::SoundBank::Game().GetEvent("WalkmanPlay");
  // The sound may have no clips, and front() on an empty list is undefined; the source is then
  // left without a clip.
  if (!sound.Clips.empty()) plug.SetClip(sound.Clips.front());
  plug.SetOutputAudioMixerGroup(Module::Audio::GameAudio::Mixer().FindGroup("SoundEffect"));
  intro.m_AudioPlug = plug;
  intro.m_PlugVolume = sound.Volume;

  auto& save = canvas.AddComponent<Shooter::CanvasSave>();
  AddSaveNotice(scene, safe, intro, save);
  GameObject& headphones = AddHeadphoneNotice(scene, safe, intro);
  AddLoadingBar(scene, safe, intro, texts);
  // The intro's animation: the headphone notice follows the save notice, plugged in with
  // its sound, and from then on the menu may open.
  Engine::Ref<Shooter::IntroCanvas> target(intro);
  Engine::Ref<GameObject> page(headphones);
  save.OnChangeScene.Subscribe([target, page] {
    Shooter::IntroCanvas* i = target.Get();
    GameObject* p = page.Get();
    if (!i || !p) return;
    p->SetActive(true);
    i->PlayPlugSound();
    // Loading is started from this handler, so without the event the menu would not be reached
    // through this path.
    i->LoadScene();
  });
}

}  // namespace Vorlaine::Content
