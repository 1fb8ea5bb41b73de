#pragma once
// Colours the boss labels each time they are enabled: the palette's second colour, or a
// fixed red in negative mode.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Vorlaine::Shooter {

class TextBossColorSwitcher : public Engine::Component {
 public:
  std::vector<Engine::Ref<Engine::UI::Text>> m_Texts;

  void OnEnable() override;
};

}  // namespace Vorlaine::Shooter
