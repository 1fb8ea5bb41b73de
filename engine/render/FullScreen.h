#pragma once
// Full-screen passes: one triangle covering the target, its corners made from the vertex
// number, and `v_UV` running 0..1 across the viewport.
#include <string>

#include "engine/render/Shader.h"

namespace Engine {

// A shader for a full-screen pass from its fragment source (the vertex stage is added).
Shader MakeImageShader(std::string name, std::string fragmentSource);

// Draws the triangle with the program in use. GLES draws only with a vertex array bound,
// even an empty one: pass it.
void DrawFullScreen(unsigned vertexArray);

// Binds a 2D texture to a texture unit (the active unit changes to it).
void BindTexture(int unit, unsigned texture);

}  // namespace Engine
