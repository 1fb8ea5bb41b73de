#pragma once
// A filled rectangle of the UI: a vector shape from the renderer (a plain box unless told
// otherwise) or a texture region (an icon, a glyph), stretched over the element's rectangle
// and tinted by its colour. A filled image shows only part of itself: a bar growing from one
// side, or a pie sweeping round from one edge.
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

  Sprite m_Sprite = Sprite::Box();
  ImageType m_Type = ImageType::Simple;
  ImageFillMethod m_FillMethod = ImageFillMethod::Radial360;
  float m_FillAmount = 1;
  int m_FillOrigin = static_cast<int>(Origin360::Top);
  bool m_FillClockwise = true;
};

}  // namespace Engine::UI
