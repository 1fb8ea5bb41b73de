#pragma once
// The wave enemies and what goes with them: the follower, the shooter with its ring of spawn
// points, the protector with its shield, the tutorial target, the enemy bullet, the hit and
// destruction bursts, and the apparition effect that announces a wave part. All are neon
// outlines that take the palette's SecondColor (the enemy side) when they are enabled.
//
// Hierarchy of an enemy: the root carries the behaviour and its body collider (tagged
// "Enemy", on the bounce-target layer), "Visual" the body's look (squashed on hits), and
// "AimTarget" a collider on the aim-lock layer that only the ship's aim ray sees.
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/content/PoolContent.h"

namespace Engine {
class GameObject;
class ParticleSystem;
}  // namespace Engine

namespace Vorlaine::Content {

inline constexpr const char* ENEMY_TAG = "Enemy";
inline constexpr const char* ENEMY_BULLET_TAG = "EnemyBullet";
inline constexpr const char* SHIELD_TAG = "Shield";

Engine::ObjectTemplate FollowerTemplate();   // ENEMY_DEFAULT
Engine::ObjectTemplate ShooterTemplate();    // ENEMY_DISTANCE
Engine::ObjectTemplate ProtectorTemplate();  // ENEMY_SHIELD
Engine::ObjectTemplate EnemyBulletTemplate();  // BULLET_ENEMY
Engine::ObjectTemplate EnemyHitTemplate();      // FX_ENEMY_HIT
Engine::ObjectTemplate EnemyDestroyTemplate();  // FX_ENEMY_DESTROY
// Not pooled: the tutorial places its targets.
Engine::ObjectTemplate TutorialTargetTemplate();

// Gives a wave part its apparition effect: sparks gathering to the part's position for
// `appearDelay` seconds, in the palette's apparition gradients. Returns the system to play.
Engine::Ref<Engine::ParticleSystem> AddApparitionEffect(Engine::GameObject& part, float appearDelay);

// The pools of the enemies, their bullets and effects, in PoolType order.
std::vector<PoolData> EnemyPools();

}  // namespace Vorlaine::Content
