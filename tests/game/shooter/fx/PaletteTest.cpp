/*
 * Checks how a chosen ship's colours travel to what is drawn. DAManager copies them out of
 * SpaceShipData and raises its events; the switcher components then copy from the palette into
 * particle systems, texts and the camera background. The switchers differ in when they read it:
 * some when their object is enabled, others when the game state changes. The Palette tests compare
 * the manager with the ship, and the Switchers tests compare the components with the manager, so
 * together they cover the whole path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/shooter/fx/ApparitionColorChanger.h"
#include "game/shooter/fx/BackgroundParticleColorsSwitcher.h"
#include "game/shooter/fx/BulletParticleColorChanger.h"
#include "game/shooter/fx/ChangeBackgroundColor.h"
#include "game/shooter/fx/DashParticleColorChanger.h"
#include "game/shooter/fx/DeathEnemyColorSwitcher.h"
#include "game/shooter/fx/HitColorSwitcher.h"
#include "game/shooter/fx/PlayerDeathColorSwitcher.h"
#include "game/shooter/fx/PlayerHitColorSwitcher.h"
#include "game/shooter/fx/TextBossColorSwitcher.h"
#include "tests/game/shooter/fx/FxScene.h"

using namespace Vorlaine::Shooter;
using Engine::Color;
using Engine::ParticleSystem;

namespace {

class Palette : public FxScene {};

TEST_F(Palette, StartsWithTheDefaults) {
  EXPECT_EQ(DAManager::Instance, palette);
  EXPECT_FALSE(palette->NegativeColor);
  // White is also the mark of an untouched colour in later tests, such as the life colour after a
  // normal ship.
  for (const Color& c : {palette->FirstColor, palette->SecondColor, palette->ThirdColor, palette->NegativeLifeColor,
                         palette->LifeUsedColor})
    EXPECT_EQ(c, Color::white);
  EXPECT_EQ(palette->FloorColor, Color::black);
}

TEST_F(Palette, NormalShipCopiesItsPaletteAndRaisesOnlyColorChanged) {
  // The handlers append to one list, so a single comparison checks which events came, how often
  // and in what order.
  std::vector<std::string> events;
  palette->OnNegativeColor.Subscribe([&] { events.push_back("negative"); });
  palette->OnColorChanged.Subscribe([&] { events.push_back("changed"); });
  const SpaceShipData ship = Ship(false);
  palette->ChangeDA(ship);

  EXPECT_EQ(events, std::vector<std::string>{"changed"});
  EXPECT_FALSE(palette->NegativeColor);
  EXPECT_EQ(palette->FirstColor, ship.First_Color);
  EXPECT_EQ(palette->SecondColor, ship.Second_Color);
  EXPECT_EQ(palette->ThirdColor, ship.Third_Color);
  EXPECT_EQ(palette->LifeUsedColor, ship.LifeUsedColor);
  // The negative life colour is copied for negative ships only, so here it still has its default.
  EXPECT_EQ(palette->NegativeLifeColor, Color::white);
  EXPECT_EQ(palette->FloorColor, ship.FloorColor);
  // Pairs each palette gradient with its source, since some names differ between the two classes.
  // OverheatGradient must come from the normal field here; the negative variant has a test of its
  // own.
  const std::pair<const Engine::Gradient*, const Engine::Gradient*> copied[] = {
      {&palette->DashGradient, &ship.DashGradient},
      {&palette->BulletGradient, &ship.BulletGradient},
      {&palette->Apparition_Gradient_1, &ship.GradientApparition_1},
      {&palette->Apparition_Gradient_2, &ship.GradientApparition_2},
      {&palette->Apparition_Gradient_3, &ship.GradientApparition_3},
      {&palette->Apparition_Gradient_4, &ship.GradientApparition_4},
      {&palette->Apparition_Gradient_5, &ship.GradientApparition_5},
      {&palette->GradientHit, &ship.GradientHit},
      {&palette->EnemyDestroyGradient_1, &ship.EnemyDestroyGradient_1},
      {&palette->EnemyDestroyGradient_2, &ship.EnemyDestroyGradient_2},
      {&palette->OverheatGradient, &ship.OverheatGradient},
      {&palette->RepulsionGradient_1, &ship.RepulsionGradient_1},
      {&palette->RepulsionGradient_2, &ship.RepulsionGradient_2},
      {&palette->DeathGradient_1, &ship.DeathGradient_1},
      {&palette->DeathGradient_2, &ship.DeathGradient_2},
      {&palette->LaserStartGradient, &ship.LaserStartGradient},
      {&palette->LaserGradient_1, &ship.LaserGradient_1},
      {&palette->LaserGradient_2, &ship.LaserGradient_2},
  };
  // Gradients are compared by their colour at the midpoint. That is enough because each is solid
  // with its own shade: for seed 0, DashGradient is Shade(7), or (0.35, 0.5, 0.65), and
  // BulletGradient is Shade(8), or (0.4, 0.5, 0.6). A mixed-up pair therefore fails, and the index
  // names it.
  for (size_t i = 0; i < std::size(copied); ++i) EXPECT_EQ(Of(*copied[i].first), Of(*copied[i].second)) << "gradient " << i;
}

TEST_F(Palette, NegativeShipRaisesNegativeBeforeChangedWithItsVariantsInPlace) {
  const SpaceShipData ship = Ship(true);
  std::vector<std::string> events;
  palette->OnNegativeColor.Subscribe([&] {
    // Listeners of the negative event already see the whole negative palette.
    EXPECT_TRUE(palette->NegativeColor);
    EXPECT_EQ(palette->LifeUsedColor, ship.LifeUsedColor_Negative);
    events.push_back("negative");
  });
  palette->OnColorChanged.Subscribe([&] { events.push_back("changed"); });
  palette->ChangeDA(ship);

  // This also shows that the negative handler ran; its own expectations would go unnoticed if it
  // were never called. The outer parentheses keep the comma in the braces from splitting the
  // macro's arguments.
  EXPECT_EQ(events, (std::vector<std::string>{"negative", "changed"}));
  EXPECT_TRUE(palette->NegativeColor);
  EXPECT_EQ(palette->NegativeLifeColor, ship.LifeColor_Negative);
  EXPECT_EQ(palette->LifeUsedColor, ship.LifeUsedColor_Negative);
  EXPECT_EQ(Of(palette->OverheatGradient), Of(ship.OverheatGradient_Negative));
}

TEST_F(Palette, NormalShipAfterANegativeOneKeepsTheNegativeLifeColour) {
  const SpaceShipData negative = Ship(true, 0);
  // Seed 10 starts at Shade(30), past the last shade of seed 0, Shade(25), so the two ships share
  // no colour. The negative life colours, for example, are Shade(4) and Shade(34).
  const SpaceShipData normal = Ship(false, 10);
  palette->ChangeDA(negative);
  int negatives = 0, changes = 0;
  // Subscribed after the first ship was applied, so the counters see the second change alone.
  palette->OnNegativeColor.Subscribe([&] { ++negatives; });
  palette->OnColorChanged.Subscribe([&] { ++changes; });
  palette->ChangeDA(normal);

  EXPECT_EQ(negatives, 0);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(palette->NegativeColor);
  // A normal ship leaves this field as it was, so it holds the earlier ship's value and not white.
  // Code that reads it has to check NegativeColor first.
  EXPECT_EQ(palette->NegativeLifeColor, negative.LifeColor_Negative);
  EXPECT_EQ(palette->LifeUsedColor, normal.LifeUsedColor);
  EXPECT_EQ(Of(palette->OverheatGradient), Of(normal.OverheatGradient));
}

// --- Particle switchers -----------------------------------------------------------------

class Switchers : public FxScene {
 protected:
  // An effect object holding `count` particle systems and, once they exist, the switcher.
  struct Effect {
    // The parent of the systems. Activating it is what enables the switcher that a test adds to
    // it.
    Engine::GameObject* object;
    std::vector<ParticleSystem*> systems;
  };
  // The object stays inactive while the caller adds and wires the switcher, so the fields are
  // filled in before SetActive(true) enables it for the first time. The particle systems are
  // children of the object.
  Effect MakeEffect(int count) {
    Effect e{&scene.CreateObject("Effect"), {}};
    e.object->SetActive(false);  // built like a pooled effect: inactive until taken
    for (int i = 0; i < count; ++i)
      e.systems.push_back(&scene.CreateObject("PS", &e.object->GetTransform()).AddComponent<ParticleSystem>());
    return e;
  }
  // The cast is there because the module accessor needs a non-const system; nothing is written
  // through it.
  static Color Lifetime(const ParticleSystem* ps) { return Of(const_cast<ParticleSystem*>(ps)->ColorOverLifetime().color); }
  static const Engine::ColorRange& Start(ParticleSystem* ps) { return ps->Main().startColor; }
};

// One row of the table below. The `systems` count sets how many particle systems are made, so it
// must cover each index that `wire` uses and match the length of the list that `expected` returns.
struct GradientSwitcherCase {
  const char* name;
  int systems;
  // Adds the switcher wired to the systems and gives the palette gradient each one must get.
  void (*wire)(Engine::GameObject&, const std::vector<ParticleSystem*>&);
  // Returns pointers into the live palette, so they show whatever ship is current when they are
  // evaluated.
  std::vector<const Engine::Gradient*> (*expected)(const DAManager&);
};

template <class T>
T& Add(Engine::GameObject& o) {
  return o.AddComponent<T>();
}

// The bullet and dash switchers take a list and give each system the same gradient; the others
// have one field per system, each with its own gradient. Lambdas without captures are needed, as
// the rows store plain function pointers.
const GradientSwitcherCase kGradientSwitchers[] = {
    {"ApparitionColorChanger", 5,
     [](Engine::GameObject& o, const std::vector<ParticleSystem*>& ps) {
       auto& s = Add<ApparitionColorChanger>(o);
       s.m_PS_1 = ps[0], s.m_PS_2 = ps[1], s.m_PS_3 = ps[2], s.m_PS_4 = ps[3], s.m_PS_5 = ps[4];
     },
     [](const DAManager& p) {
       return std::vector<const Engine::Gradient*>{&p.Apparition_Gradient_1, &p.Apparition_Gradient_2,
                                                   &p.Apparition_Gradient_3, &p.Apparition_Gradient_4,
                                                   &p.Apparition_Gradient_5};
     }},
    {"BulletParticleColorChanger", 3,
     [](Engine::GameObject& o, const std::vector<ParticleSystem*>& ps) {
       // Its list has the same field name as the dash switcher's, but it is filled from
       // BulletGradient.
       auto& s = Add<BulletParticleColorChanger>(o);
       for (auto* p : ps) s.m_PSDash.emplace_back(p);
     },
     [](const DAManager& p) { return std::vector<const Engine::Gradient*>(3, &p.BulletGradient); }},
    {"DashParticleColorChanger", 2,
     [](Engine::GameObject& o, const std::vector<ParticleSystem*>& ps) {
       auto& s = Add<DashParticleColorChanger>(o);
       for (auto* p : ps) s.m_PSDash.emplace_back(p);
     },
     [](const DAManager& p) { return std::vector<const Engine::Gradient*>(2, &p.DashGradient); }},
    {"DeathEnemyColorSwitcher", 2,
     [](Engine::GameObject& o, const std::vector<ParticleSystem*>& ps) {
       auto& s = Add<DeathEnemyColorSwitcher>(o);
       s.m_PS_Death_1 = ps[0], s.m_PS_Death_2 = ps[1];
     },
     [](const DAManager& p) {
       return std::vector<const Engine::Gradient*>{&p.EnemyDestroyGradient_1, &p.EnemyDestroyGradient_2};
     }},
    {"HitColorSwitcher", 1,
     [](Engine::GameObject& o, const std::vector<ParticleSystem*>& ps) { Add<HitColorSwitcher>(o).m_PS_Hit = ps[0]; },
     [](const DAManager& p) { return std::vector<const Engine::Gradient*>{&p.GradientHit}; }},
    {"PlayerHitColorSwitcher", 2,
     [](Engine::GameObject& o, const std::vector<ParticleSystem*>& ps) {
       auto& s = Add<PlayerHitColorSwitcher>(o);
       s.m_PS_Hit_1 = ps[0], s.m_PS_Hit_2 = ps[1];
     },
     [](const DAManager& p) {
       // The player's hit effect uses the repulsion gradients; GradientHit belongs to
       // HitColorSwitcher.
       return std::vector<const Engine::Gradient*>{&p.RepulsionGradient_1, &p.RepulsionGradient_2};
     }},
};

TEST_F(Switchers, EachAppliesItsPaletteGradientsEveryTimeItIsEnabled) {
  for (const auto& c : kGradientSwitchers) {
    SCOPED_TRACE(c.name);
    Effect e = MakeEffect(c.systems);
    c.wire(*e.object, e.systems);

    // The palette is set while the effect is still inactive, as the switcher reads it at the
    // moment it is enabled.
    palette->ChangeDA(Ship(false, 1));
    e.object->SetActive(true);
    auto expected = c.expected(*palette);
    for (int i = 0; i < c.systems; ++i) EXPECT_EQ(Lifetime(e.systems[i]), Of(*expected[i])) << "system " << i;

    // Back to the pool, a new ship chosen, taken again: the new palette shows.
    e.object->SetActive(false);
    // Seeds 1 and 2 lie three shades apart, so an old colour is easy to tell from a new one: the
    // bullet gradient goes from Shade(11) to Shade(14), that is from (0.55, 0.5, 0.45) to (0.7,
    // 0.5, 0.3).
    const Color stale = Lifetime(e.systems[0]);
    palette->ChangeDA(Ship(false, 2));
    EXPECT_EQ(Lifetime(e.systems[0]), stale);  // read when enabled, not continuously
    e.object->SetActive(true);
    expected = c.expected(*palette);
    for (int i = 0; i < c.systems; ++i) EXPECT_EQ(Lifetime(e.systems[i]), Of(*expected[i])) << "system " << i;
  }
}

TEST_F(Switchers, EffectsEnabledBeforeThePaletteExistsKeepTheirColours) {
  scene.Destroy(palette->GetGameObject());
  StepFrames(1);
  // The frame before this lets the destruction take effect. The check is an assertion because the
  // rest means nothing while a palette still exists.
  ASSERT_EQ(DAManager::Instance, nullptr);
  for (const auto& c : kGradientSwitchers) {
    SCOPED_TRACE(c.name);
    Effect e = MakeEffect(c.systems);
    c.wire(*e.object, e.systems);
    const Color before = Lifetime(e.systems[0]);
    e.object->SetActive(true);
    EXPECT_EQ(Lifetime(e.systems[0]), before);
  }
  // The player death switcher is not in the table, since it sets start colours as well as
  // gradients. One spark system is enough here: its random flag would be set if the switcher had
  // touched it.
  Effect death = MakeEffect(6);
  auto& s = death.object->AddComponent<PlayerDeathColorSwitcher>();
  s.m_PS_Hit_3 = death.systems[2];
  death.object->SetActive(true);
  EXPECT_FALSE(Start(death.systems[2]).randomBetweenTwoColors);
}

TEST_F(Switchers, PlayerDeathSparksStartBetweenTheFirstAndSecondColours) {
  palette->ChangeDA(Ship(false, 3));
  Effect e = MakeEffect(6);
  auto& s = e.object->AddComponent<PlayerDeathColorSwitcher>();
  // The first two systems take the death gradients; the other four take a random start colour
  // between two palette colours. With seed 3 that range runs from Shade(9), (0.45, 0.5, 0.55), to
  // Shade(10), (0.5, 0.5, 0.5).
  s.m_PS_Hit_1 = e.systems[0], s.m_PS_Hit_2 = e.systems[1], s.m_PS_Hit_3 = e.systems[2];
  s.m_PS_Hit_4 = e.systems[3], s.m_PS_Hit_5 = e.systems[4], s.m_PS_Hit_6 = e.systems[5];
  e.object->SetActive(true);
  EXPECT_EQ(Lifetime(e.systems[0]), Of(palette->DeathGradient_1));
  EXPECT_EQ(Lifetime(e.systems[1]), Of(palette->DeathGradient_2));
  for (int i = 2; i < 6; ++i) {
    const Engine::ColorRange& start = Start(e.systems[i]);
    EXPECT_TRUE(start.randomBetweenTwoColors);
    EXPECT_EQ(start.min, palette->FirstColor);
    EXPECT_EQ(start.max, palette->SecondColor);
  }
}

TEST_F(Switchers, BackgroundParticlesTakeFirstAndSecondColoursOnEveryChangeToIngame) {
  Effect e = MakeEffect(2);
  e.object->SetActive(true);
  auto& s = e.object->AddComponent<BackgroundParticleColorsSwitcher>();
  // Unlike the pooled effects, this object is active from the beginning, because the switcher
  // waits for state changes and not for being enabled. Its fields are set before the frame in
  // which it starts.
  s.m_PS_Background_1 = e.systems[0], s.m_PS_Background_2 = e.systems[1];
  StepFrames(1);  // subscribes when it starts

  palette->ChangeDA(Ship(false, 4));
  Go(State::MENU, State::CHARACTER_SELECTION);
  // Neither the new palette nor a change to another state recolours the particles, so they still
  // have their default white.
  EXPECT_EQ(Start(e.systems[0]).min, Color::white);
  Go(State::CHARACTER_SELECTION, State::INGAME);
  EXPECT_EQ(Start(e.systems[0]).min, palette->FirstColor);
  EXPECT_EQ(Start(e.systems[1]).min, palette->SecondColor);
  // A single start colour is stored in `min`, with the random flag off.
  EXPECT_FALSE(Start(e.systems[0]).randomBetweenTwoColors);

  palette->ChangeDA(Ship(false, 5));
  Go(State::INGAME, State::PAUSE);
  // The pause must leave the previous ship's colour in place: Shade(12) from seed 4, while the
  // palette already holds Shade(15) from seed 5.
  EXPECT_NE(Start(e.systems[0]).min, palette->FirstColor);
  Go(State::PAUSE, State::INGAME);
  EXPECT_EQ(Start(e.systems[0]).min, palette->FirstColor);
}

TEST_F(Switchers, BossTextsUseTheSecondColourOrRedInNegativeMode) {
  Engine::GameObject& holder = scene.CreateObject("BossTexts");
  // Inactive while the texts are added and wired, so that the switcher is first enabled with its
  // list complete.
  holder.SetActive(false);
  auto& a = scene.CreateObject("Name", &holder.GetTransform()).AddComponent<Engine::UI::Text>();
  auto& b = scene.CreateObject("Life", &holder.GetTransform()).AddComponent<Engine::UI::Text>();
  auto& s = holder.AddComponent<TextBossColorSwitcher>();
  s.m_Texts = {&a, &b};

  palette->ChangeDA(Ship(false, 6));
  holder.SetActive(true);
  EXPECT_EQ(a.GetColor(), palette->SecondColor);
  EXPECT_EQ(b.GetColor(), palette->SecondColor);

  // The texts are coloured on enabling, so the holder is switched off and on again to pick up the
  // second ship. That ship has a Second_Color of its own, which red must replace.
  holder.SetActive(false);
  palette->ChangeDA(Ship(true, 7));
  holder.SetActive(true);
  EXPECT_EQ(a.GetColor(), Color::red);
  EXPECT_EQ(b.GetColor(), Color::red);
}

TEST_F(Switchers, FloorIsTheFloorColourInGameAndBlackElsewhere) {
  Engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
  auto& camera = cameraObject.AddComponent<Engine::Camera>();
  // White is neither of the two expected results, so the black after the first change must come
  // from the switcher.
  camera.SetBackgroundColor(Color::white);
  auto& floor = cameraObject.AddComponent<ChangeBackgroundColor>();
  floor.m_Floor = &camera;
  StepFrames(1);

  // Each Shade has a green value of 0.5, so the floor colour cannot be mistaken for black.
  palette->ChangeDA(Ship(false, 8));
  Go(State::MENU, State::CHARACTER_SELECTION);
  EXPECT_EQ(camera.BackgroundColor(), Color::black);
  Go(State::CHARACTER_SELECTION, State::INGAME);
  EXPECT_EQ(camera.BackgroundColor(), palette->FloorColor);
  // A pause counts as out of the game, so the floor turns black and has to be restored on
  // resuming.
  Go(State::INGAME, State::PAUSE);
  EXPECT_EQ(camera.BackgroundColor(), Color::black);
  Go(State::PAUSE, State::INGAME);
  EXPECT_EQ(camera.BackgroundColor(), palette->FloorColor);
  Go(State::INGAME, State::RESULT);
  EXPECT_EQ(camera.BackgroundColor(), Color::black);
}

}  // namespace
