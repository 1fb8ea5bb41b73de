#pragma once
// The run chronometer, and the owner of the global time scale for the hit slow motion and
// the freezes other parts ask for.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/State.h"

namespace Engine::UI {
class Text;
}

namespace Vorlaine::Core {

class TimeManager : public Engine::Component {
 public:
  static inline TimeManager* Instance = nullptr;

  static constexpr float HIT_TIME_SCALE = 0.1f;
  static constexpr float HIT_SLOW_MOTION = 0.05f;  // seconds of game time

  TimeManager() { Instance = this; }
  ~TimeManager() override {
    if (Instance == this) Instance = nullptr;
  }

  float m_Chrono = 0;
  bool m_ChronoStart = false;
  Engine::Ref<Engine::UI::Text> m_ChronoText;

  void Start() override;
  void Update() override;

  void ChangeTimeScale(float timescale);
  // The hit slow motion.
  void ChangeTimeScale();
  void ResetTimeScale();
  void StartChrono();
  // "m:ss", whole minutes without a leading zero.
  std::string GetCurrentTime() const;
  int GetCurrentTimeInSecond() const { return static_cast<int>(m_Chrono); }

 private:
  void Behave(State state);
};

// Turns the pause input into the PAUSE state, freezing time and sound. A window that loses
// the focus during play pauses the game the same way.
class PauseManager : public Engine::Component {
 public:
  void Start() override;
  void TryToPause();

 private:
  void FocusChanged(bool focused);
};

}  // namespace Vorlaine::Core
