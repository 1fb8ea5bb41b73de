/*
 * Refreshes the star sprites from the save data each time the object is enabled.
 */
#include "game/shooter/progression/BossStars.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/core/DataManager.h"

namespace Vorlaine::Shooter {

void BossStars::OnEnable() {
  const auto* data = Core::DataManager::Instance ? &Core::DataManager::Instance->Data() : nullptr;
  // Only the number of beaten bosses counts, not which: true at entries 1 and 3 lights stars 0 and
  // 1.
  const auto beaten = data ? std::count(data->BossDone.begin(), data->BossDone.end(), true) : 0;
  for (size_t i = 0; i < m_BossKilledStars.size(); ++i)
    if (Engine::UI::Image* star = m_BossKilledStars[i].Get())
      star->SetSprite(static_cast<long>(i) < beaten ? m_BossDone : m_BossNotDone);
}

}  // namespace Vorlaine::Shooter
