#pragma once
// The player's projectiles and their effects: the six bullet kinds (neon shapes around a
// trigger collider tagged "Bullet"), their pooled impact bursts, and the one-shot overheat
// and dash effects the ship spawns.
//
// Hierarchy of a bullet: the root carries the behaviour and the collider; its child
// "VisualParent" (popped in scale at launch) holds a glow and the spinning child "Visual".
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "game/content/PoolContent.h"

namespace Vorlaine::Content {

inline constexpr const char* BULLET_TAG = "Bullet";

Engine::ObjectTemplate PlayerBulletTemplate();
Engine::ObjectTemplate BoomerangBulletTemplate();
Engine::ObjectTemplate BouncingBallTemplate();
Engine::ObjectTemplate DestroyerBulletTemplate();
Engine::ObjectTemplate MineBulletTemplate();
Engine::ObjectTemplate PiercingBulletTemplate();
// Not pooled: the shuriken skill instantiates its blades.
Engine::ObjectTemplate ShurikenBulletTemplate();
// The blaze trail's burning patch (BLAZE_TRAIL): a bullet that stays put and is never used up.
Engine::ObjectTemplate BlazeTrailPieceTemplate();

// Pooled impact effects (PooledParticle), coloured from the palette's bullet gradient.
Engine::ObjectTemplate PlayerBulletImpactTemplate();     // FX_PLAYER_BULLET
Engine::ObjectTemplate DestroyerImpactTemplate();        // FX_PLAYER_BULLET_DESTROYER
Engine::ObjectTemplate MineExplosionTemplate();          // FX_PLAYER_BULLET_MOLE
Engine::ObjectTemplate PiercingImpactTemplate();         // FX_PIERCING_BULLET

// One-shot effects, instantiated and destroyed by themselves: the burst when the overwhelm
// state begins (ShootBehaviour::m_FX_OverHeat) and the puff where a dash starts
// (DashBehaviour::m_DashParticlePrefab). They take the palette when they are built.
Engine::ObjectTemplate OverheatEffectTemplate();
Engine::ObjectTemplate DashEffectTemplate();

// The pools of the player's projectiles and impact effects, in PoolType order.
std::vector<PoolData> ProjectilePools();
// ApplyPools with those pools.
int ApplyProjectilePools(Module::Pooling::PoolManager& manager, Engine::Transform* poolsParent = nullptr);

}  // namespace Vorlaine::Content
