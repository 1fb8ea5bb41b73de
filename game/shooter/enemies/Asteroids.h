#pragma once
// An asteroid salvo: a warning band shows where it will pass, widens, and then a line of
// asteroids crosses it; 1.1 s after the launch the salvo collapses and removes itself with
// its asteroids, wherever they are. It is not an enemy: it has no life, counts no kill and
// hurts the ship only through the asteroids' colliders. The light-speed modifiers do not
// slow it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
}  // namespace Engine

namespace Vorlaine::Shooter {

class Asteroids : public Engine::Component {
 public:
  static constexpr float BAND_ALPHA = 0.3f;
  static constexpr float FLASH_DURATION = 0.1f;
  static constexpr float COLLAPSE_DELAY = 0.8f;
  static constexpr float COLLAPSE_DURATION = 0.3f;

  Engine::Ref<Engine::GameObject> m_Visual;
  Engine::Color m_DefaultColor = Engine::Color::white;
  Engine::Ref<Engine::SpriteRenderer> m_SpriteRender;
  Engine::Ref<Engine::SpriteRenderer> m_LeftBornRenderer;
  Engine::Ref<Engine::SpriteRenderer> m_RightBornRenderer;
  float m_LoadingDelay = 2;
  float m_WaitingTimeBeforeStart = 2;
  float m_LoadingDuration = 2;
  float m_ScaleToReach = 6.9f;
  std::vector<Engine::Ref<Engine::GameObject>> m_Asteroids;
  std::vector<float> m_Speed;
  bool m_Launch = false;

  void Start() override;
  void Update() override;

  void StartAsteroid();
  void Launch();
};

}  // namespace Vorlaine::Shooter
