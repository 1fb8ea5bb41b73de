#pragma once
// Makes a UI element pop in whenever it is enabled: its scale starts at startScale and
// eases (OutBack) to finalScale over `duration`, after `delay` seconds.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Vorlaine {

class TweenAppear : public Engine::Component {
 public:
  float duration = 0.15f;
  float delay = 0;
  glm::vec3 finalScale{1, 1, 1};
  glm::vec3 startScale{1, 1, 1};

  void SetDuration(float seconds) { duration = seconds; }
  void SetDelay(float seconds) { delay = seconds; }

  void OnEnable() override;

 private:
  Engine::Tween m_Tween;
};

}  // namespace Vorlaine
