#pragma once
// The keys of every sound. The numbers are stored in editor data (a ship's music and bullet
// sound, a button's click sound), so they never change; the sound table is keyed by the
// names exactly as written here.
#include <cstdint>
#include <optional>
#include <string_view>

namespace Vorlaine::Shooter2D {

enum class AudioEvents : int32_t {
  None = 0, Shoot = 1, Explosion = 2, Hit = 3, Dash = 4, BGM_Vanilla = 5, WalkmanPlay = 6, MainMenu = 7,
  UI_Select = 8, UI_Move = 9, Overheat = 10, CountingText = 11, GradeApparition = 12, FinalGradeApparition = 13,
  Currency = 14, CurrencyAppear = 15, UI_Cancel = 16, UI_Buy = 17, SuperNova = 18, BGM_Drifter = 19,
  Bullet_Destroyer = 20, SlowDown = 21, ResetTime = 22, Roar = 23, RoarPrediction = 24, WormDeath = 25,
  DashFail = 26, KnightJump = 27, Knight_Fall = 28, Knight_Appear = 29, Knight_Laugh = 30, BGM_Mole = 31,
  EyeLaser = 32, EyeExplosion = 33, BGM_WarMachine = 34, BGM_Shinobi = 35, Claws_Appear = 36, Claw_Attack = 37,
  Heal = 38, GuardianAngel = 39, FreeDash = 40, DashExplosion = 41, Kamikaze = 42, Legacy = 43, BGM_Legend = 44,
  Asteroids = 45, Alarm = 46,
};

inline constexpr int AUDIO_EVENTS_COUNT = 47;

// The member name; throws std::out_of_range naming "audioEvent" for a value outside the list.
std::string_view ToString(AudioEvents audioEvent);
std::optional<AudioEvents> AudioEventsFromName(std::string_view name);

}  // namespace Vorlaine::Shooter2D

namespace Vorlaine::Module::Audio {

// Marks the game's event enumeration, so the audio manager can find it among the modules
// that carry one (see AudioEnumRegistry).
template <class E>
struct AudioEnumAttribute {
  static constexpr bool value = false;
};
template <>
struct AudioEnumAttribute<Shooter2D::AudioEvents> {
  static constexpr bool value = true;
};

}  // namespace Vorlaine::Module::Audio
