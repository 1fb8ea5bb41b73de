#pragma once
// The coin counter over the result, selection and shop screens. It counts from what it shows
// to the record's balance whenever coins are earned or spent, and flies a run's coins from
// the result screen's counter to itself.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Engine::UI {
class CanvasGroup;
}

namespace Vorlaine::Module::Pooling {
class ObjectPool;
}

namespace Vorlaine::TextHelpers {
class CountingText;
}

namespace Vorlaine::Shooter {

class CanvasCurrency : public Engine::Component {
 public:
  static constexpr float COUNT_DURATION = 0.4f;
  static constexpr float RETURN_DELAY = 2.2f;

  Engine::Ref<TextHelpers::CountingText> m_CurrencyText;
  Engine::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
  Engine::Ref<Module::Pooling::ObjectPool> m_CurrencyPool;
  Engine::Ref<Engine::Transform> m_PlaceToSpawn;
  Engine::Ref<Engine::Transform> m_TransformToReach;
  std::vector<Engine::Ref<Engine::GameObject>> m_CurrencyPoolUsed;

  void Start() override;
  void OnEnable() override;

  void UpdateMoneyText();
  void SpawnCurrency(int value);
  void SpawnCurrencyAnimation(int count, glm::vec3 origin, const Engine::Transform& target);
  void PlaySoundGo();
  void PlaySoundReached();
  void ReturnToPool();
};

}  // namespace Vorlaine::Shooter
