/*
 * Counts the true entries of BossDone when the component is enabled and lights that many stars
 * from the front: {true, false, true} lights the first two; without a DataManager none is lit.
 */
#include "game/shooter/bosses/BossProgression.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "game/core/DataManager.h"

namespace Vorlaine::Shooter {

void BossProgression::OnEnable() {
  size_t beaten = 0;
  if (Core::DataManager::Instance) {
    const std::vector<bool>& done = Core::DataManager::Instance->Data().BossDone;
    beaten = static_cast<size_t>(std::count(done.begin(), done.end(), true));
  }
  for (size_t i = 0; i < m_BossKilledStars.size(); ++i)
    if (Engine::UI::Image* star = m_BossKilledStars[i].Get()) star->SetSprite(i < beaten ? m_BossDone : m_BossNotDone);
}

}  // namespace Vorlaine::Shooter
