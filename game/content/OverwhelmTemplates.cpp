/*
 * Builds the templates of the overwhelm skills and of the copied ship that one of them uses, and
 * links skills to ships by name. AttachOverwhelmSkills passes a ship's skill name to
 * OverwhelmSkillTemplate, which looks it up in SKILLS and calls the matching maker. A maker
 * returns a template, and its lambda adds the components when an object is built from it. Colours
 * and the hull picture are therefore read from the DAManager and PlayerBehaviour instances at that
 * later moment, with fallbacks for when there is none.
 */
#include "game/content/OverwhelmTemplates.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/content/Effects.h"
#include "game/content/SkillTemplates.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/SpaceShipDataLoader.h"
#include "game/shooter/player/overwhelm/CopyCatBehaviour.h"
#include "game/shooter/player/overwhelm/CopyCatGun.h"
#include "game/shooter/player/overwhelm/OverheatSkill_Legacy.h"
#include "game/shooter/player/overwhelm/OverwhelmSkill_BlazeTrail.h"
#include "game/shooter/player/overwhelm/OverwhelmSkill_Copycat.h"
#include "game/shooter/player/overwhelm/OverwhelmSkill_Firework.h"
#include "game/shooter/player/overwhelm/OverwhelmSkill_LightSpeed.h"
#include "game/shooter/player/overwhelm/OverwhelmSkill_SuperNova.h"

namespace Vorlaine::Content {

using Engine::Color;
using Engine::GameObject;
using Engine::Sprite;
using namespace Shooter;

// Helpers of this file (named, not anonymous: the game builds in unity batches).
namespace OverwhelmParts {

constexpr int CLONE_ORDER = 9;
constexpr float CLONE_ALPHA = 0.6f;

GameObject& AddChild(GameObject& parent, const char* name) { return parent.GetScene().CreateObject(name, &parent.GetTransform()); }

// Falls back to white when no palette exists. Call it while an object is being built, so that it
// picks up the palette in use then.
Color Third() { return DAManager::Instance ? DAManager::Instance->ThirdColor : Color::white; }

Engine::ObjectTemplate SuperNova() {
  return Engine::ObjectTemplate("OverwhelmSkill_SuperNova", [](GameObject& root) {
    auto& nova = root.AddComponent<OverwhelmSkill_SuperNova>();
    // The radius is read from the component just added, so the blast is sized from the same value
    // the skill holds.
    nova.m_PS_Explosion = SkillBlastTemplate("SuperNova", nova.m_RepulsionRadius);
  });
}

Engine::ObjectTemplate Copycat() {
  return Engine::ObjectTemplate("OverwhelmSkill_Copycat", [](GameObject& root) {
    root.AddComponent<OverwhelmSkill_Copycat>().m_CopyCatPrefab = CopyCatTemplate();
  });
}

// For skills that need no set-up beyond their component. The type is fixed at compile time, so the
// lambda captures nothing.
template <class S>
Engine::ObjectTemplate Plain(const char* name) {
  return Engine::ObjectTemplate(name, [](GameObject& root) { root.AddComponent<S>(); });
}
Engine::ObjectTemplate LightSpeed() { return Plain<OverwhelmSkill_LightSpeed>("OverwhelmSkill_LightSpeed"); }
Engine::ObjectTemplate Firework() { return Plain<OverwhelmSkill_Firework>("OverwhelmSkill_Firework"); }
Engine::ObjectTemplate BlazeTrail() { return Plain<OverwhelmSkill_BlazeTrail>("OverwhelmSkill_BlazeTrail"); }

// The legacy's skills in the order the run brings them, and how each is announced.
struct LegacyEntry {
  // A pointer to the maker, so listing a skill builds no template until it is called.
  Engine::ObjectTemplate (*skill)();
  Sprite sparks;
};

// Separate from SKILLS: a new skill has to be added here for the legacy to bring it, and to SKILLS
// for a ship to name it.
std::array<LegacyEntry, 5> LegacyEntries() {
  return {{
      {&SuperNova, Engine::ParticleRendererSettings::SoftDot()},
      {&LightSpeed, Sprite::Capsule({0.5f, 0.07f})},
      {&Firework, Sprite::Star(5, 0.45f, 0.4f)},
      {&BlazeTrail, Sprite::Star(7, 0.45f, 0.35f)},
      {&Copycat, Sprite::Triangle({0.3f, 0.35f})},
  }};
}

Engine::ObjectTemplate Legacy() {
  return Engine::ObjectTemplate("OverheatSkill_Legacy", [](GameObject& root) {
    auto& legacy = root.AddComponent<OverheatSkill_Legacy>();
    legacy.m_Parent = AddChild(root, "Parent").GetTransform();
    for (const LegacyEntry& entry : LegacyEntries()) {
      // This list and m_ParticleSystem grow together, one entry each per turn, so index i means
      // the same skill in both. Keep both pushes in the loop.
      legacy.m_OverHeatSkills.push_back(entry.skill());
      auto& burst = AddBurst(AddChild(root, "Announcement"), {.count = 40, .speed = {2, 7}, .lifetime = {0.5f, 1.0f},
                                                              .size = {0.3f, 0.5f}, .color = Third(), .drag = 2,
                                                              .sprite = entry.sparks});
      // Without this the five announcements would go off together as soon as the legacy is
      // created.
      burst.Main().playOnAwake = false;
      burst.SetSortingOrder(12);
      legacy.m_ParticleSystem.push_back(burst);
    }
  });
}

struct NamedSkill {
  std::string_view name;
  Engine::ObjectTemplate (*make)();
};

// The keys are compared with the ship data's OverheatSkillName letter for letter. Note that the
// legacy's begins with "OverheatSkill_", unlike the others.
constexpr std::array<NamedSkill, 6> SKILLS = {{
    {"OverwhelmSkill_SuperNova", &SuperNova},
    {"OverwhelmSkill_LightSpeed", &LightSpeed},
    {"OverwhelmSkill_Firework", &Firework},
    {"OverwhelmSkill_BlazeTrail", &BlazeTrail},
    {"OverwhelmSkill_Copycat", &Copycat},
    {"OverheatSkill_Legacy", &Legacy},
}};

}  // namespace OverwhelmParts


Engine::ObjectTemplate OverwhelmSkillTemplate(std::string_view name) {
  for (const OverwhelmParts::NamedSkill& skill : OverwhelmParts::SKILLS)
    if (skill.name == name) return skill.make();
  // An unknown name gives an empty template, which tests false; AttachOverwhelmSkills relies on
  // that.
  return {};
}

// Fills the ships in place and throws at the first unknown name, an empty one included. Ships
// before it in the list have their skill by then, those after it do not.
void AttachOverwhelmSkills(std::vector<SpaceShipData>& ships) {
  for (SpaceShipData& ship : ships) {
    ship.OverheatSkill = OverwhelmSkillTemplate(ship.OverheatSkillName);
    if (!ship.OverheatSkill)
      throw SpaceShipDataError(fmt::format("ship {}", ship.Index), "OverheatSkillName",
                               fmt::format("\"{}\" is no overwhelm skill", ship.OverheatSkillName));
  }
}

Engine::ObjectTemplate CopyCatTemplate() {
  return Engine::ObjectTemplate("CopyCat", [](GameObject& root) {
    auto& copy = root.AddComponent<CopyCatBehaviour>();
    root.AddComponent<CopyCatGun>();
    copy.m_SkillParent = OverwhelmParts::AddChild(root, "Skills").GetTransform();

    const DAManager* palette = DAManager::Instance;
    const Color first = palette ? palette->FirstColor : Color::white;
    // The flown ship's hull, see-through: a copy, not a second ship to protect.
    GameObject& hull = OverwhelmParts::AddChild(root, "Hull");
    // Turns a picture drawn pointing up so that it points along the root's +x.
    hull.GetTransform().SetLocalEulerAngles({0, 0, -90});
    auto& sprite = hull.AddComponent<Engine::SpriteRenderer>();
    const PlayerBehaviour* ship = PlayerBehaviour::Instance;
    // Uses the flown ship's picture if there is a player with data, or else a plain triangle, so
    // the copy is visible either way.
    sprite.SetSprite(ship && ship->Data ? ship->Data->Visual : Sprite::Triangle({0.9f, 1.1f}));
    sprite.SetColor(first.WithAlpha(OverwhelmParts::CLONE_ALPHA));
    sprite.SetSortingOrder(OverwhelmParts::CLONE_ORDER);
    Sprite glow = Sprite::Circle(1.6f);
    glow.softness = 1;
    auto& halo = OverwhelmParts::AddChild(root, "Glow").AddComponent<Engine::SpriteRenderer>();
    halo.SetSprite(glow);
    halo.SetBlend(Engine::BlendMode::Additive);
    halo.SetColor(OverwhelmParts::Third().WithAlpha(0.35f));
    halo.SetSortingOrder(OverwhelmParts::CLONE_ORDER - 1);

    auto& arrival = AddBurst(OverwhelmParts::AddChild(root, "Arrival"), {.count = 24, .speed = {2, 6}, .lifetime = {0.2f, 0.45f},
                                                         .color = OverwhelmParts::Third()});
    arrival.SetSortingOrder(OverwhelmParts::CLONE_ORDER);
    // Set to zero last, before the tween, so the copy and its children grow from nothing in 0.25
    // s. OutBack overshoots full size a little before settling at 1.
    root.GetTransform().SetLocalScale(glm::vec3(0));
    Engine::DOScale(root.GetTransform(), 1.0f, 0.25f).SetEase(Engine::Ease::OutBack);
  });
}

}  // namespace Vorlaine::Content
