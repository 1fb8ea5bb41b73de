#pragma once
// One dash charge on the in-game screen: a pip that fills back over the ship's dash
// cooldown once used. It starts full: the pip's image is built full, so a dash in the
// pip's first frame is not undone by a refill at its start.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Image;
}

namespace Vorlaine::Shooter::UI {

class DashUIBehaviour : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Image> m_FillAmountImage;

  Engine::UI::Image* FillAmountImage() const { return m_FillAmountImage.Get(); }
  float Fill() const;

  void Use(float fillAmount);
  // One frame's share of the ship's dash cooldown.
  void Refill();
  void RefillAll();
};

}  // namespace Vorlaine::Shooter::UI
