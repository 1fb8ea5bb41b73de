#pragma once
// The achievements the player has unlocked, kept under the key "ACHIEVEMENTS" of the
// key-value store, apart from the save record (whose shape stays as it is). An unlock is
// stored at once, like a purchase, so a crash right after it keeps it.
//
// Stored form, the identifiers in the order they were unlocked:
//   {"Unlocked": ["OVERHEAT", "BOSS_1_DEFEATED"]}
// Identifiers this build does not know (a newer build's) are kept as they are. Stored text
// that is no such record is kept under "ACHIEVEMENTS.unreadable" and the book starts empty.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Vorlaine::Shooter {

class AchievementBook : public Engine::Component {
 public:
  static constexpr std::string_view KEYNAME = "ACHIEVEMENTS";

  static inline AchievementBook* Instance = nullptr;

  AchievementBook();
  ~AchievementBook() override;

  // True when `identifier` was locked until now; then it is stored and announced.
  bool Unlock(std::string_view identifier);
  bool IsUnlocked(std::string_view identifier) const;
  const std::vector<std::string>& Unlocked() const { return m_Unlocked; }

  Engine::Event<std::string_view> OnUnlocked;

 private:
  void Read();
  void Store() const;

  std::vector<std::string> m_Unlocked;
  // The stored text was read (or there was none), so writing it loses nothing.
  bool m_CanStore = false;
};

}  // namespace Vorlaine::Shooter
