// The ship selection as players use it: tiles that say what each ship costs or has won,
// buying with the main button, keys, a pad or a finger, and the launch of the run.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/module/audio/AudioManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/progression/BossStars.h"
#include "support/ProgressionFixture.h"

namespace {

using Vorlaine::Core::State;
using Vorlaine::Module::Audio::AudioManager;
using Vorlaine::Shooter2D::AudioEvents;

// These tests open the ship selection with a prepared balance, set of owned ships and boss record,
// then act through the screen's own calls or through simulated input. Highlighting a tile makes
// its ship the current one, and the main action then depends on that ship: an owned one launches a
// run after a short delay, one that is affordable and for sale is bought, and otherwise the action
// is refused with a cancel sound. One index identifies a ship throughout, in the content list, the
// tiles and SkinAvailable.
constexpr int DRIFTER = 1;
constexpr int MOLE = 2;
constexpr int LEGEND_INDEX = 5;

class ShipSelectionTest : public ProgressionFixture {
 protected:
  // Takes the record as an argument so that the same question can be put to the live save and to
  // the stored one.
  bool Owns(const Vorlaine::Core::Data& record, int ship) {
    return std::find(record.SkinAvailable.begin(), record.SkinAvailable.end(), ship) != record.SkinAvailable.end();
  }
  int Cost(int ship) { return content.ships.at(ship).Cost; }
  // The local position, so only the lock's own shake shows and not where its tile lies on the
  // screen.
  glm::vec3 LockOf(int ship) { return tile(ship).m_Unavailable->GetTransform().LocalPosition(); }
};

TEST_F(ShipSelectionTest, ACoinShortTheLockShakesAndWithTheCostTheShipIsBought) {
  // One coin short is the closest refusal; the exact cost further down is the closest purchase,
  // and it must leave 0.
  save().Currency = Cost(DRIFTER) - 1;
  OpenSelection();
  Press(SDL_SCANCODE_RIGHT);
  ASSERT_EQ(selection().m_Data, &content.ships.at(DRIFTER));
  EXPECT_EQ(TextOf(selection().m_ButtonText), "BUY");
  EXPECT_EQ(TextOf(tile(DRIFTER).m_TXT_Cost), std::to_string(Cost(DRIFTER)) + " <sprite=0>");
  EXPECT_FALSE(tile(DRIFTER).m_CanBuy->ActiveSelf());

  selection().Select();
  EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::UI_Cancel));
  // A few frames in, the lock must be off its rest position; 0.3 s later it must be back exactly,
  // so that repeated refusals cannot make it drift.
  StepFrames(3);
  EXPECT_NE(LockOf(DRIFTER), Vorlaine::Shooter::SpaceshipSelector::LOCK_REST) << "the lock shakes";
  Step(0.3f);
  EXPECT_EQ(LockOf(DRIFTER), Vorlaine::Shooter::SpaceshipSelector::LOCK_REST) << "and comes back to rest";
  EXPECT_FALSE(Owns(save(), DRIFTER));
  EXPECT_EQ(save().Currency, Cost(DRIFTER) - 1);

  save().Currency = Cost(DRIFTER);
  currency().EarnCoins(0);  // the counter and the markers see the balance
  Press(SDL_SCANCODE_RETURN);
  EXPECT_TRUE(Owns(save(), DRIFTER));
  EXPECT_EQ(save().Currency, 0);
  EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::UI_Buy));
  EXPECT_TRUE(Owns(Stored(), DRIFTER)) << "stored at once";
  EXPECT_EQ(Stored().Currency, 0);
  EXPECT_EQ(TextOf(selection().m_ButtonText), "SELECT");
  EXPECT_TRUE(tile(DRIFTER).m_ButtonImage->GetGameObject().ActiveSelf()) << "the hull shows";
  EXPECT_FALSE(tile(DRIFTER).m_Unavailable->GetGameObject().ActiveSelf());
  EXPECT_EQ(game().CurrentState, State::CHARACTER_SELECTION) << "buying does not launch";
}

TEST_F(ShipSelectionTest, TheMarkerShowsWhatTheCoinsBuyNow) {
  save().Currency = Cost(DRIFTER);
  OpenSelection();
  EXPECT_TRUE(tile(DRIFTER).m_CanBuy->ActiveSelf());
  EXPECT_FALSE(tile(MOLE).m_CanBuy->ActiveSelf());
  currency().LoseCurrency(1);
  EXPECT_FALSE(tile(DRIFTER).m_CanBuy->ActiveSelf()) << "spending anywhere refreshes the markers";
}

TEST_F(ShipSelectionTest, AShipNotForSaleIsNeverBoughtAndTheLegendShowsTheBossesBeaten) {
  content.ships.at(MOLE).UnlockWithCurrency = false;
  save().Currency = 100000;
  // Bosses 0 and 2 are beaten, with a gap between them. The stars fill by count and not by boss,
  // so stars 0 and 1 lose their outline while 2, 3 and 4 keep it.
  save().BossDone = {true, false, true, false, false, false};
  OpenSelection();
  EXPECT_EQ(TextOf(tile(MOLE).m_TXT_Cost), "???????");
  EXPECT_FALSE(tile(MOLE).m_CanBuy->ActiveSelf());
  // Selection makes the tile's ship current, and Select then acts on it. The balance is ample, so
  // only the not-for-sale flag can cause the refusal.
  tile(MOLE).Selection();
  selection().Select();
  EXPECT_FALSE(Owns(save(), MOLE));
  EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::UI_Cancel));

  EXPECT_EQ(TextOf(tile(LEGEND_INDEX).m_TXT_Cost), "");
  ASSERT_TRUE(tile(LEGEND_INDEX).m_BossProgression->ActiveSelf());
  const auto& stars = tile(LEGEND_INDEX).m_BossProgression->GetComponent<Vorlaine::Shooter::BossStars>()->m_BossKilledStars;
  ASSERT_EQ(stars.size(), 5u);
  for (size_t i = 0; i < stars.size(); ++i)
    EXPECT_EQ(stars[i]->GetSprite().outline > 0, i >= 2) << "star " << i << ": two bosses beaten";
  tile(LEGEND_INDEX).Selection();
  selection().Select();
  EXPECT_FALSE(Owns(save(), LEGEND_INDEX));
  EXPECT_EQ(save().Currency, 100000);
}

TEST_F(ShipSelectionTest, ATileShowsItsBestRankLetter) {
  // One rank for each ship index, in mixed order so that a letter shown on the wrong tile is
  // noticed: 0 shows nothing, 3 is D, 6 is C, 11 is B, 16 is A and 20 is S.
  save().Rank = {0, 16, 20, 3, 11, 6};
  save().SkinAvailable = {0, 1, 2, 3, 4, 5};
  OpenSelection();
  const char* letters[] = {"", "A", "S", "D", "B", "C"};
  for (int ship = 0; ship < 6; ++ship) EXPECT_EQ(TextOf(tile(ship).m_Grade), letters[ship]) << "ship " << ship;
}

TEST_F(ShipSelectionTest, ChoosingAShipLoadsItsPaletteAndLaunchesTheRun) {
  struct Case {
    bool tutorialDone;
    State state;
  };
  for (const Case& c : {Case{false, State::TUTORIAL}, Case{true, State::INGAME}}) {
    SCOPED_TRACE(c.tutorialDone);
    save().Tutorial = c.tutorialDone;
    // The ship has to be owned already; otherwise Select would try to buy it instead of launching.
    save().SkinAvailable = {0, MOLE};
    OpenSelection();
    tile(MOLE).Selection();
    selection().Select();
    EXPECT_EQ(Vorlaine::Shooter::DAManager::Instance->FirstColor, content.ships.at(MOLE).First_Color)
        << "the palette is the ship's before the run starts";
    EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::UI_Select));
    // The launch falls between 0.55 s and 0.65 s after the choice. Because the second press comes
    // at 0.55 s, a press that restarted the delay would leave the game in the selection at the
    // next check.
    Step(0.55f);
    EXPECT_EQ(game().CurrentState, State::CHARACTER_SELECTION);
    selection().Select();  // a second press while the launch is on its way does nothing
    Step(0.1f);
    EXPECT_EQ(game().CurrentState, c.state);
    EXPECT_EQ(ship().Data, &content.ships.at(MOLE));
    // Back to the menu so that the second case opens the selection afresh.
    game().Menu();
    StepFrames(2);
  }
}

// Back within the launch delay used to leave the launch pending: the run started in the menu.
TEST_F(ShipSelectionTest, BackDuringTheLaunchDelayCallsTheRunOff) {
  OpenSelection();
  selection().Select();
  // Well inside the launch delay; the full second stepped after Escape goes far past it, so a
  // launch still pending would show.
  Step(0.2f);
  Press(SDL_SCANCODE_ESCAPE);
  ASSERT_EQ(game().CurrentState, State::MENU);
  Step(1);
  EXPECT_EQ(game().CurrentState, State::MENU);
  OpenSelection();
  EXPECT_TRUE(tile(0).Interactable()) << "the screen works again";
}

TEST_F(ShipSelectionTest, TheKeysThePadAndAFingerMoveAndBuy) {
  // Pays for both purchases with the price of the first ship left over: after DRIFTER,
  // Cost(DRIFTER) + Cost(MOLE) remains, and after MOLE, Cost(DRIFTER).
  save().Currency = 2 * Cost(DRIFTER) + Cost(MOLE);
  OpenSelection();
  ASSERT_EQ(selected(), &tile(0).GetGameObject());
  Press(SDL_SCANCODE_RIGHT);
  EXPECT_EQ(selected(), &tile(DRIFTER).GetGameObject());
  Press(SDL_SCANCODE_RETURN);
  EXPECT_TRUE(Owns(save(), DRIFTER)) << "Return on the highlighted tile buys it";

  InputDriver::VirtualGamepad pad;
  ASSERT_TRUE(pad.Attached());
  Play(FRAME_TIME);
  pad.LeftStick({1, 0});
  Play(2 * FRAME_TIME);
  // The stick is centred again soon after the push, so that the selection moves by one tile and
  // does not run on.
  pad.LeftStick({0, 0});
  Play(2 * FRAME_TIME);
  EXPECT_EQ(selected(), &tile(MOLE).GetGameObject()) << "the stick moves on";
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  Play(2 * FRAME_TIME);
  pad.Button(SDL_CONTROLLER_BUTTON_A, false);
  Play(2 * FRAME_TIME);
  EXPECT_TRUE(Owns(save(), MOLE)) << "the south button buys";

  // A finger: the first tap looks, the second acts.
  Tap(tile(3));
  EXPECT_EQ(selection().m_Data, &content.ships.at(3));
  EXPECT_FALSE(Owns(save(), 3));
  // Exactly the price, set between the taps, so the second tap can pay whatever the earlier
  // purchases left.
  save().Currency = Cost(3);
  Tap(tile(3));
  EXPECT_TRUE(Owns(save(), 3));
}

TEST_F(ShipSelectionTest, TheMousePointsToLookAndClicksToAct) {
  save().Currency = Cost(DRIFTER);
  OpenSelection();
  // The layout has to be up to date before the tile's position is read, because that position is
  // where the mouse is sent.
  tile(DRIFTER).GetGameObject().GetComponentInParent<Engine::UI::Canvas>()->UpdateLayout();
  const glm::vec2 at(tile(DRIFTER).GetTransform().Position());
  InputDriver::MouseMove(at);
  Play(2 * FRAME_TIME);
  EXPECT_EQ(selection().m_Data, &content.ships.at(DRIFTER)) << "pointing at a tile describes it";
  // The coins are already enough, so this shows that pointing alone does not spend them.
  EXPECT_FALSE(Owns(save(), DRIFTER));
  InputDriver::MouseButton(SDL_BUTTON_LEFT, true, at);
  Play(FRAME_TIME);
  InputDriver::MouseButton(SDL_BUTTON_LEFT, false, at);
  Play(2 * FRAME_TIME);
  EXPECT_TRUE(Owns(save(), DRIFTER)) << "a click buys it";
}

}  // namespace
