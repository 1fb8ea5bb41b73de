/*
 * Holds the unlocked identifiers in memory and writes the whole list back after each new one. The
 * constructor reads the stored list, and m_CanStore decides whether later unlocks may overwrite
 * it. Listeners hear of an unlock only after it is in the list and a store has been tried.
 */
#include "game/shooter/progression/AchievementBook.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/Save.h"

namespace Vorlaine::Shooter {

namespace {

std::vector<std::string> Parse(const std::string& text) {
  // With exceptions turned off, broken JSON gives a discarded value, which fails the is_object
  // test below. Every rejection thus leaves as the invalid_argument that Read catches.
  const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
  if (!record.is_object() || !record.contains("Unlocked") || !record["Unlocked"].is_array())
    throw std::invalid_argument("not an object with an \"Unlocked\" list");
  std::vector<std::string> unlocked;
  for (const nlohmann::json& entry : record["Unlocked"]) {
    if (!entry.is_string()) throw std::invalid_argument("an \"Unlocked\" entry is not a text");
    unlocked.push_back(entry.get<std::string>());
  }
  return unlocked;
}

}  // namespace

AchievementBook::AchievementBook() {
  Instance = this;
  Read();
}

AchievementBook::~AchievementBook() {
  // A newer book may have taken over Instance, and destroying an older one must not clear it.
  if (Instance == this) Instance = nullptr;
}

void AchievementBook::Read() {
  try {
    std::optional<std::string> text = Engine::KeyValueStore::Instance().GetString(KEYNAME);
    if (text) {
      try {
        m_Unlocked = Parse(*text);
      } catch (const std::invalid_argument& e) {
        SaveSystem::Save::KeepUnreadable(KEYNAME, *text, e.what());
      }
    }
    // Also reached once unreadable text has been set aside. An exception on the way here leaves
    // the flag false, so Store never overwrites text that was neither read nor kept.
    m_CanStore = true;
  } catch (const std::exception& e) {
    Engine::Log::Error("Achievements", "could not read \"{}\": {}; unlocks hold until the game ends", KEYNAME, e.what());
  }
}

bool AchievementBook::IsUnlocked(std::string_view identifier) const {
  return std::find(m_Unlocked.begin(), m_Unlocked.end(), identifier) != m_Unlocked.end();
}

bool AchievementBook::Unlock(std::string_view identifier) {
  // A repeated unlock ends here, so it adds no duplicate, writes nothing and raises no event.
  if (IsUnlocked(identifier)) return false;
  m_Unlocked.emplace_back(identifier);
  Store();
  Engine::Log::Info("Achievements", "unlocked {}", identifier);
  OnUnlocked.Raise(identifier);
  return true;
}

void AchievementBook::Store() const {
  if (!m_CanStore) return;
  try {
    Engine::KeyValueStore::Instance().SetString(KEYNAME, nlohmann::json{{"Unlocked", m_Unlocked}}.dump());
  } catch (const std::exception& e) {
    // The unlock holds for this session; the next one stored takes it along.
    Engine::Log::Error("Achievements", "could not store \"{}\": {}", KEYNAME, e.what());
  }
}

}  // namespace Vorlaine::Shooter
