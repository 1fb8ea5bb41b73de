#pragma once
// The only place that changes the player's coins (the save record's Currency): the result
// screen credits a run's earnings, the ship selection and the skill shop spend. Every change
// is stored at once under "SAVE".
//
// A purchase is one write: what it grants goes into the record together with the coins it
// costs, so the store holds both or neither. A purchase the store refuses is undone (coins
// and goods) and reported as failed rather than shown as bought and lost on the next crash.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/Data.h"

namespace Vorlaine::Shooter {

class CurrencyManager : public Engine::Component {
 public:
  static inline CurrencyManager* Instance = nullptr;

  CurrencyManager() { Instance = this; }
  ~CurrencyManager() override {
    if (Instance == this) Instance = nullptr;
  }

  Engine::Event<> OnCurrencyEarned;
  Engine::Event<> OnCurrencySpent;
  // Raised by the result screen: the number of coins to fly to the counter.
  Engine::Event<int> OnEarnCurrency;

  // Adds `value` (the balance stops at the largest whole number), announces it, stores.
  void EarnCoins(int value);
  // Takes `value` away, stores, announces it; callers check the balance first. False (and
  // nothing changed) when the record could not be stored.
  bool LoseCurrency(int value);
  // `grant` changes the record (a ship owned, a level raised) in the same write as the cost.
  bool Buy(int cost, const std::function<void(Core::Data&)>& grant);
};

}  // namespace Vorlaine::Shooter
