#pragma once
// A scene with what player bullets read (the game manager, the palette, the gameplay
// modifiers with the arena, the ship) and the projectile pools filled from the
// game's own templates; plus targets that act as enemies, shields and bosses do: they
// recognise a bullet by its tag, read its damage and consume it.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/content/ProjectileTemplates.h"
#include "game/core/GameManager.h"
#include "game/module/pooling/ObjectPool.h"
#include "game/module/pooling/PoolManager.h"
#include "game/shooter/fx/DAManager.h"
#include "game/shooter/player/PlayerBehaviour.h"
#include "game/shooter/player/PlayerController.h"
#include "game/shooter/projectiles/BouncingBall.h"
#include "game/shooter/projectiles/BulletBehaviour.h"
#include "game/shooter/projectiles/Damageable.h"
#include "game/shooter/skills/Library.h"
#include "support/SceneFixture.h"

namespace BulletTest {

using Vorlaine::Module::Pooling::ObjectPool;
using Vorlaine::Module::Pooling::PoolManager;
using Vorlaine::Module::Pooling::PoolType;
using Vorlaine::Shooter::BulletBehaviour;

struct Hit {
  const Engine::Transform* source;
  int damage;
};

// A wave enemy, a shield, or something that only takes blast damage.
class Target : public Engine::Component, public Vorlaine::Shooter::IDamageable {
 public:
  enum class Mode {
    Enemy,    // consumes bullets that are consumed on collision, as enemies do
    Shield,   // consumes every bullet
    Passive,  // only takes area damage
  };
  explicit Target(Mode mode) : m_Mode(mode) {}

  void TakeDamage(Engine::Transform& source, int damage) override { blasts.push_back({&source, damage}); }

  void OnTriggerEnter2D(Engine::Collider2D& other) override {
    if (m_Mode == Mode::Passive || !other.CompareTag("Bullet")) return;
    auto* bullet = other.GetGameObject().GetComponent<BulletBehaviour>();
    if (!bullet) return;
    contacts.push_back(bullet->Damage());
    if (m_Mode == Mode::Shield || bullet->DestroyOnCollision()) {
      if (auto* ball = dynamic_cast<Vorlaine::Shooter::BouncingBall*>(bullet)) ball->SetLastEnemy(&GetTransform());
      bullet->DestroyEffect();
    }
  }

  std::vector<int> contacts;  // damage read from each bullet that touched it
  std::vector<Hit> blasts;    // area damage taken

 private:
  Mode m_Mode;
};

class Boss : public Engine::Component, public Vorlaine::Shooter::IBossDamageable {
 public:
  void TakeDamage(int damage) override { blasts.push_back(damage); }
  std::vector<int> blasts;
};

class BulletScene : public SceneFixture {
 protected:
  static constexpr int POOL_SIZE = 12;
  // The ship's ranges, half a unit inside the arena set below; bullets fly 2 units further.
  static constexpr glm::vec2 SHIP_X{-10, 10};
  static constexpr glm::vec2 SHIP_Y{-5, 5};

  BulletScene() {
    Engine::PhysicsWorld::Of(scene);
    Engine::TweenManager::Current();
    Engine::GameObject& managers = scene.CreateObject("Managers");
    game = &managers.AddComponent<Vorlaine::Core::GameManager>();
    library = &managers.AddComponent<Vorlaine::Shooter::Skills::Library>();
    library->ClampX = {-10.5f, 10.5f};
    library->ClampY = {-5.5f, 5.5f};
    paletteObject = &scene.CreateObject("DAManager");
    palette = &paletteObject->AddComponent<Vorlaine::Shooter::DAManager>();
    palette->FirstColor = FIRST;
    palette->ThirdColor = THIRD;

    Engine::GameObject& player = scene.CreateObject("Player");
    player.AddComponent<Vorlaine::Shooter::PlayerController>();
    ship = &player.AddComponent<Vorlaine::Shooter::PlayerBehaviour>();

    pools = &scene.CreateObject("Pools").AddComponent<PoolManager>();
    for (const auto& data : Vorlaine::Content::ProjectilePools()) {
      Engine::GameObject& o = scene.CreateObject(std::string(ToString(data.type)));
      pools->PoolField(data.type) = o.AddComponent<ObjectPool>(data.object, POOL_SIZE, data.extensionMethod, 0);
    }
  }
  ~BulletScene() override { Vorlaine::Core::GameManager::SetShipMusicSource(nullptr); }

  // Takes a bullet and aims it, as the ship's gun does.
  template <class B = BulletBehaviour>
  B& Fire(PoolType type, glm::vec3 position = glm::vec3(0), glm::vec3 direction = {1, 0, 0}) {
    Engine::GameObject* o = pools->PoolTake(type);
    EXPECT_NE(o, nullptr);
    o->GetTransform().SetPosition(position);
    B* bullet = o->GetComponent<B>();
    EXPECT_NE(bullet, nullptr) << "pool " << ToString(type);
    bullet->m_Direction = direction;
    return *bullet;
  }

  Target& AddTarget(glm::vec2 position, Target::Mode mode, const char* tag = "Enemy", float radius = 0.3f,
                    int layer = 8) {
    Engine::GameObject& o = scene.CreateObject(tag);
    o.SetTag(tag);
    o.SetLayer(layer);
    o.GetTransform().SetPosition(glm::vec3(position, 0));
    auto& t = o.AddComponent<Target>(mode);
    o.AddComponent<Engine::CircleCollider2D>(radius);
    return t;
  }

  // Life time of the next bullets of `type` (it is scheduled when a bullet is taken).
  void SetLifeTime(PoolType type, float seconds) {
    for (Engine::GameObject* o : Copies(type)) o->GetComponent<BulletBehaviour>()->m_DestroyDelay = seconds;
  }

  ObjectPool& Pool(PoolType type) { return *pools->PoolField(type).Get(); }
  int Busy(PoolType type) { return Pool(type).BusyCount(); }

  // The copies a pool holds, in the order it built (and, fresh, hands them out).
  std::vector<Engine::GameObject*> Copies(PoolType type) {
    std::vector<Engine::GameObject*> out;
    for (Engine::Transform* child : Pool(type).GetTransform().Children()) out.push_back(&child->GetGameObject());
    return out;
  }
  // The effects of `type` in play, where they are.
  std::vector<glm::vec3> EffectsAt(PoolType type) {
    std::vector<glm::vec3> out;
    for (Engine::GameObject* o : Copies(type))
      if (o->ActiveSelf()) out.push_back(o->GetTransform().Position());
    return out;
  }

  static glm::vec3 Position(const BulletBehaviour& b) { return b.GetTransform().Position(); }
  static float Spin(const BulletBehaviour& b) { return b.m_Visual->GetTransform().EulerAngles().z; }

  static constexpr Engine::Color FIRST{0.1f, 0.8f, 0.3f, 1};
  static constexpr Engine::Color THIRD{0.9f, 0.2f, 0.6f, 1};

  Vorlaine::Core::GameManager* game = nullptr;
  Vorlaine::Shooter::Skills::Library* library = nullptr;
  Engine::GameObject* paletteObject = nullptr;
  Vorlaine::Shooter::DAManager* palette = nullptr;
  Vorlaine::Shooter::PlayerBehaviour* ship = nullptr;
  PoolManager* pools = nullptr;
};

inline bool Near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-3f) {
  return glm::distance(a, b) <= tolerance;
}
inline bool SameColor(const Engine::Color& a, const Engine::Color& b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
         std::abs(a.a - b.a) < 1e-4f;
}

}  // namespace BulletTest
