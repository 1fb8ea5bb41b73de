// The coins: every change stored at once, the counter counting towards the balance, the
// coin flight, and a purchase the store refuses undone instead of shown as bought.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "game/module/audio/AudioManager.h"
#include "game/module/pooling/ObjectPool.h"
#include "game/shooter/progression/CanvasCurrency.h"
#include "game/util/CountingText.h"
#include "support/FailingStore.h"
#include "support/ProgressionFixture.h"

namespace {

using Vorlaine::Module::Audio::AudioManager;
using Vorlaine::Shooter2D::AudioEvents;

// Shown() is what the counter displays at the moment, which lags behind save().Currency while it
// counts.
class CurrencyTest : public ProgressionFixture {
 protected:
  Vorlaine::Shooter::CanvasCurrency& display() { return Find<Vorlaine::Shooter::CanvasCurrency>(); }
  double Shown() { return display().m_CurrencyText->Value(); }
};

// The balance is set only in memory, so finding 10 in the store proves that earning 0 coins still
// wrote the save.
TEST_F(CurrencyTest, EarningNothingStillAnnouncesAndStores) {
  save().Currency = 10;
  int earned = 0;
  Engine::ScopedConnection c = currency().OnCurrencyEarned.Subscribe([&] { ++earned; });
  currency().EarnCoins(0);
  EXPECT_EQ(earned, 1);
  EXPECT_EQ(Stored().Currency, 10);
}

TEST_F(CurrencyTest, APurchaseSpendsAnnouncesOnceAndStores) {
  save().Currency = 800;
  int spent = 0, earned = 0;
  Engine::ScopedConnection a = currency().OnCurrencySpent.Subscribe([&] { ++spent; });
  Engine::ScopedConnection b = currency().OnCurrencyEarned.Subscribe([&] { ++earned; });
  EXPECT_TRUE(currency().LoseCurrency(500));
  EXPECT_EQ(save().Currency, 300);
  EXPECT_EQ(spent, 1);
  EXPECT_EQ(earned, 0);
  EXPECT_EQ(Stored().Currency, 300);
}

// The sum would be 2147484000, 353 more than a 32-bit int can hold; it has to stop at the limit
// and not wrap to a negative balance.
TEST_F(CurrencyTest, TheBalanceStopsAtTheLargestWholeNumber) {
  save().Currency = 2147483000;
  currency().EarnCoins(1000);
  EXPECT_EQ(save().Currency, 2147483647);
}

// The return is a delayed call, so it is enough that it is pending. It must be set up even when no
// coin flies.
TEST_F(CurrencyTest, AFlightOfNoCoinSpawnsNothingAndStillReturns) {
  OpenSelection();
  currency().OnEarnCurrency.Raise(0);
  EXPECT_EQ(display().m_CurrencyPool->BusyCount(), 0);
  EXPECT_TRUE(display().IsInvoking("ReturnToPool"));
}

TEST_F(CurrencyTest, TheCounterCountsOnFromWhatItShows) {
  save().Currency = 1000;
  OpenSelection();
  EXPECT_DOUBLE_EQ(Shown(), 1000);
  currency().EarnCoins(500);
  // Long enough for the counter to pass 1200, the next target, but not to reach 1500. Below 1200
  // it would count up after the purchase and the check for a falling value would fail.
  Step(0.2f);
  const double halfway = Shown();
  EXPECT_GT(halfway, 1000);
  EXPECT_LT(halfway, 1500);
  currency().LoseCurrency(300);  // 1200
  EXPECT_NEAR(Shown(), halfway, 1e-9) << "from the value shown, not from the old or the new balance";
  StepFrames(1);
  EXPECT_LT(Shown(), halfway) << "down towards 1200";
  Step(0.5f);
  EXPECT_DOUBLE_EQ(Shown(), 1200);
}

TEST_F(CurrencyTest, APurchaseTheStoreRefusesIsUndone) {
  auto store = std::make_shared<FailingStore>();
  // The new store must hold the current save before it replaces the old one.
  store->SetString("SAVE", *Engine::KeyValueStore::Instance().GetString("SAVE"));
  Engine::KeyValueStore::SetInstance(store);
  save().Currency = 5000;
  OpenSelection();
  Press(SDL_SCANCODE_RIGHT);
  // Writes fail only from here on, so opening the selection and moving to the second ship still
  // work as usual and the purchase alone is refused.
  store->failWrites = true;
  Engine::Log::Capture log;
  Press(SDL_SCANCODE_RETURN);
  EXPECT_EQ(save().Currency, 5000) << "the coins stay";
  EXPECT_EQ(save().SkinAvailable, std::vector<int32_t>{0}) << "and the ship is not shown as bought";
  EXPECT_TRUE(AudioManager::IsPlaying(AudioEvents::UI_Cancel));
  EXPECT_TRUE(log.Contains("[CurrencyManager] the purchase of 1500 coins could not be stored; it was undone")) << log.Lines().size();
  EXPECT_TRUE(tile(1).m_CanBuy->ActiveSelf()) << "still buyable";

  // The same press now goes through and takes the price once, 5000 - 1500 = 3500, which shows that
  // the refused attempt left nothing behind.
  store->failWrites = false;
  Press(SDL_SCANCODE_RETURN);
  EXPECT_EQ(save().Currency, 3500);
  EXPECT_EQ(Stored().SkinAvailable, (std::vector<int32_t>{0, 1}));
}

}  // namespace
