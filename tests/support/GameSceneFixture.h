#pragma once
// The game's real scene, headless (no window, silent sound), stepped at a fixed frame time:
// scenario tests drive it through the same joysticks and buttons a player uses.
#include <cmath>
#include <initializer_list>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/app/MainLoop.h"
#include "engine/audio/AudioDevice.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/content/GameScene.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/module/audio/GameAudio.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/input/InputManager.h"
#include "game/shooter/player/DashBehaviour.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/ShootBehaviour.h"
#include "support/SceneFixture.h"
#include "support/SoundCacheApart.h"

class GameSceneFixture : public SceneFixture {
 protected:
  // `stored`: texts in the key-value store before the game starts, by key.
  // `warmUpFrames`: frames stepped once the scene is built, before the test begins.
  // `beforeBuild` runs with the store in place, before the scene is built (a record saved by
  // an earlier launch, the device's language).
  explicit GameSceneFixture(std::initializer_list<std::pair<std::string_view, std::string_view>> stored = {},
                            int warmUpFrames = 2, const std::function<void()>& beforeBuild = nullptr)
      : m_Store((Engine::KeyValueStore::SetInstance(std::make_shared<Engine::MemoryKeyValueStore>()), 0)),
        m_SoundCache(KeepTheSoundCacheApart()),
        m_Audio(Vorlaine::Module::Audio::GameAudio::OpenDevice(true)),
        content(Vorlaine::Content::LoadGameContent()) {
    for (auto [key, text] : stored) Engine::KeyValueStore::Instance().SetString(key, text);
    if (beforeBuild) beforeBuild();
    Vorlaine::Content::GameScene::Build(scene, content, Engine::AppOptions{});
    StepFrames(warmUpFrames);
  }
  explicit GameSceneFixture(const std::function<void()>& beforeBuild) : GameSceneFixture({}, 2, beforeBuild) {}

  // The app's loop: platform events (pushed by InputDriver) first, then the frame.
  void Play(float seconds) {
    for (int i = 0; i < static_cast<int>(std::ceil(seconds * 60 - 1e-3f)); ++i) {
      Engine::PumpEvents(nullptr);
      StepFrames(1);
    }
  }

  // What the ship selection screen does, then a new run.
  void StartRun(int shipIndex = 0) {
    ship().Data = &content.ships.at(shipIndex);
    Vorlaine::Shooter::DAManager::Instance->ChangeDA(content.ships.at(shipIndex));
    game().InGame();
    StepFrames(1);
  }

  Vorlaine::Core::GameManager& game() { return *Vorlaine::Core::GameManager::Instance; }
  Vorlaine::Core::Data& save() { return Vorlaine::Core::DataManager::Instance->Data(); }
  Vorlaine::Shooter::PlayerBehaviour& ship() { return *Vorlaine::Shooter::PlayerBehaviour::Instance; }
  Vorlaine::Shooter::InputManager& input() { return *Vorlaine::Shooter::InputManager::Instance; }
  Vorlaine::Shooter::DashBehaviour& dash() { return *ship().m_DashBehaviour; }
  Vorlaine::Shooter::ShootBehaviour& gun() { return *ship().m_ShootBehaviour; }
  glm::vec3 shipPosition() { return ship().GetTransform().Position(); }

  // A hostile trigger at `position`: what an enemy or an enemy bullet is to the ship.
  Engine::GameObject& SpawnHostile(glm::vec3 position, const char* tag = "Enemy") {
    Engine::GameObject& o = scene.CreateObject("Hostile");
    o.SetTag(tag);
    o.GetTransform().SetPosition(position);
    o.AddComponent<Engine::CircleCollider2D>().SetRadius(0.4f);
    return o;
  }

  // Holds a joystick deflected along `direction` (length 0..1) from the middle of its half.
  void HoldMovement(glm::vec2 direction) { Hold(*input().m_MovementJoystick, {480, 540}, direction); }
  void HoldAim(glm::vec2 direction) { Hold(*input().m_AimJoystick, {1440, 540}, direction); }
  void ReleaseMovement() { input().m_MovementJoystick->Release(); }
  void ReleaseAim() { input().m_AimJoystick->Release(); }

 private:
  static void Hold(Parlwick::Controls::MovableVirtualJoystick& stick, glm::vec2 centre, glm::vec2 direction) {
    stick.AnchorOnScreen(centre);
    stick.MoveTo(centre + direction * stick.m_MaxRadius);
  }

  int m_Store;
  [[maybe_unused]] int m_SoundCache;
  std::unique_ptr<Engine::AudioDevice> m_Audio;

 protected:
  Vorlaine::Content::GameContent content;
};
