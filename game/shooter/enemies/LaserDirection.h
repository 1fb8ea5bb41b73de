#pragma once
// The axis a laser fence moves along; its beam runs across it.
#include <cstdint>

namespace Vorlaine::Shooter {

enum class LaserDirection : int32_t {
  HORIZONTAL = 0,  // moves along x, the beam runs along y
  VERTICAL = 1,    // moves along y, the beam runs along x
};

}  // namespace Vorlaine::Shooter
