// The in-game screen during a run: the life and dash pips follow the ship, the free-dash
// roll, the wave counter, the music credit and the aim reticle.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/skills/Library.h"
#include "game/shooter/ui/CanvasInGame.h"
#include "game/shooter/ui/CanvasVisor.h"
#include "game/shooter/ui/DashUI.h"
#include "game/shooter/ui/DashUIBehaviour.h"
#include "game/shooter/ui/LifeUIContainer.h"
#include "game/shooter/ui/WaveText.h"
#include "support/MenuFixture.h"

namespace {

using Vorlaine::Shooter::DAManager;
using Vorlaine::Shooter::Skills::Library;
using namespace Vorlaine::Shooter::UI;

// Each test begins in a run already 150 frames old, drives the ship or raises its events, then
// reads the result back from the widgets themselves.
class HudTest : public MenuFixture {
 protected:
  // A pip's refill over one frame, with the ship's cooldown of a second or more.
  static constexpr float ONE_FRAME = 1.0f / 60 + 1e-4f;

  HudTest() {
    StartRun(0);
    Play(150);  // the pips have popped in
  }
  LifeUIContainer& lives() { return *scene.FindObjectOfType<LifeUIContainer>(); }
  DashUI& dashes() { return *scene.FindObjectOfType<DashUI>(); }
  // The bounds-checked at() makes a bad index throw: a pip of -1 casts to a huge size_t and fails
  // the test instead of reading stray memory.
  float fill(int pip) { return dashes().m_DashUI.at(static_cast<size_t>(pip))->Fill(); }
  Engine::Color pipColor(int pip) { return lives().m_LifeImages.at(static_cast<size_t>(pip))->GetColor(); }
  // Input is raised as an event and one frame is played, so a pip emptied by this dash may already
  // hold a frame's refill when it is read. That is why the tests compare with ONE_FRAME and not
  // with zero.
  void Dash() {
    input().OnDash.Raise();
    Play(1);
  }
};

TEST_F(HudTest, TheLifePipsMarkEachLifeLostAndRestoredAndNothingForAFreeHit) {
  ASSERT_EQ(lives().m_LifeImages.size(), 3u) << "one pip per life of the ship";
  const Engine::Color full = DAManager::Instance->SecondColor, used = DAManager::Instance->LifeUsedColor;
  // If the two colours were equal, the checks below would pass whatever the pips did.
  ASSERT_NE(full, used);
  for (int pip = 0; pip < 3; ++pip) EXPECT_EQ(pipColor(pip), full);

  ship().TakeDamage(0);  // a hit a guardian angel took at full life
  for (int pip = 0; pip < 3; ++pip) EXPECT_EQ(pipColor(pip), full) << "pip " << pip;

  ship().TakeDamage(1);
  ASSERT_EQ(ship().LifePoints(), 2);
  EXPECT_EQ(pipColor(2), used) << "from 3 lives to 2: pip 2 is used";
  EXPECT_EQ(pipColor(1), full);
  // Life is set and the event raised by hand, so this loss does not go through TakeDamage. With 1
  // life left, the pip at index 1 is the one that turns.
  ship().m_LifePoints = 1;
  ship().OnTakeDamage.Raise();
  EXPECT_EQ(pipColor(1), used);

  ship().Heal();  // from 1 life to 2
  // A loss is checked at once, but the restored colour only after 0.3 s.
  PlaySeconds(0.3f);
  EXPECT_EQ(pipColor(1), full) << "pip 1 is restored";
  EXPECT_EQ(pipColor(2), used);
}

TEST_F(HudTest, TheDashPipsEmptyOnADashAndRefillOneAtATime) {
  // A free dash would spend no charge and upset every index below.
  Library::Instance->FreeDashChance = 0;
  ASSERT_EQ(dashes().m_DashUI.size(), 3u);
  // Index() gives the last full pip: 2 with three charges, -1 with none.
  EXPECT_EQ(dashes().Index(), 2);
  Dash();
  EXPECT_EQ(dashes().Index(), 1);
  EXPECT_LT(fill(2), ONE_FRAME) << "emptied, and refilling since";
  // With a cooldown of a second or more, 0.35 s refills pip 2 by about a third at most, so the
  // second dash has to spend pip 1.
  PlaySeconds(0.35f);
  Dash();
  EXPECT_EQ(dashes().Index(), 0);
  // Pip 1 refills first; pip 2 waits for it.
  PlaySeconds(ship().DashCooldown() / 2);
  EXPECT_NEAR(fill(1), 0.5f, 0.05f);
  EXPECT_EQ(fill(2), 0);
  // Spends pip 0, the last charge, and the refill moves down to it.
  Dash();  // while pip 1 is half refilled
  EXPECT_EQ(dashes().Index(), -1);
  EXPECT_LT(fill(0), ONE_FRAME);
  EXPECT_EQ(fill(1), 0) << "its refill is lost";
  // The extra 0.05 s carries pip 0 past full. What is left over goes to pip 1, less than a tenth
  // of a cooldown, hence the bound of 0.2.
  PlaySeconds(ship().DashCooldown() + 0.05f);
  EXPECT_EQ(dashes().Index(), 0);
  EXPECT_EQ(fill(0), 1);
  EXPECT_LT(fill(1), 0.2f) << "pip 1 restarts from empty";
}

TEST_F(HudTest, EveryDashIsFreeAtAChanceOf101AndNoneAtZero) {
  const struct {
    float chance;
    int chargesLeft;
    int index;
  } cases[] = {{101, 3, 2}, {0, 2, 1}};
  for (const auto& c : cases) {
    // A new run and the same 150 frames as in the constructor give each case full pips, whatever
    // the case before it spent.
    StartRun(0);
    Play(150);
    Library::Instance->FreeDashChance = c.chance;
    Dash();
    EXPECT_EQ(dash().DashCount(), c.chargesLeft) << "chance " << c.chance;
    EXPECT_EQ(dashes().Index(), c.index) << "chance " << c.chance;
    // A free dash leaves pip 2 full; a paid one leaves it at zero plus at most one frame of
    // refill.
    EXPECT_NEAR(fill(2), c.index == 2 ? 1 : 0, ONE_FRAME) << "chance " << c.chance;
  }
}

TEST_F(HudTest, TheWaveCounterShowsEachNewWaveOutOfTheRunsWaves) {
  auto* counter = scene.FindObjectOfType<WaveText>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->m_TextWave->GetText(), "01/15") << "the first wave came a second after the start";
  // Raising the event by hand spares playing through four waves. Its number is shown as it is,
  // padded to two digits: 5 gives "05".
  Vorlaine::Shooter::EnemyManager::Instance->OnNewWave.Raise(5);
  EXPECT_EQ(counter->m_TextWave->GetText(), "05/15");
  EXPECT_EQ(counter->m_TextWave->GetColor(), Engine::Color::white);
  EXPECT_EQ(counter->m_TextTimer->GetColor(), Engine::Color::white);
}

TEST_F(HudTest, TheMusicCreditShowsTheShipsTuneAtTheStartOfARunNotAfterAPause) {
  // The constructor's run is already 2.5 s old, so the credit is timed from a fresh start.
  game().Menu();
  StartRun(0);
  auto* credit = scene.FindObjectOfType<CanvasInGame>();
  ASSERT_NE(credit, nullptr);
  EXPECT_EQ(credit->m_MusicName->GetText(), ship().Data->BGM_Name);
  EXPECT_EQ(credit->m_MusicAuthor->GetText(), ship().Data->BGM_Author);
  EXPECT_EQ(credit->m_MusicName->GetColor(), DAManager::Instance->FirstColor);
  EXPECT_EQ(credit->m_MusicAuthor->GetColor(), DAManager::Instance->SecondColor);
  const Engine::UI::CanvasGroup& group = *credit->m_Group;
  EXPECT_EQ(group.Alpha(), 0);
  PlaySeconds(1.1f);
  EXPECT_EQ(group.Alpha(), 1);
  PlaySeconds(3.1f);
  EXPECT_EQ(group.Alpha(), 0) << "gone some 4 s after the start";
  game().Pause();
  Play(2);
  game().InGame();
  // A new run's credit is at full alpha after 1.1 s and gone by 4.2 s, so one wrongly restarted by
  // the resume would still be visible at 1.5 s.
  PlaySeconds(1.5f);
  EXPECT_EQ(group.Alpha(), 0) << "a resumed run is no new run";
}

TEST_F(HudTest, TheReticleStandsAheadOfTheShipAndStaysWhereItLastPointed) {
  auto* visor = scene.FindObjectOfType<CanvasVisor>();
  ASSERT_NE(visor, nullptr);
  const Engine::Camera& camera = *Engine::Camera::Main();
  // Scales the viewport point by the screen size to get pixels, the unit the reticle's position is
  // compared in.
  auto onScreen = [&](glm::vec3 world) {
    return glm::vec2(camera.WorldToViewportPoint(world)) * glm::vec2(Engine::UI::Canvas::ScreenSize());
  };
  auto reticle = [&] { return glm::vec2(visor->m_CursorVisual->GetTransform().Position()); };
  // The reticle is placed before the frame's last moves of a firing ship.
  constexpr float PIXELS = 4;
  EXPECT_TRUE(visor->m_CursorVisual->Enabled());
  const glm::vec2 above = onScreen(shipPosition() + glm::vec3(0, visor->m_Length, 0));
  EXPECT_NEAR(reticle().x, above.x, PIXELS) << "before any aim: straight above the ship, m_Length away";
  EXPECT_NEAR(reticle().y, above.y, PIXELS);
  HoldAim({1, 0});
  Play(2);
  const glm::vec2 right = onScreen(shipPosition() + glm::vec3(visor->m_Length, 0, 0));
  EXPECT_NEAR(reticle().x, right.x, PIXELS);
  EXPECT_NEAR(reticle().y, right.y, PIXELS);
  ReleaseAim();
  Play(5);
  // The expected point is worked out again from the ship's present position: the reticle keeps its
  // direction from the ship, not a fixed spot on the screen.
  const glm::vec2 still = onScreen(shipPosition() + glm::vec3(visor->m_Length, 0, 0));
  EXPECT_NEAR(reticle().x, still.x, PIXELS) << "a released aim leaves the reticle where it pointed";
  EXPECT_NEAR(reticle().y, still.y, PIXELS);
  game().Menu();
  Play(1);
  EXPECT_FALSE(visor->m_CursorVisual->Enabled()) << "no reticle in the menus";
}

TEST_F(HudTest, TheOverwhelmStateDimsTheReticleAndSwapsItsSpriteOnlyInARun) {
  auto* visor = scene.FindObjectOfType<CanvasVisor>();
  ASSERT_NE(visor, nullptr);
  auto shape = [&] { return visor->m_CursorVisual->GetSprite().kind; };
  // The order matters: the first case enters nothing because it relies on the run the constructor
  // started, and the second leaves that run for the tutorial. Alpha drops to 0.9 in both, but only
  // the run changes the sprite.
  const struct {
    std::function<void()> enter;
    Engine::ShapeKind during;
  } cases[] = {{[] {}, visor->m_VisorOnOverwhelmed.kind}, {[this] { game().Tutorial(); }, visor->m_Visor.kind}};
  ASSERT_NE(visor->m_VisorOnOverwhelmed.kind, visor->m_Visor.kind);
  for (const auto& c : cases) {
    c.enter();
    Play(1);
    // The events are raised by hand, with no real overheat, and the checks follow without a frame
    // between them, so the visor must react within the event itself.
    ship().OnOverHeat.Raise();
    EXPECT_FLOAT_EQ(visor->m_Group->Alpha(), 0.9f);
    EXPECT_EQ(shape(), c.during);
    ship().OnEndOverHeat.Raise();
    EXPECT_FLOAT_EQ(visor->m_Group->Alpha(), 1);
    EXPECT_EQ(shape(), visor->m_Visor.kind);
  }
}

}  // namespace
