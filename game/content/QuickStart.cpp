/*
 * Launches a run straight from the command-line options. AddQuickStart checks the ship, start wave
 * and bullet kind against the content and throws before anything is added to the scene, so a
 * QuickStart component always holds a ship that was found. When the component starts, it gives
 * that ship to the player and to DAManager first, and only then moves GameManager into the
 * tutorial or into play.
 */
#include "game/content/QuickStart.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/content/GameScene.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/shooter/enemies/EnemyManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/player/PlayerBehaviour.h"

namespace Vorlaine::Content {
namespace {

using Module::Pooling::PoolType;

constexpr std::array PLAYER_BULLETS = {PoolType::BULLET_DEFAULT,  PoolType::BOOMERANG_BULLET, PoolType::BOUNCING_BULLET,
                                       PoolType::BULLET_DESTROYER, PoolType::BULLET_MINE,     PoolType::PIERCING_BULLET};

// An unknown name and a known pool type that is not in PLAYER_BULLETS are refused alike, with the
// accepted kinds listed in the message. The empty result is tested first, so the type is read only
// when there is one.
PoolType PlayerBullet(const std::string& name) {
  const auto type = Module::Pooling::PoolTypeFromName(name);
  if (!type || std::find(PLAYER_BULLETS.begin(), PLAYER_BULLETS.end(), *type) == PLAYER_BULLETS.end()) {
    std::string kinds;
    for (PoolType t : PLAYER_BULLETS) kinds += fmt::format("{}{}", kinds.empty() ? "" : ", ", Module::Pooling::ToString(t));
    throw std::invalid_argument(fmt::format("--bullet: '{}' is not a player bullet kind ({})", name, kinds));
  }
  return *type;
}

}  // namespace

void QuickStart::Start() {
  Core::GameManager& game = *Core::GameManager::Instance;
  // Subscribed before the state is changed below, so no change made by this launch is missed.
  if (m_UntilEnd)
    Listen(game.OnStateChanged, [](Core::State s) {
      if (s == Core::State::RESULT) Engine::Application::Quit();
    });
  // The player keeps a pointer to this component's own copy, so the component must outlive every
  // use of Data.
  Shooter::PlayerBehaviour::Instance->Data = &m_Ship;
  Shooter::DAManager::Instance->ChangeDA(m_Ship);
  Engine::Log::Info("QuickStart", "flying {} with {}{}", m_Ship.SpaceShipName_ENG, Module::Pooling::ToString(m_Ship.BulletType),
                    m_StartWave > 1 ? fmt::format(" from wave {}", m_StartWave) : "");
  // A first launch goes through the tutorial, as a launch from the ship selection does.
  Core::DataManager* data = Core::DataManager::Instance;
  // Without a DataManager the tutorial is skipped and the run starts directly.
  if (m_Tutorial && data && !data->Data().Tutorial) {
    // This path returns before the wave index is set, so a start wave has no effect on it.
    game.Tutorial();
    return;
  }
  game.InGame();
  // The run has just counted its waves from 0; its first wave, a second from now, is this one.
  Shooter::EnemyManager::Instance->m_WaveIndex = m_StartWave - 1;
}

void AddQuickStart(Engine::Scene& scene, const GameContent& content, const Engine::AppOptions& options) {
  auto ship = std::find_if(content.ships.begin(), content.ships.end(),
                           [&](const Shooter::SpaceShipData& s) { return s.Index == options.quickstartShip; });
  if (ship == content.ships.end()) throw std::invalid_argument(fmt::format("--quickstart: there is no ship {}", options.quickstartShip));
  // A start wave of 1 or less is not checked, so a ship with no waves listed still passes with it.
  if (options.startWave > 1 && options.startWave > static_cast<int>(ship->Waves.size()))
    throw std::invalid_argument(fmt::format("--wave {}: {} has {} waves", options.startWave, ship->SpaceShipName_ENG, ship->Waves.size()));
  // A copy, so that the bullet override leaves the ship in the shared content as it was.
  Shooter::SpaceShipData chosen = *ship;
  if (!options.bullet.empty()) chosen.BulletType = PlayerBullet(options.bullet);
  scene.CreateObject("QuickStart").AddComponent<QuickStart>(std::move(chosen), options.startWave, options.untilEnd).m_Tutorial =
      options.tutorial;
}

}  // namespace Vorlaine::Content
