#pragma once
// A filled rectangle of the UI: a vector shape from the renderer (a plain box unless told
// otherwise) or a texture region (an icon, a glyph), stretched over the element's rectangle
// and tinted by its colour. A filled image shows only part of itself: a bar growing from one
// side, or a pie sweeping round from one edge. An image whose material names a UI-quad
// shader of the library is drawn by that shader instead (with the material's floats).
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine::UI {

enum class ImageType { Simple, Filled };
enum class ImageFillMethod { Horizontal, Vertical, Radial360 };
// Fill origins: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1;
// Radial360 Bottom 0 / Right 1 / Top 2 / Left 3.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Graphic, public ILayoutElement {
 public:
  const Sprite& GetSprite() const { return m_Sprite; }
  // The sprite's size is ignored: the image fills its rectangle.
  void SetSprite(const Sprite& sprite) { m_Sprite = sprite; }

  // Shared with whoever drives its floats; null draws the plain image.
  const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
  void SetMaterial(std::shared_ptr<Material> material) {
    m_Material = std::move(material);
    m_ShaderResolved = false;
  }

  ImageType Type() const { return m_Type; }
  void SetType(ImageType type) { m_Type = type; }
  ImageFillMethod FillMethod() const { return m_FillMethod; }
  void SetFillMethod(ImageFillMethod method) { m_FillMethod = method; }
  float FillAmount() const { return m_FillAmount; }
  void SetFillAmount(float amount) { m_FillAmount = amount < 0 ? 0 : (amount > 1 ? 1 : amount); }
  int FillOrigin() const { return m_FillOrigin; }
  void SetFillOrigin(int origin) { m_FillOrigin = origin; }
  void SetFillOrigin(UI::FillOrigin origin) { m_FillOrigin = static_cast<int>(origin); }
  void SetFillOrigin(Origin360 origin) { m_FillOrigin = static_cast<int>(origin); }
  bool FillClockwise() const { return m_FillClockwise; }
  void SetFillClockwise(bool clockwise) { m_FillClockwise = clockwise; }

  void Draw(UiDrawContext& context, float groupAlpha) override;

  // A texture has a natural size; a vector shape has none.
  float MinSize(Axis) override { return 0; }
  float PreferredSize(Axis axis) override;
  float FlexibleSize(Axis) override { return 0; }

 private:
  void DrawTextured(UiDrawContext& context, const Color& color, const Rect& rect);
  // The material's UI-quad shader, null when it has none (an unknown name is logged once).
  Shader* MaterialShader();
  void Corners(glm::vec2 min, glm::vec2 max, glm::vec3 corners[4]) const;

  Sprite m_Sprite = Sprite::Box();
  ImageType m_Type = ImageType::Simple;
  ImageFillMethod m_FillMethod = ImageFillMethod::Radial360;
  float m_FillAmount = 1;
  int m_FillOrigin = static_cast<int>(Origin360::Top);
  bool m_FillClockwise = true;
  std::shared_ptr<Material> m_Material;
  // The material's shader, looked up once per material so a frame does not search by name.
  bool m_ShaderResolved = false;
  Shader* m_Shader = nullptr;
};

}  // namespace Engine::UI
