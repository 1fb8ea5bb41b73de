/*
 * Changes the coins in the live save record and writes it out straight away. The two directions
 * treat a failed write differently: earnings stay in memory, while a purchase is put back from a
 * copy taken beforehand. LoseCurrency is simply a purchase that grants nothing, so it shares that
 * undo.
 */
#include "game/shooter/progression/CurrencyManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "game/core/Save.h"
#include "game/shooter/progression/RunContext.h"

namespace Vorlaine::Shooter {

using SaveSystem::Save;

namespace {

Core::Data* RecordToChange() {
  Core::Data* data = SaveRecord();
  if (!data) Engine::Log::Error("CurrencyManager", "no DataManager in the scene; the coins cannot change");
  return data;
}

}  // namespace

void CurrencyManager::EarnCoins(int value) {
  Core::Data* data = RecordToChange();
  if (!data) return;
  // Adding in 64 bits avoids overflow: 2147483600 + 100 gives 2147483700, which is then capped at
  // 2147483647.
  const int64_t sum = static_cast<int64_t>(data->Currency) + value;
  data->Currency = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
  OnCurrencyEarned.Raise();
  // Earned coins stay in memory when the store fails; the next write keeps them.
  Save::Store(*data, Save::KEYNAME);
}

bool CurrencyManager::LoseCurrency(int value) {
  return Buy(value, [](Core::Data&) {});
}

bool CurrencyManager::Buy(int cost, const std::function<void(Core::Data&)>& grant) {
  Core::Data* data = RecordToChange();
  if (!data) return false;
  const Core::Data before = *data;
  // A copy registers itself as the record; the live one stays it.
  SaveSystem::BaseData::Register(*data);
  // The grant runs before the coins are taken, so one that throws leaves the balance as it was.
  grant(*data);
  data->Currency -= cost;
  if (!Save::Store(*data, Save::KEYNAME)) {
    *data = before;
    Engine::Log::Error("CurrencyManager", "the purchase of {} coins could not be stored; it was undone", cost);
    return false;
  }
  Engine::Log::Info("CurrencyManager", "spent {} coins, {} left; stored", cost, data->Currency);
  // Raised only after a successful write, so listeners never react to a purchase that is then
  // undone.
  OnCurrencySpent.Raise();
  return true;
}

}  // namespace Vorlaine::Shooter
