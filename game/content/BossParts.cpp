/*
 * Builds the pieces that bosses share: the object a boss lives on, its title banner, a white
 * screen, the roar and the explosion. AddBossShow makes the roar, the title and the white screen
 * and stores them in the boss's fields, while the explosion is a template of its own. The title,
 * the white screen and the explosion's lights start fully clear and the roar does not play on
 * waking, so each waits for its holder to bring it up.
 */
#include "game/content/BossParts.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/Effects.h"
#include "game/content/TemplateParts.h"
#include "game/core/DataManager.h"
#include "game/shooter/bosses/BaseBossBehaviour.h"
#include "game/shooter/bosses/ExplosionBoss.h"
#include "game/shooter/fx/TextBossColorSwitcher.h"

namespace Vorlaine::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;
using Engine::UI::RectTransform;

namespace BossLook {

using namespace TemplateParts;

// Above the in-game screen, under the pause screen (40).
constexpr int TITLE_SORT_ORDER = 3;
// Over the title's canvas, so the white covers the title too, yet still under the pause screen.
constexpr int WHITE_SCREEN_SORT_ORDER = 35;
constexpr int EXPLOSION_ORDER = 12;
constexpr int LIGHTS = 3;

// Without a data manager the answer is no, and the title comes out in English. It is asked while
// the title is being built, so a later change of language leaves that banner's words as they are.
bool French() {
  return Core::DataManager::Instance && Core::DataManager::Instance->Data().CurrentLanguage == Core::Language::FRANCAIS;
}

GameObject& AddCanvas(GameObject& group, const char* name, int sortOrder) {
  GameObject& o = AddChild(group, name);
  o.AddComponent<Engine::UI::Canvas>().SetSortOrder(sortOrder);
  return o;
}

RectTransform& AddRect(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size) {
  GameObject& o = AddChild(parent, name);
  RectTransform& rt = Engine::UI::RequireRectTransform(o);
  // Both anchors sit at the parent's centre, so the position is an offset from there and the size
  // does not follow the parent's.
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

Engine::UI::Text& AddLabel(GameObject& parent, const char* name, glm::vec2 position, float fontSize, const char* words) {
  // The box is one and a half times as tall as the letters, 150 for a font size of 100, and as
  // wide as the title's banner.
  auto& text = AddRect(parent, name, position, {1400, fontSize * 1.5f}).GetGameObject().AddComponent<Engine::UI::Text>();
  text.SetFontSize(fontSize);
  text.SetAlignment(Engine::UI::HorizontalAlignment::Center, Engine::UI::VerticalAlignment::Middle);
  text.SetRaycastTarget(false);
  text.SetText(words);
  return text;
}

}  // namespace BossLook

// Makes two levels, a "Boss" object and the named one inside it. AddBossShow relies on this: it
// hangs the roar on the boss's parent.
GameObject& AddBossObject(GameObject& group, const char* name) {
  return TemplateParts::AddChild(TemplateParts::AddChild(group, "Boss"), name);
}

Engine::UI::CanvasGroup& AddBossTitle(GameObject& group, const BossTitle& title) {
  using namespace TemplateParts;
  GameObject& canvas = BossLook::AddCanvas(group, "BossTitle", BossLook::TITLE_SORT_ORDER);
  auto& fade = canvas.AddComponent<Engine::UI::CanvasGroup>();
  fade.SetAlpha(0);
  // The title never blocks clicks, even when it is fully shown.
  fade.SetBlocksRaycasts(false);
  const bool french = BossLook::French();
  GameObject& banner = BossLook::AddRect(canvas, "Banner", {0, 300}, {1400, 260}).GetGameObject();
  auto& colours = banner.AddComponent<Shooter::TextBossColorSwitcher>();
  // Both labels go to the colour switcher; the line below is not handed over and has its own faint
  // white.
  colours.m_Texts.push_back(BossLook::AddLabel(banner, "Name", {0, 30}, 100, french ? title.french : title.english));
  colours.m_Texts.push_back(BossLook::AddLabel(banner, "Tagline", {0, -80}, 40, french ? title.taglineFrench : title.taglineEnglish));
  auto& line = BossLook::AddRect(banner, "Line", {0, -38}, {620, 6}).GetGameObject().AddComponent<Engine::UI::Image>();
  line.SetSprite(Sprite::Capsule({1, 0.01f}));
  line.SetColor(Color(1, 1, 1, 0.7f));
  line.SetRaycastTarget(false);
  return fade;
}

Engine::UI::Image& AddWhiteScreen(GameObject& group) {
  using namespace TemplateParts;
  GameObject& canvas = BossLook::AddCanvas(group, "WhiteScreen", BossLook::WHITE_SCREEN_SORT_ORDER);
  GameObject& o = AddChild(canvas, "White");
  RectTransform& rt = Engine::UI::RequireRectTransform(o);
  // Anchored to opposite corners with no extra size, so it fills the canvas at any screen size.
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetSizeDelta({0, 0});
  auto& white = o.AddComponent<Engine::UI::Image>();
  white.SetColor(Color::white.WithAlpha(0));
  white.SetRaycastTarget(false);
  return white;
}

// Everything scales with the reach. For a reach of 2 the sparks fly at 3 to 8 and the two rings
// get sizes 4 and 7, the larger one with the longer time, 0.65 against 0.45. Only the sparks are
// returned; the rings are children of the same object.
Engine::ParticleSystem& AddRoar(GameObject& at, float reach) {
  using namespace TemplateParts;
  GameObject& roar = AddChild(at, "Roar");
  auto& sparks = AddBurst(roar, {.count = 48, .speed = {reach * 1.5f, reach * 4}, .lifetime = {0.4f, 0.8f}, .size = {0.1f, 0.24f},
                                 .color = EnemyColor(), .drag = 2});
  sparks.Main().playOnAwake = false;
  for (int i = 0; i < 2; ++i) {
    GameObject& ring = AddChild(roar, "Ring");
    auto& wave = AddShockwave(ring, reach * (2 + 1.5f * static_cast<float>(i)), 0.45f + 0.2f * static_cast<float>(i));
    wave.ColorOverLifetime().color = FadeOut(EnemyColor());
    wave.Main().playOnAwake = false;
  }
  return sparks;
}

Engine::ObjectTemplate BossExplosionTemplate(float size) {
  // The size is captured by value, so the builder can still run after this function has returned.
  return Engine::ObjectTemplate("BossExplosion", [size](GameObject& root) {
    using namespace TemplateParts;
    const Color enemy = EnemyColor();
    AddBurst(root, {.count = 80, .speed = {size * 2, size * 7}, .lifetime = {0.5f, 1.2f}, .size = {0.12f, 0.3f}, .color = enemy, .drag = 1.5f})
        .SetSortingOrder(BossLook::EXPLOSION_ORDER);
    AddShockwave(AddChild(root, "Shockwave"), size * 4, 0.6f).SetSortingOrder(BossLook::EXPLOSION_ORDER);
    auto& explosion = root.AddComponent<Shooter::ExplosionBoss>();
    // Each light bigger than the last: a glow and a star of rays, both clear until lit.
    for (int i = 0; i < BossLook::LIGHTS; ++i) {
      const float reach = size * (1 + 0.6f * static_cast<float>(i));
      GameObject& light = AddChild(root, "Light");
      // Each light is turned 23 degrees further, to 0, 23 and 46, and has two more points than the
      // last, 6, 8 and 10, so their rays do not line up.
      light.GetTransform().SetLocalEulerAngles({0, 0, 23.0f * static_cast<float>(i)});
      Shooter::LightEffect effect;
      // The glow goes into the list before the star, and both keep their colour at alpha 0, so
      // lighting them takes only a change of alpha.
      effect.Renderers.push_back(AddGlow(light, reach * 2.4f, BossLook::EXPLOSION_ORDER, Color::Lerp(enemy, Color::white, 0.5f).WithAlpha(0)));
      Sprite rays = Sprite::Star(6 + 2 * i, 0.12f, reach * 3);
      rays.softness = 0.6f;
      auto& star = AddSprite(AddChild(light, "Rays"), rays, BossLook::EXPLOSION_ORDER, enemy.WithAlpha(0));
      // Additive blending makes the rays brighten what is behind them instead of covering it.
      star.SetBlend(Engine::BlendMode::Additive);
      effect.Renderers.push_back(star);
      explosion.m_LightEffect.push_back(std::move(effect));
    }
  });
}

// The boss must already have a parent, as one made through AddBossObject does, because the parent
// is used without a check. The roar goes on that parent, the title and the white screen on the
// group.
void AddBossShow(Shooter::BaseBossBehaviour& boss, GameObject& group, const BossTitle& title, float roarReach) {
  boss.m_PS_Roar = AddRoar(boss.GetTransform().Parent()->GetGameObject(), roarReach);
  boss.m_TitleGroup = AddBossTitle(group, title);
  boss.m_WhiteScreen = AddWhiteScreen(group);
}

}  // namespace Vorlaine::Content
