#pragma once
#include <cstdint>

namespace Vorlaine::Module::Audio {

// Ambience follows the music volume and the ambience mixer group; sound effects follow the
// effect volume and the sound-effect group.
enum class SoundType : int32_t { SoundEffect = 0, Ambience = 1 };

}  // namespace Vorlaine::Module::Audio
