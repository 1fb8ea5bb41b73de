/*
 * Moves the game between its states and switches the music that goes with them. Each transition
 * ends in ChangeState, which records the old and new state and then tells the listeners. Starting
 * a run schedules LaunchBGM, which replaces the menu music with the ship's track after a delay;
 * Win and Lose bring the menu music back. The track comes from the function given to
 * SetShipMusicSource, and the volume from the save record.
 */
#include "game/core/GameManager.h"

#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/module/audio/AudioManager.h"

namespace Vorlaine::Core {

using Module::Audio::AudioManager;
using Shooter2D::AudioEvents;

namespace {

constexpr AudioEvents kShipMusic[] = {AudioEvents::BGM_Mole,    AudioEvents::BGM_Vanilla,    AudioEvents::BGM_Drifter,
                                      AudioEvents::BGM_Shinobi, AudioEvents::BGM_WarMachine, AudioEvents::BGM_Legend};

}  // namespace

GameManager::GameManager() { Instance = this; }

GameManager::~GameManager() {
  // A destroyed manager must not be reached through a stale pointer.
  if (Instance == this) Instance = nullptr;
}

void GameManager::SetShipMusicSource(std::function<std::optional<AudioEvents>()> source) {
  s_ShipMusic = std::move(source);
}

std::optional<AudioEvents> GameManager::ShipMusic() const {
  // Without a source, or when the source has no ship to report, the result is empty and callers
  // must skip the ship's track.
  std::optional<AudioEvents> music = s_ShipMusic ? s_ShipMusic() : std::nullopt;
  if (!music) Engine::Log::Warning("GameManager", "no ship is chosen; the run plays no ship music");
  return music;
}

void GameManager::ChangeState(State target) {
  PreviousState = CurrentState;
  CurrentState = target;
  // Raised last, so listeners already see the new CurrentState and PreviousState. Asking for the
  // current state again raises it too.
  OnStateChanged.Raise(target);
}

void GameManager::Menu() {
  // Drops a LaunchBGM still waiting, which would otherwise start the run music over the menu.
  CancelInvoke();
  ChangeState(State::MENU);
}

void GameManager::InCharacterSelection() { ChangeState(State::CHARACTER_SELECTION); }
void GameManager::InSkillSelection() { ChangeState(State::SKILL_SELECTION); }
void GameManager::Credits() { ChangeState(State::CREDITS); }
void GameManager::Settings() { ChangeState(State::SETTINGS); }
void GameManager::Tutorial() { ChangeState(State::TUTORIAL); }
void GameManager::Pause() { ChangeState(State::PAUSE); }

void GameManager::InGame() {
  // Looked at before the transition: a run starts (or the tutorial ends) unless this is a
  // resume from the pause, whose music simply goes on.
  bool newRun = PreviousState == State::MENU || PreviousState == State::RESULT || PreviousState == State::SKILL_SELECTION ||
                CurrentState == State::TUTORIAL;
  // PreviousState is here the state before the current one: on a resume CurrentState is PAUSE and
  // PreviousState is INGAME, so no music is started.
  if (newRun) {
    AudioManager::Play(AudioEvents::WalkmanPlay);
    Invoke("LaunchBGM", RUN_MUSIC_DELAY, [this] { LaunchBGM(); });
  }
  ChangeState(State::INGAME);
}

void GameManager::Win() {
  if (std::optional<AudioEvents> music = ShipMusic()) AudioManager::Stop(*music, MUSIC_FADE_OUT);
  AudioManager::Play(AudioEvents::MainMenu, true);
  // Set before the transition, so that listeners to RESULT read this run's outcome.
  HasWon = true;
  ChangeState(State::RESULT);
}

void GameManager::Lose() {
  for (AudioEvents music : kShipMusic) AudioManager::Stop(music, MUSIC_FADE_OUT);
  AudioManager::Play(AudioEvents::MainMenu, true);
  HasWon = false;
  ChangeState(State::RESULT);
}

void GameManager::LaunchBGM() {
  AudioManager::Stop(AudioEvents::MainMenu, MUSIC_FADE_OUT);
  for (AudioEvents music : kShipMusic) AudioManager::Stop(music, MUSIC_FADE_OUT);
  std::optional<AudioEvents> music = ShipMusic();
  // The old tracks are already stopping by now, so without a ship the run goes on with no music
  // from here.
  if (!music) return;
  // The default is read from a plain BaseDataFields, because a temporary BaseData would register
  // itself as the current record and leave none when destroyed.
  int32_t musicVolume = SaveSystem::BaseDataFields{}.MusicVolume;
  if (DataManager::Instance) musicVolume = DataManager::Instance->Data().MusicVolume;
  else Engine::Log::Error("GameManager", "no DataManager in the scene; the run music plays at the default volume");
  // The setting runs from 0 to 100 and is scaled to at most 0.6: the default of 70 gives 0.42.
  float volume = static_cast<float>(musicVolume) * 0.6f / 100.0f;
  AudioManager::Play(*music, true, 1.0f, volume, RUN_MUSIC_FADE_IN, 0.0f);
}

}  // namespace Vorlaine::Core
