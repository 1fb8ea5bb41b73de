/*
 * Draws an element's rectangle by one of three routes, tried in order: the material's UI-quad
 * shader, the sprite's texture, then a vector shape from the renderer. Draw rejects invisible
 * cases first and moves on to the plain routes when the shader route is missing or the renderer
 * declines it. Fill settings act differently per route: the shape passes them on in its style,
 * while the texture has its corners and uv region cut together. The shader lookup is cached until
 * SetMaterial clears it.
 */
#include "engine/ui/Image.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Texture.h"

namespace Engine::UI {

// Reports 0 without a texture, so a plain shape does not push a layout group to make room for it.
float Image::PreferredSize(Axis axis) { return m_Sprite.texture ? m_Sprite.size[static_cast<int>(axis)] : 0.0f; }

void Image::Draw(UiDrawContext& context, float groupAlpha) {
  const Color color = DrawColor(groupAlpha);
  if (color.a <= 0.0f) return;
  const Rect rect = GetRectTransform().GetRect();
  if (rect.width <= 0 || rect.height <= 0) return;
  const bool filled = m_Type == ImageType::Filled;
  if (filled && m_FillAmount <= 0) return;
  // A non-null shader implies a non-null material, because SetMaterial clears the cached result
  // whenever the material changes.
  if (Shader* shader = MaterialShader()) {
    UiQuad quad;
    Corners(rect.Min(), rect.Max(), quad.corners);
    quad.uvRect = m_Sprite.uvRect;
    quad.color = color;
    if (context.renderer.DrawUiQuad(*shader, *m_Material, quad)) return;
  }
  if (m_Sprite.texture) {
    DrawTextured(context, color, rect);
    return;
  }

  Sprite sprite = m_Sprite;
  sprite.size = rect.Size();
  sprite.pivot = {0.5f, 0.5f};
  // The element's origin is its pivot, but the sprite is drawn about its centre. A 100 by 40
  // rectangle with its pivot at the bottom left is moved by (50, 20); the turn below then happens
  // about that centre.
  glm::mat4 model = glm::translate(WorldMatrix(GetTransform()), glm::vec3(rect.Center(), 0));
  SpriteStyle style;
  style.color = color;
  style.order = context.order;
  if (filled) {
    style.fillAmount = m_FillAmount;
    switch (m_FillMethod) {
      case ImageFillMethod::Horizontal:
        style.fill = Engine::FillMethod::Horizontal;
        style.fillReversed = m_FillOrigin == static_cast<int>(UI::FillOrigin::Right);
        break;
      case ImageFillMethod::Vertical:
        style.fill = Engine::FillMethod::Vertical;
        style.fillReversed = m_FillOrigin == static_cast<int>(UI::FillOrigin::Top);
        break;
      case ImageFillMethod::Radial360: {
        // The shape shader sweeps from the top; other origins turn the shape under the sweep
        // by quarter turns (its size swapped to keep covering the rectangle).
        static constexpr int QUARTER_TURNS_CLOCKWISE[4] = {2, 1, 0, 3};  // bottom, right, top, left
        // The mask keeps the index within the table for any stored origin. Origin 1 (right) gives
        // one turn, so a 100 by 40 shape is drawn as 40 by 100 and covers the rectangle again once
        // rotated.
        const int turns = QUARTER_TURNS_CLOCKWISE[m_FillOrigin & 3];
        if (turns) model = glm::rotate(model, glm::radians(-90.0f * turns), glm::vec3(0, 0, 1));
        if (turns & 1) sprite.size = {rect.height, rect.width};
        style.fill = Engine::FillMethod::Radial360;
        style.fillReversed = !m_FillClockwise;
        break;
      }
    }
  }
  context.renderer.DrawSprite(sprite, model, style);
}

void Image::DrawTextured(UiDrawContext& context, const Color& color, const Rect& rect) {
  glm::vec2 min = rect.Min();
  glm::vec2 max = rect.Max();
  glm::vec4 uv = m_Sprite.uvRect;  // x, y, width, height; y from the top of the texture
  // A texture is cut rather than swept: bars fill, a radial fill shows the whole icon.
  if (m_Type == ImageType::Filled && m_FillAmount < 1) {
    // Corners and uv shrink by the same fraction, so the visible part is not squeezed. Filling
    // 0.25 of a 200 wide bar from the right leaves the last 50 units, with uv.x moved on by 0.75
    // of the region.
    const float a = m_FillAmount;
    if (m_FillMethod == ImageFillMethod::Horizontal) {
      if (m_FillOrigin == static_cast<int>(UI::FillOrigin::Right)) {
        min.x = max.x - rect.width * a;
        // Needs the full uv width, so it must run before uv.z is scaled.
        uv.x += uv.z * (1 - a);
      } else {
        max.x = min.x + rect.width * a;
      }
      uv.z *= a;
    } else if (m_FillMethod == ImageFillMethod::Vertical) {
      if (m_FillOrigin == static_cast<int>(UI::FillOrigin::Top)) {
        min.y = max.y - rect.height * a;
      } else {
        max.y = min.y + rect.height * a;
        // Texture y runs downwards, so keeping the bottom part means skipping the upper 1 - a of
        // the region; a fill from the top keeps uv.y.
        uv.y += uv.w * (1 - a);
      }
      uv.w *= a;
    }
  }
  glm::vec3 corners[4];
  Corners(min, max, corners);
  context.renderer.DrawQuad(m_Sprite.texture, corners, uv, color, context.order,
                            m_Sprite.texture->Format() == TextureFormat::R8);
}

// Counter-clockwise from the bottom left, in world space. RectTransform::GetWorldCorners uses
// another order, so the two arrays are not interchangeable.
void Image::Corners(glm::vec2 min, glm::vec2 max, glm::vec3 corners[4]) const {
  const Transform& t = GetTransform();
  corners[0] = t.TransformPoint({min.x, min.y, 0});
  corners[1] = t.TransformPoint({max.x, min.y, 0});
  corners[2] = t.TransformPoint({max.x, max.y, 0});
  corners[3] = t.TransformPoint({min.x, max.y, 0});
}

Shader* Image::MaterialShader() {
  // A material's shader name never changes, so the search runs once per material.
  if (m_ShaderResolved) return m_Shader;
  // Set before the search so that a failure is remembered too: the warning is not repeated each
  // frame, and a shader registered later is not picked up until SetMaterial is called again.
  m_ShaderResolved = true;
  m_Shader = nullptr;
  if (!m_Material || m_Material->ShaderName().empty()) return nullptr;
  Shader* shader = ShaderLibrary::Find(m_Material->ShaderName());
  if (!shader) {
    Log::Warning("UI", "image '{}': no shader named \"{}\"; it is drawn plain", GetGameObject().Name(),
                 m_Material->ShaderName());
  } else if (shader->Kind() != ShaderKind::UiQuad) {
    Log::Warning("UI", "image '{}': shader \"{}\" is not a UI-quad shader; it is drawn plain", GetGameObject().Name(),
                 m_Material->ShaderName());
  } else {
    m_Shader = shader;
  }
  return m_Shader;
}

}  // namespace Engine::UI
