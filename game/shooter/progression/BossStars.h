#pragma once
// The stars of the bosses beaten, on the locked Legend tile: with n ships whose boss is
// beaten (the record's BossDone), stars 0 to n - 1 show m_BossDone and the rest m_BossNotDone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace Engine::UI {
class Image;
}

namespace Vorlaine::Shooter {

class BossStars : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::UI::Image>> m_BossKilledStars;
  Engine::Sprite m_BossDone;
  Engine::Sprite m_BossNotDone;

  void OnEnable() override;
};

}  // namespace Vorlaine::Shooter
