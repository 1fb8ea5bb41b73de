#pragma once
// The game's one state machine. Each transition copies CurrentState into PreviousState,
// sets the target and raises OnStateChanged(target); none checks the state it leaves, so
// any transition may be asked from any state, the one in force included. It also starts
// and stops the music at the edges of a run.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/State.h"
#include "game/module/audio/AudioEvents.h"

namespace Vorlaine::Core {

class GameManager : public Engine::Component {
 public:
  using AudioEvents = Shooter2D::AudioEvents;

  static inline GameManager* Instance = nullptr;

  static constexpr float MUSIC_FADE_OUT = 0.25f;
  static constexpr float RUN_MUSIC_DELAY = 1.0f;
  static constexpr float RUN_MUSIC_FADE_IN = 1.0f;

  GameManager();
  ~GameManager() override;

  State CurrentState = State::MENU;
  State PreviousState = State::MENU;
  Engine::Event<State> OnStateChanged;
  bool HasWon = false;

  // Cancels a pending LaunchBGM.
  void Menu();
  void InCharacterSelection();
  void InSkillSelection();
  void Credits();
  void Settings();
  void Tutorial();
  // Starts the run music unless the run is resumed from a pause.
  void InGame();
  void Pause();
  // Both end a run in RESULT with the menu music.
  void Win();
  void Lose();
  // Run as the delayed call "LaunchBGM" scheduled by InGame.
  void LaunchBGM();

  // Where the current ship's music is read. The player ship provides its configuration's
  // music; with no source (or no ship) the run has no ship music, and a line says so.
  static void SetShipMusicSource(std::function<std::optional<AudioEvents>()> source);

 private:
  void ChangeState(State target);
  std::optional<AudioEvents> ShipMusic() const;

  static inline std::function<std::optional<AudioEvents>()> s_ShipMusic;
};

}  // namespace Vorlaine::Core
