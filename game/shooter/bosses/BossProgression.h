#pragma once
// The boss-progress stars of the ship selection: one star per ship, lit for every boss the
// save record says was beaten (BossDone), the lit ones first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace Engine::UI {
class Image;
}

namespace Vorlaine::Shooter {

class BossProgression : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::UI::Image>> m_BossKilledStars;
  Engine::Sprite m_BossDone;
  Engine::Sprite m_BossNotDone;

  void OnEnable() override;
};

}  // namespace Vorlaine::Shooter
