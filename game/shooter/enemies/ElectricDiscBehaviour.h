#pragma once
// The flipbook of an electric disc: it shows its sprites in turn, m_AnimationSpeed seconds
// each, for as long as the disc exists. The disc's collider is what hurts the ship.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace Engine {
class SpriteRenderer;
}

namespace Vorlaine::Shooter {

class ElectricDiscBehaviour : public Engine::Component {
 public:
  int m_Index = 0;
  std::vector<Engine::Sprite> m_Sprites;
  Engine::Ref<Engine::SpriteRenderer> m_Renderer;
  float m_AnimationSpeed = 0.2f;
  float m_Counter = 0;

  void Start() override;
  void Update() override;

 private:
  void Show();
};

}  // namespace Vorlaine::Shooter
