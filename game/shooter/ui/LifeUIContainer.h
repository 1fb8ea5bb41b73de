#pragma once
// The ship's lives on the in-game screen: one pip per life, marked as used when a hit costs
// a life and restored by a heal. The pips are rebuilt at the start of every run.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/core/State.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Image;
}

namespace Vorlaine::Shooter::UI {

class LifeUIContainer : public Engine::Component {
 public:
  Engine::ObjectTemplate m_LifeUI;  // one pip: an image at its root
  Engine::Ref<Engine::Transform> m_Parent;
  std::vector<Engine::Ref<Engine::UI::Image>> m_LifeImages;
  Engine::Color m_ColorDefault = Engine::Color::white;
  Engine::Color m_ColorUsed = Engine::Color::black;
  int m_Index = 0;

  int Index() const { return m_Index; }

  void Start() override;

  void Behave(Core::State state);
  void Initialize();
  void ChangeColor();
  void DamageTook();
  void Heal();

 private:
  // Stops every pip's tweens, puts them back at full size, then punches pip `index` and
  // colours it.
  void Mark(int index, const Engine::Color& color);
};

}  // namespace Vorlaine::Shooter::UI
