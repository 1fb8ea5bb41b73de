#pragma once
// The assembled game scene with a run whose wave sequencer plays waves written in the wave
// files' own terms, or the ship's own waves from a given wave on: what a wave spawns then
// goes through the real wave parts, spawn and clean-up.
#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/content/WaveContent.h"
#include "game/core/TimeManager.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/enemies/WaveLoader.h"
#include "game/shooter/ui/CanvasPause.h"
#include "support/GameSceneFixture.h"

class WaveFixture : public GameSceneFixture {
 protected:
  // One wave holding `content` (a content entry such as "\"Hazard\": {...}") at `position`,
  // spawned on the second frame. Its one kill is a follower that comes two minutes later,
  // so the wave stays while a test watches what it spawned.
  static std::string OneWave(std::string_view content, glm::vec2 position = {0, 0}, int enemyCount = 1) {
    return fmt::format(R"({{"Waves": [{{"EnemyCount": {}, "Parts": [
        {{"Position": [{}, {}], "DelayBeforeLaunch": 0, "DelayBeforeAppear": 0, {}}},
        {{"Position": [0, 5], "DelayBeforeLaunch": 120, "DelayBeforeAppear": 0, "Enemies": [{{"Kind": "Follower"}}]}}]}}]}})",
                       enemyCount, position.x, position.y, content);
  }

  Vorlaine::Shooter::EnemyManager& sequencer() { return *Vorlaine::Shooter::EnemyManager::Instance; }

  // A run of ship 0 that plays `waves` (a wave file's text) from its first wave at once.
  void StartRunWith(std::string_view waves) {
    StartRun(0);
    sequencer().CancelInvoke("CreateWave");
    sequencer().m_Waves = Vorlaine::Shooter::WaveLoader::Parse(waves, "test waves", Vorlaine::Content::WaveSettings());
    sequencer().CreateWave();
  }

  // A run of ship `ship` that starts at its wave `wave` (1 to 15).
  void StartRunAtWave(int wave, int ship = 0) {
    StartRun(ship);
    sequencer().CancelInvoke("CreateWave");
    sequencer().m_WaveIndex = wave - 1;
    sequencer().CreateWave();
  }

  template <class T>
  T* Find() {
    return scene.FindObjectOfType<T>();
  }

  // Plays until an object with T shows up, for at most `seconds`.
  template <class T>
  T& PlayUntilSpawned(float seconds = 10) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !Find<T>(); ++frame) StepFrames(1);
    T* found = Find<T>();
    if (!found) throw std::runtime_error("nothing spawned in time");
    return *found;
  }

  // The way a player pauses, resumes and leaves for the menu.
  void PauseGame() {
    Find<Vorlaine::Core::PauseManager>()->TryToPause();
    StepFrames(1);
  }
  void ResumeGame() {
    Find<Vorlaine::Shooter::CanvasPause>()->Resume();
    StepFrames(1);
  }
  void LeaveForTheMenu() {
    Find<Vorlaine::Shooter::CanvasPause>()->MainMenu();
    StepFrames(1);
  }
};
