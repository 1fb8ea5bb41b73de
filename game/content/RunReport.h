#pragma once
// What a run did, for scripted runs (--report FILE.json) and balancing by simulation. It
// only listens, so a run is the same with or without it. Written when the program stops:
//
//   {"ship": {"index": 0, "name": "Vanilla", "bullet": "BULLET_DEFAULT"}, "shipPosition": [1.25, -3.5],
//    "seed": 7,
//    "state": "RESULT", "won": false, "startWave": 1, "waveReached": 6,
//    "waves": [{"wave": 1, "kills": 6, "hits": 0, "seconds": 14.25}, ...,
//              {"wave": 6, "kills": 2, "hits": 2, "seconds": null}],
//    "kills": 41, "hitsTaken": 3, "bossDied": false, "frames": 9000, "gameSeconds": 150.0}
//
// A wave's seconds are the game time from its creation to the kill that ended it (null while
// it runs); its kills are those it counted, its hits those the ship took while it ran.
// "kills" counts every kill the waves counted, "hitsTaken" every hit the ship took (a
// guardian angel's save included). "bossDied" says
// whether the boss of the last wave died. "shipPosition" is where the ship was at the end,
// to the last bit: two runs that went the same way end at the same point. A new run starts
// the record afresh; frames and game seconds are the program's.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/core/State.h"

namespace Vorlaine::Content {

class RunReport : public Engine::Component {
 public:
  struct Wave {
    int number = 0;
    int kills = 0;
    int hits = 0;
    double startedAt = 0;
    std::optional<double> seconds;
  };

  void Start() override;
  void Update() override;

  const std::vector<Wave>& Waves() const { return m_Waves; }
  int Kills() const { return m_Kills; }
  int HitsTaken() const { return m_HitsTaken; }
  bool BossDied() const { return m_BossDied; }

  nlohmann::ordered_json ToJson() const;
  // False, with a log line naming the file and the reason, when it cannot be written.
  bool Write(const std::filesystem::path& path) const;

 private:
  void Behave(Core::State state);
  void NewWave(int index);
  void CountKill(size_t wave);
  void CountHit();

  std::vector<Wave> m_Waves;
  int m_Kills = 0;
  int m_HitsTaken = 0;
  bool m_BossDied = false;
  // The running wave's kills and the last one's: the kill that ends a wave reaches it after
  // the next wave has begun.
  Engine::ScopedConnection m_RunningWaveKills;
  Engine::ScopedConnection m_EndedWaveKills;
};

}  // namespace Vorlaine::Content
