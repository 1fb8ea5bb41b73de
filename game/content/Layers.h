#pragma once
// The physics layers of the scene's objects. 8, 10 and 12 are read by the game's rules
// (bounce targets, aim lock, eye laser obstacles); the others keep pairs that never matter
// (bullets with bullets, the ship with its own bullets, enemy bullets with enemies) out of
// the contact search. Wave enemies and their shields are bounce targets; their aim targets,
// which only the aim ray looks for, meet nothing.
namespace Vorlaine::Content::Layers {

inline constexpr int BOUNCE_TARGETS = 8;
inline constexpr int PLAYER_BULLETS = 9;
inline constexpr int AIM_LOCK = 10;
inline constexpr int PLAYER = 11;
inline constexpr int EYE_LASER_OBSTACLES = 12;
inline constexpr int ENEMY_BULLETS = 13;
// Asteroids, lasers and discs: they meet the ship alone.
inline constexpr int HAZARDS = 14;
// Where a hazard is about to strike (a laser warming up, an asteroid salvo's band): shapes
// that meet nothing, for the built-in pilot to see what a player sees.
inline constexpr int WARNINGS = 15;

}  // namespace Vorlaine::Content::Layers
