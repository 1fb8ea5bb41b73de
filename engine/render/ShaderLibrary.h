#pragma once
// Shaders found by name. Built in: "Hidden/Negative" (the colour inversion image pass) and
// "Hidden/Copy" (an image pass that changes nothing). Games may add their own.
#include <memory>
#include <string_view>

#include "engine/render/Shader.h"

namespace Engine::ShaderLibrary {

// Null when no shader has that name. Whether it runs on this GPU: Shader::IsSupported().
Shader* Find(std::string_view name);
// Adds a shader under its own name, replacing one of the same name.
Shader& Add(Shader shader);

}  // namespace Engine::ShaderLibrary
