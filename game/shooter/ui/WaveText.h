#pragma once
// The wave counter of the in-game screen ("03/15"), and the colour of it and of the run
// clock beside it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Engine::UI {
class Text;
}

namespace Vorlaine::Shooter::UI {

class WaveText : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Text> m_TextWave;
  Engine::Ref<Engine::UI::Text> m_TextTimer;

  void Start() override;
  void OnEnable() override;

  void UpdateUI(int waveIndex);
  void ChangeColor();

  // "05/15": the wave, two digits at least, over the run's waves.
  static std::string CounterText(int waveIndex, int maxWave);
};

}  // namespace Vorlaine::Shooter::UI
