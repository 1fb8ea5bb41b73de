/*
 * Builds the player's ship as an object template: on each spawn one function adds the behaviours
 * to the root, makes the child objects that carry sprites, particles and muzzles, and stores
 * references to them in the behaviours' fields. The hit, feather and death effects are templates
 * of their own, so their objects do not exist until something spawns them. Each effect destroys
 * its own root after a fixed time, which has to outlast its slowest particles and tweens.
 */
#include "game/content/ShipTemplate.h"

#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/content/Effects.h"
#include "game/content/Layers.h"
#include "game/content/ProjectileTemplates.h"
#include "game/shooter/fx/PlayerDeathColorSwitcher.h"
#include "game/shooter/fx/PlayerHitColorSwitcher.h"
#include "game/shooter/player/DashBehaviour.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/PlayerController.h"
#include "game/shooter/player/ShootBehaviour.h"

namespace Vorlaine::Content {
namespace {

using Engine::GameObject;
using Engine::Sprite;

constexpr float HIT_RADIUS = 0.32f;
// Gap between the ship's centre and the near edge of the reticle, applied through the reticle's
// pivot and not through its position.
constexpr float VISOR_DISTANCE = 1.6f;

// The parent is given at creation, so `localPosition` is an offset in the parent's space and the
// child moves and turns with it.
GameObject& Child(GameObject& parent, const char* name, glm::vec3 localPosition = glm::vec3(0)) {
  GameObject& o = parent.GetScene().CreateObject(name, &parent.GetTransform());
  o.GetTransform().SetLocalPosition(localPosition);
  return o;
}

// Where the ship was hit: a shockwave out to the repulsion radius and a spray of sparks,
// both in the palette's repulsion gradients.
Engine::ObjectTemplate RepulsionEffect() {
  return Engine::ObjectTemplate("Repulsion", [](GameObject& root) {
    auto& colors = root.AddComponent<Shooter::PlayerHitColorSwitcher>();
    colors.m_PS_Hit_1 = AddShockwave(Child(root, "Shockwave"), 6, 0.35f);
    colors.m_PS_Hit_2 = AddBurst(Child(root, "Sparks"), {.count = 30, .speed = {4, 9}, .lifetime = {0.2f, 0.45f}});
    // The longest spark lives 0.45 s, so 0.6 s lets the spray finish. Raise this together with the
    // lifetimes, or the effect is cut off.
    root.GetScene().Destroy(root, 0.6f);
  });
}

Engine::ObjectTemplate FeatherEffect() {
  return Engine::ObjectTemplate("Feather", [](GameObject& root) {
    Sprite feather = Sprite::Capsule({0.35f, 0.1f});
    AddBurst(root, {.count = 16, .speed = {1, 3}, .lifetime = {0.6f, 1.0f}, .size = {0.6f, 1.0f},
                    .color = Engine::Color(1, 0.95f, 0.75f), .drag = 2, .sprite = feather});
    root.GetScene().Destroy(root, 1.2f);
  });
}

// The ship blowing up: debris and a wide shockwave in the palette's death gradients, a white
// flash, and four sprays of sparks drawn between the palette's first and second colours.
Engine::ObjectTemplate DeathEffect() {
  return Engine::ObjectTemplate("ShipDeath", [](GameObject& root) {
    // The systems below are given no colour here; each is handed to the switcher through its own
    // field. The flash is not, and stays white.
    auto& colors = root.AddComponent<Shooter::PlayerDeathColorSwitcher>();
    colors.m_PS_Hit_1 = AddBurst(Child(root, "Debris"), {.count = 80, .speed = {3, 14}, .lifetime = {0.4f, 1.1f},
                                                         .size = {0.1f, 0.3f}, .drag = 2});
    colors.m_PS_Hit_2 = AddShockwave(Child(root, "Shockwave"), 10, 0.6f);
    colors.m_PS_Hit_3 = AddBurst(Child(root, "Sparks"), {.count = 40, .speed = {8, 18}, .lifetime = {0.3f, 0.6f},
                                                         .size = {0.05f, 0.1f}});
    colors.m_PS_Hit_4 = AddBurst(Child(root, "Shards"), {.count = 16, .speed = {5, 11}, .lifetime = {0.5f, 0.9f},
                                                         .size = {0.5f, 0.8f}, .drag = 2,
                                                         .sprite = Sprite::Capsule({0.4f, 0.08f})});
    colors.m_PS_Hit_5 = AddBurst(Child(root, "Embers"), {.count = 24, .speed = {1, 4}, .lifetime = {0.8f, 1.4f},
                                                         .size = {0.2f, 0.4f}, .drag = 1});
    colors.m_PS_Hit_6 = AddBurst(Child(root, "Dust"), {.count = 60, .speed = {0.5f, 3}, .lifetime = {0.6f, 1.2f},
                                                       .size = {0.04f, 0.08f}, .drag = 1});

    GameObject& flash = Child(root, "Flash");
    auto& disc = flash.AddComponent<Engine::SpriteRenderer>();
    Sprite glow = Sprite::Circle(1);
    glow.softness = 1;
    disc.SetSprite(glow);
    disc.SetBlend(Engine::BlendMode::Additive);
    flash.GetTransform().SetLocalScale(glm::vec3(1));
    // Eased out, the flash opens fast: from scale 1 it is at 5.5 after 0.2 s and at 7 after 0.4 s,
    // and the fade ends 0.1 s later.
    Engine::DOScale(flash.GetTransform(), 7.0f, 0.4f).SetEase(Engine::Ease::OutQuad);
    Engine::DOFade(disc, 0.0f, 0.5f);
    // Set by the embers, which live up to 1.4 s; the other parts are gone sooner.
    root.GetScene().Destroy(root, 1.5f);
  });
}

}  // namespace

Engine::ObjectTemplate ShipTemplate() {
  return Engine::ObjectTemplate("Player", [](GameObject& root) {
    root.SetTag("Player");
    root.SetLayer(Layers::PLAYER);
    // These references are used further down, after more components and children have been added,
    // so adding a component must not move the earlier ones in memory.
    auto& controller = root.AddComponent<Shooter::PlayerController>();
    auto& shoot = root.AddComponent<Shooter::ShootBehaviour>();
    auto& dash = root.AddComponent<Shooter::DashBehaviour>();
    auto& ship = root.AddComponent<Shooter::PlayerBehaviour>();
    auto& collider = root.AddComponent<Engine::CircleCollider2D>();
    collider.SetRadius(HIT_RADIUS);
    ship.m_Collider = collider;

    // The hull points along +x; its look comes from the ship's configuration.
    GameObject& hull = Child(root, "Hull");
    // Shapes point up; the ship flies along its local +x.
    hull.GetTransform().SetLocalEulerAngles({0, 0, -90});
    auto& hullRenderer = hull.AddComponent<Engine::SpriteRenderer>();
    hullRenderer.SetSortingOrder(10);
    ship.m_SpriteRenderer = hullRenderer;

    // Sits 0.45 behind the centre. The quarter turn takes the trail's up axis to the ship's -x,
    // opposite to the hull.
    GameObject& trail = Child(root, "EngineTrail", {-0.45f, 0, 0});
    trail.GetTransform().SetLocalEulerAngles({0, 0, 90});
    ship.m_PS_Movement = AddTrail(trail, {.rate = 60});

    // Two muzzles, 0.55 ahead of the centre and 0.36 apart, placed evenly about the ship's axis.
    // They hang on the root and not on the visor, so they turn with the ship.
    for (float y : {0.18f, -0.18f}) shoot.m_ShootingTransform.push_back(Child(root, "Muzzle", {0.55f, y, 0}).GetTransform());

    // The visor turns on its own: its up axis is the aim, its reticle sits ahead of the ship.
    GameObject& visor = Child(root, "Visor");
    auto& reticle = visor.AddComponent<Engine::SpriteRenderer>();
    Sprite chevron = Sprite::Triangle({0.35f, 0.25f});
    // The pivot is a fraction of the sprite's size: -1.6 / 0.25 = -6.4 heights, which puts the
    // chevron 1.6 units up from the visor's origin. Turning the visor then swings the chevron
    // around the ship. The 0.25 must match the triangle's height above.
    chevron.pivot = {0.5f, -VISOR_DISTANCE / 0.25f};
    reticle.SetSprite(chevron);
    reticle.SetSortingOrder(11);
    shoot.m_Visor = reticle;
    controller.m_Visor = visor.GetTransform();

    GameObject& dashTrail = Child(root, "DashTrail");
    dashTrail.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // With a rate of 0, particles come from distance travelled alone: a dash over 3 units leaves
    // about 36, and a ship at rest leaves none.
    auto& dashParticles = AddTrail(dashTrail, {.rate = 0, .rateOverDistance = 12, .lifetime = {0.3f, 0.5f}, .size = {0.2f, 0.35f}});
    dashParticles.Main().playOnAwake = true;
    dash.m_PS_Dash = dashParticles;
    GameObject& dashFail = Child(root, "DashFail");
    auto& fail = AddBurst(dashFail, {.count = 10, .speed = {1, 2.5f}, .lifetime = {0.2f, 0.3f}});
    // Keeps the burst from going off as the ship spawns; it waits to be played through
    // m_PSFailDash.
    fail.Main().playOnAwake = false;
    dash.m_PSFailDash = fail;

    // From here on the fields take templates to spawn later, except the two parents, which are
    // empty children of this ship.
    shoot.m_FX_OverHeat = OverheatEffectTemplate();
    dash.m_DashParticlePrefab = DashEffectTemplate();
    ship.m_SkillsParent = Child(root, "Skills").GetTransform();
    ship.m_OverheatParent = Child(root, "Overheat").GetTransform();
    ship.m_Repulsion = RepulsionEffect();
    ship.m_PS_Feather = FeatherEffect();
    ship.m_DeathParticle = DeathEffect();
  });
}

}  // namespace Vorlaine::Content
