#pragma once
// The look of the stretchable joystick: a rubber band from the touch-down point toward the
// finger, drawn by the UI-quad shader "UI/StretchedJoystick" from its image's material.
#include <memory>

#include "engine/render/Material.h"

namespace Vorlaine::Content {

inline constexpr const char* STRETCHED_JOYSTICK_SHADER = "UI/StretchedJoystick";

// A fresh material for one joystick's image (each joystick sets its own "_Ratio"), with
// round ends of half the unstretched image each; adds the shader to the library first.
std::shared_ptr<Engine::Material> MakeStretchedJoystickMaterial();

}  // namespace Vorlaine::Content
