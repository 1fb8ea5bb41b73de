/*
 * Keeps a running record of a run from game events and turns it into JSON on request. Start
 * subscribes to state changes, new waves and damage; each new wave then subscribes to its own
 * kills. Entering play afresh clears the record, and a wave is closed by the arrival of the next
 * wave event, so its duration is known only from then on.
 */
#include "game/content/RunReport.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WholeFile.h"
#include "game/core/GameManager.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/enemies/WaveInfo.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/SpaceShipData.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Content {
namespace {

using Core::GameManager;
using Core::State;

// Game time to the millisecond: a reader compares reports, not float noise.
double Seconds(double t) { return std::round(t * 1000) / 1000; }

}  // namespace

void RunReport::Start() {
  // Each source is optional: a missing manager leaves its part of the record at the defaults.
  if (GameManager::Instance) Listen(GameManager::Instance->OnStateChanged, [this](State s) { Behave(s); });
  if (Shooter::EnemyManager::Instance) Listen(Shooter::EnemyManager::Instance->OnNewWave, [this](int i) { NewWave(i); });
  if (Shooter::PlayerBehaviour::Instance) Listen(Shooter::PlayerBehaviour::Instance->OnTakeDamage, [this] { CountHit(); });
}

void RunReport::Update() {
  // The flag only lasts while the run is in play: leaving it clears it.
  const Shooter::Skills::Library* library = Shooter::Skills::Library::Instance;
  // Latched here, and cleared only when a new run begins.
  if (library && library->BossKilled) m_BossDied = true;
}

void RunReport::Behave(State state) {
  // Resuming from a pause also enters INGAME, and must not wipe the run in progress.
  if (state != State::INGAME || GameManager::Instance->PreviousState == State::PAUSE) return;
  m_Waves.clear();
  m_Kills = 0;
  m_HitsTaken = 0;
  m_BossDied = false;
  // The kill callbacks hold indexes into the list just cleared, so they are dropped with it.
  m_RunningWaveKills = {};
  m_EndedWaveKills = {};
}

void RunReport::NewWave(int index) {
  // Read once, so one wave ends at the very moment the next begins. A wave started at 12.0 and
  // closed at 26.2504 lasts 14.25 seconds.
  const double now = Engine::Time::GameTime();
  // The same number again: the last wave ended and nothing came after it.
  if (!m_Waves.empty() && !m_Waves.back().seconds) m_Waves.back().seconds = Seconds(now - m_Waves.back().startedAt);
  if (!m_Waves.empty() && m_Waves.back().number == index) return;
  m_Waves.push_back({.number = index, .startedAt = now});
  // Moved before the new subscription replaces it, which keeps the previous wave's last kill
  // countable and lets go of the wave before that.
  m_EndedWaveKills = std::move(m_RunningWaveKills);
  // The callback captures an index, not a reference, because a later push_back may move the waves
  // in memory.
  if (Shooter::WaveInfo* wave = Shooter::WaveInfo::Instance)
    m_RunningWaveKills = wave->OnEnemyKilled.Subscribe([this, i = m_Waves.size() - 1] { CountKill(i); });
}

void RunReport::CountKill(size_t wave) {
  ++m_Kills;
  ++m_Waves[wave].kills;
}

void RunReport::CountHit() {
  ++m_HitsTaken;
  // A hit after the last wave has closed counts in the total only, so the waves' hits can add up
  // to less than hitsTaken.
  if (!m_Waves.empty() && !m_Waves.back().seconds) ++m_Waves.back().hits;
}

nlohmann::ordered_json RunReport::ToJson() const {
  nlohmann::ordered_json report;
  const Shooter::PlayerBehaviour* ship = Shooter::PlayerBehaviour::Instance;
  if (ship && ship->Data) {
    report["ship"] = {{"index", ship->Data->Index},
                      {"name", ship->Data->SpaceShipName_ENG},
                      {"bullet", Module::Pooling::ToString(ship->Data->BulletType)}};
  } else {
    report["ship"] = nullptr;
  }
  // Set to null first so the key is present, and in this place, even without a ship.
  report["shipPosition"] = nullptr;
  if (ship) report["shipPosition"] = {ship->GetTransform().Position().x, ship->GetTransform().Position().y};
  report["seed"] = Engine::Random::CurrentSeed();
  const GameManager* game = GameManager::Instance;
  report["state"] = game ? Core::ToString(game->CurrentState) : "?";
  report["won"] = game && game->HasWon;
  report["startWave"] = m_Waves.empty() ? 0 : m_Waves.front().number;
  report["waveReached"] = Shooter::EnemyManager::Instance ? Shooter::EnemyManager::Instance->WaveIndex() : 0;
  nlohmann::ordered_json waves = nlohmann::ordered_json::array();
  for (const Wave& w : m_Waves) {
    // The null holds the place of seconds, which is overwritten only for a wave that has ended.
    nlohmann::ordered_json entry = {{"wave", w.number}, {"kills", w.kills}, {"hits", w.hits}, {"seconds", nullptr}};
    if (w.seconds) entry["seconds"] = *w.seconds;
    waves.push_back(std::move(entry));
  }
  report["waves"] = std::move(waves);
  report["kills"] = m_Kills;
  report["hitsTaken"] = m_HitsTaken;
  report["bossDied"] = m_BossDied;
  report["frames"] = Engine::Time::FrameCount();
  report["gameSeconds"] = Seconds(Engine::Time::GameTime());
  return report;
}

bool RunReport::Write(const std::filesystem::path& path) const {
  std::error_code ignored;
  // A failure here is not reported by itself: the write below then fails and logs its reason.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  const std::string text = ToJson().dump(2) + "\n";
  std::string reason;
  if (!Engine::WriteWholeFile(path.string(), text, reason)) {
    Engine::Log::Error("RunReport", "cannot write {}: {}", path.string(), reason);
    return false;
  }
  Engine::Log::Info("RunReport", "wrote {}", path.string());
  return true;
}

}  // namespace Vorlaine::Content
