#pragma once
// The wave sequencer: it runs the fifteen waves of a run, one at a time, as children of its
// own object. The first wave comes 1 s after a run starts; each wave creates the next when
// it has counted its kills (WaveInfo). A ship listing fewer waves runs out: after the last
// one nothing more comes and the run ends only with the ship.
//
// What the waves spawn is a root object that outlives its wave (an enemy group, a hazard, a
// boss). The sequencer keeps a list of it and removes it when the run is left (MENU) or
// ends (RESULT), and before a new run, so no leftover of one run is there in the next.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/core/State.h"

namespace Engine {
class GameObject;
}

namespace Vorlaine::Shooter {

class EnemyManager : public Engine::Component {
 public:
  static inline EnemyManager* Instance = nullptr;

  static constexpr int WAVE_LIMIT = 15;
  static constexpr float FIRST_WAVE_DELAY = 1;

  EnemyManager() { Instance = this; }
  ~EnemyManager() override {
    if (Instance == this) Instance = nullptr;
  }

  int m_WaveIndex = 0;
  std::vector<Engine::ObjectTemplate> m_Waves;
  Engine::Event<int> OnNewWave;

  int WaveIndex() const { return m_WaveIndex; }

  void Start() override;
  void CreateWave();

  // Wave content spawned into the arena, removed with the run.
  void TrackSpawned(Engine::GameObject& content);
  void RemoveSpawnedContent();

 private:
  void Behave(Core::State state);
  void DestroyRunningWave();

  std::vector<Engine::Ref<Engine::GameObject>> m_Spawned;
};

}  // namespace Vorlaine::Shooter
