/*
 * Makes the templates for the passive skills and for the blasts, shuriken ring and life pick-up
 * that go with them. A table pairs each skill kind with a function that makes its template;
 * SkillTemplate looks a kind up there, and AttachSkillTemplates does so for a whole list of skill
 * data. The templates hold build functions that run at spawn, so palette colours are read then and
 * not when the skills are loaded. Skills with a blast or a blade ring receive that as a nested
 * template in one of their fields.
 */
#include "game/content/SkillTemplates.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/content/Effects.h"
#include "game/content/ProjectileTemplates.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/skills/LifePoint.h"
#include "game/shooter/skills/ShurikenCreator.h"
#include "game/shooter/skills/SkillAssets.h"
#include "game/shooter/skills/SkillExplosion.h"
#include "game/shooter/skills/Skill_BountyHunter.h"
#include "game/shooter/skills/Skill_BulletsAfterDash.h"
#include "game/shooter/skills/Skill_DamageAfterDash.h"
#include "game/shooter/skills/Skill_DashExplosion.h"
#include "game/shooter/skills/Skill_DoubleDamageOnOverheat.h"
#include "game/shooter/skills/Skill_FreeDash.h"
#include "game/shooter/skills/Skill_GuardianAngel.h"
#include "game/shooter/skills/Skill_ImmortalDelay.h"
#include "game/shooter/skills/Skill_IncreaseShootRate.h"
#include "game/shooter/skills/Skill_Kamikaze.h"
#include "game/shooter/skills/Skill_LifeDrop.h"
#include "game/shooter/skills/Skill_Placeholder.h"
#include "game/shooter/skills/Skill_Shuriken.h"

namespace Vorlaine::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;
using namespace Shooter::Skills;

// Helpers of this file (named, not anonymous: the game builds in unity batches).
namespace SkillParts {

// Blasts draw over the enemies (8) and the ship (10), so the ring reads on a crowd.
constexpr int BLAST_ORDER = 12;
// Above the enemies (8) and below the ship (10). The pick-up's glow goes one lower, level with the
// enemies.
constexpr int PICK_UP_ORDER = 9;
// Seconds the ring takes to open and fade. The flash's times are fractions of it, so the two stay
// in step when it changes.
constexpr float BLAST_TIME = 0.35f;

GameObject& AddChild(GameObject& parent, const char* name) { return parent.GetScene().CreateObject(name, &parent.GetTransform()); }

// White stands in while there is no palette. Call this from inside a build function: called
// earlier, it would fix the colour before the palette is chosen.
Color ThirdColor() { return Shooter::DAManager::Instance ? Shooter::DAManager::Instance->ThirdColor : Color::white; }
Color FirstColor() { return Shooter::DAManager::Instance ? Shooter::DAManager::Instance->FirstColor : Color::white; }

// The blend is additive, so the alpha of `color` sets how much light the glow adds. The renderer
// is returned so that the caller can fade it.
Engine::SpriteRenderer& AddGlow(GameObject& o, float diameter, const Color& color, int order) {
  Sprite glow = Sprite::Circle(diameter);
  glow.softness = 1;
  auto& r = o.AddComponent<Engine::SpriteRenderer>();
  r.SetSprite(glow);
  r.SetBlend(Engine::BlendMode::Additive);
  r.SetColor(color);
  r.SetSortingOrder(order);
  return r;
}

// For skills that need no fields set. `kind` is copied into the template's name, so the view need
// not outlive the call.
template <class S>
Engine::ObjectTemplate Plain(std::string_view kind) {
  return Engine::ObjectTemplate(std::string(kind), [](GameObject& root) { root.AddComponent<S>(); });
}

// For skills with an m_Explosion field. The build function keeps the `blast` pointer itself, so it
// must outlive the template, as a string literal does. The blast is made at radius 1 for the skill
// to scale.
template <class S>
Engine::ObjectTemplate WithExplosion(std::string_view kind, const char* blast) {
  return Engine::ObjectTemplate(std::string(kind), [blast](GameObject& root) {
    root.AddComponent<S>().m_Explosion = SkillBlastTemplate(blast, 1);
  });
}

Engine::ObjectTemplate Shuriken(std::string_view kind) {
  return Engine::ObjectTemplate(std::string(kind), [](GameObject& root) {
    root.AddComponent<Skill_Shuriken>().m_ShurikenCreator = ShurikenCreatorTemplate();
  });
}

// `make` is a plain function pointer, so a lambda in the table may not capture anything; what it
// needs has to come from the kind or be written into it.
struct KindEntry {
  std::string_view kind;
  Engine::ObjectTemplate (*make)(std::string_view);
};

// To add a skill, add its entry and raise the size by one. Too small a size fails to compile, but
// too large a one leaves spare entries whose `make` is null. The kinds must match the data's
// spelling exactly.
constexpr std::array<KindEntry, 13> KINDS = {{
    {"Skill_IncreaseShootRate", &Plain<Skill_IncreaseShootRate>},
    {"Skill_ImmortalDelay", &Plain<Skill_ImmortalDelay>},
    {"Skill_FreeDash", &Plain<Skill_FreeDash>},
    {"Skill_GuardianAngel", &Plain<Skill_GuardianAngel>},
    {"Skill_LifeDrop", &Plain<Skill_LifeDrop>},
    {"Skill_BountyHunter", &Plain<Skill_BountyHunter>},
    {"Skill_BulletsAfterDash", &Plain<Skill_BulletsAfterDash>},
    {"Skill_DamageAfterDash", &Plain<Skill_DamageAfterDash>},
    {"Skill_DashExplosion", [](std::string_view k) { return WithExplosion<Skill_DashExplosion>(k, "DashExplosion"); }},
    {"Skill_Kamikaze", [](std::string_view k) { return WithExplosion<Skill_Kamikaze>(k, "KamikazeExplosion"); }},
    {"Skill_DoubleDamageOnOverheat", &Plain<Skill_DoubleDamageOnOverheat>},
    {"Skill_Shuriken", &Shuriken},
    {"Skill_Placeholder", &Plain<Skill_Placeholder>},
}};

}  // namespace SkillParts


// Compares the names one by one, case included, and hands the match to its maker, which also uses
// the kind as the template's name.
Engine::ObjectTemplate SkillTemplate(std::string_view kind) {
  for (const SkillParts::KindEntry& entry : SkillParts::KINDS)
    if (entry.kind == kind) return entry.make(kind);
  // An empty template tests as false, which is how AttachSkillTemplates notices an unknown kind.
  return {};
}

// Works on the list in place and stops at the first unknown kind. After a throw the skills before
// it already have their templates and those after it are untouched, so the list should not be
// used.
void AttachSkillTemplates(std::vector<BaseSkillData>& skills, std::string_view source) {
  for (BaseSkillData& skill : skills) {
    skill.Skill = SkillTemplate(skill.SkillKind);
    if (!skill.Skill)
      throw SkillAssetError(std::string(source), fmt::format("skill {}", skill.SkillID),
                            fmt::format("SkillKind \"{}\" is no skill", skill.SkillKind));
  }
}

// `radius` is captured by value and sets the size of ring and flash and the speed of the sparks;
// the times stay the same at any radius.
Engine::ObjectTemplate SkillBlastTemplate(const char* name, float radius) {
  return Engine::ObjectTemplate(name, [radius](GameObject& root) {
    const Color tint = SkillParts::ThirdColor();
    // The ring sweeps out to the blast's edge; a flash fills it as it goes.
    GameObject& ringObject = SkillParts::AddChild(root, "Ring");
    auto& ring = ringObject.AddComponent<Engine::SpriteRenderer>();
    ring.SetSprite(Sprite::Ring(2 * radius, 0.86f));
    ring.SetBlend(Engine::BlendMode::Additive);
    ring.SetColor(tint);
    ring.SetSortingOrder(SkillParts::BLAST_ORDER);
    // The sprite is made at its final size and starts at a fifth of it, so at radius 1 the ring
    // opens from 0.4 to 2 units across and ends on the blast's edge.
    ringObject.GetTransform().SetLocalScale(glm::vec3(0.2f));
    Engine::DOScale(ringObject.GetTransform(), 1.0f, SkillParts::BLAST_TIME).SetEase(Engine::Ease::OutQuad);
    // The opposite easings keep the ring bright while it moves: halfway through it has reached
    // scale 0.8 but lost just a quarter of its alpha.
    Engine::DOFade(ring, 0.0f, SkillParts::BLAST_TIME).SetEase(Engine::Ease::InQuad);

    GameObject& flashObject = SkillParts::AddChild(root, "Flash");
    // One order below the ring, so the ring stays clear on top of it.
    auto& flash = SkillParts::AddGlow(flashObject, 2 * radius, tint.WithAlpha(0.55f), SkillParts::BLAST_ORDER - 1);
    flashObject.GetTransform().SetLocalScale(glm::vec3(0.5f));
    // Full size after 0.21 s and faded out after 0.28 s, both before the ring is done.
    Engine::DOScale(flashObject.GetTransform(), 1.0f, SkillParts::BLAST_TIME * 0.6f).SetEase(Engine::Ease::OutQuad);
    Engine::DOFade(flash, 0.0f, SkillParts::BLAST_TIME * 0.8f);

    auto& colors = root.AddComponent<SkillExplosion>();
    GameObject& sparksObject = SkillParts::AddChild(root, "Sparks");
    // Speed grows with the radius while lifetime does not, so the spray keeps its proportion to
    // the ring: at radius 2 the sparks start at 6 to 18 units a second.
    auto& sparks = AddBurst(sparksObject, {.count = 36, .speed = {3 * radius, 9 * radius}, .lifetime = {0.25f, 0.5f},
                                           .size = {0.1f, 0.22f}, .drag = 3});
    sparks.SetSortingOrder(SkillParts::BLAST_ORDER);
    colors.m_PS.push_back(sparks);
    // Leaves time for the ring (0.35 s) and the longest spark (0.5 s) to end.
    root.GetScene().Destroy(root, 0.9f);
  });
}

Engine::ObjectTemplate ShurikenCreatorTemplate() {
  return Engine::ObjectTemplate("ShurikenCreator", [](GameObject& root) {
    // Each blade leaves a short streak as it circles, so the ring reads as one weapon.
    root.AddComponent<ShurikenCreator>().m_ShurikenPrefab = Engine::ObjectTemplate("Shuriken", [](GameObject& blade) {
      // Builds the bullet's parts onto this same blade object instead of spawning a second one;
      // the streak is then added as its child.
      ShurikenBulletTemplate().Build(blade);
      auto& streak = AddTrail(SkillParts::AddChild(blade, "Streak"), {.rate = 50, .speed = {0, 0.1f}, .lifetime = {0.15f, 0.25f},
                                                                       .size = {0.2f, 0.3f}, .color = SkillParts::FirstColor()});
      streak.Main().playOnAwake = true;
    });
  });
}

Engine::ObjectTemplate LifePickUpTemplate() {
  return Engine::ObjectTemplate("LifePoint", [](GameObject& root) {
    auto& life = root.AddComponent<LifePoint>();
    auto& frame = root.AddComponent<Engine::SpriteRenderer>();
    frame.SetSprite(Sprite::Circle(0.8f).Outlined(0.08f));
    frame.SetSortingOrder(SkillParts::PICK_UP_ORDER);
    // The behaviour gets the ring's renderer alone; the cross and the glow are not reachable
    // through this field.
    life.m_SpriteRenderer = frame;
    // A white cross inside the ring: a life.
    for (float angle : {0.0f, 90.0f}) {
      GameObject& bar = SkillParts::AddChild(root, "Cross");
      // The same capsule laid flat and then upright makes the cross.
      bar.GetTransform().SetLocalEulerAngles({0, 0, angle});
      auto& sprite = bar.AddComponent<Engine::SpriteRenderer>();
      sprite.SetSprite(Sprite::Capsule({0.44f, 0.14f}));
      sprite.SetSortingOrder(SkillParts::PICK_UP_ORDER);
    }
    // The glow beats like a heart while the pick-up waits.
    GameObject& pulse = SkillParts::AddChild(root, "Pulse");
    SkillParts::AddGlow(pulse, 1.6f, SkillParts::FirstColor().WithAlpha(0.45f), SkillParts::PICK_UP_ORDER - 1);
    pulse.GetTransform().SetLocalScale(glm::vec3(0.7f));
    // Endless, there and back: each beat takes 0.9 s and takes the glow from 1.12 to 1.84 units
    // across (1.6 times the scale).
    Engine::DOScale(pulse.GetTransform(), 1.15f, 0.45f).SetEase(Engine::Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo);
  });
}

}  // namespace Vorlaine::Content
