#pragma once
// A label: UTF-8 text with rich-text tags (see RichText.h), laid out in the element's
// rectangle with word wrap and alignment, drawn from the glyph atlas. Layout happens only
// when something it depends on changes (text, font, size, rectangle, the canvas's scale),
// so a label that stays the same costs one mesh copy a frame and no allocation.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"

namespace Engine::UI {

class Font;
class SpriteAsset;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// Colours at a glyph's four corners, multiplying the text colour.
struct ColorGradient {
  Color topLeft = Color::white, topRight = Color::white, bottomLeft = Color::white, bottomRight = Color::white;

  static ColorGradient Vertical(const Color& top, const Color& bottom) { return {top, top, bottom, bottom}; }
  friend bool operator==(const ColorGradient&, const ColorGradient&) = default;
};

// One laid-out glyph or icon, in the label's own space.
struct TextQuad {
  glm::vec2 min{0}, max{0};
  glm::vec4 uv{0};  // atlas u0, v0 (top), u1, v1; unused by icons
  int element = 0;  // index into Elements()
};

class Text : public Graphic, public ILayoutElement {
 public:
  const std::string& GetText() const { return m_Text; }
  void SetText(std::string_view text);

  // Null means the wording font.
  Font* GetFont() const;
  void SetFont(Font* font);
  float FontSize() const { return m_FontSize; }
  void SetFontSize(float size);
  bool RichText() const { return m_RichText; }
  void SetRichText(bool rich);

  // Auto-size picks the largest size in the range that fits the rectangle.
  bool AutoSize() const { return m_AutoSize; }
  void SetAutoSize(bool autoSize);
  void SetFontSizeRange(float min, float max);
  float FontSizeMin() const { return m_FontSizeMin; }
  float FontSizeMax() const { return m_FontSizeMax; }

  HorizontalAlignment HorizontalAlign() const { return m_HorizontalAlignment; }
  VerticalAlignment VerticalAlign() const { return m_VerticalAlignment; }
  void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
  bool WordWrap() const { return m_WordWrap; }
  void SetWordWrap(bool wrap);
  // Extra space between lines, in ems.
  float LineSpacing() const { return m_LineSpacing; }
  void SetLineSpacing(float spacing);

  const std::optional<ColorGradient>& ColorGradientPreset() const { return m_Gradient; }
  void SetColorGradientPreset(const std::optional<ColorGradient>& gradient) { m_Gradient = gradient; }

  // Null means SpriteAsset::Default().
  void SetSpriteAsset(SpriteAsset* asset) { m_SpriteAsset = asset; }

  // Lays the text out now for the current rectangle (rasterizing at `scaleFactor` pixels per
  // unit) and gives the result; drawing does this itself.
  void ForceMeshUpdate(float scaleFactor = 1);
  const std::vector<RichTextElement>& Elements() const { return m_Elements; }
  const std::vector<TextQuad>& Quads() const { return m_Quads; }
  int LineCount() const { return static_cast<int>(m_Lines.size()); }
  // The size in use: the font size, or the one auto-size chose.
  float EffectiveFontSize() const { return m_EffectiveSize; }
  // Width and height of the laid-out text.
  glm::vec2 TextSize() const { return m_TextSize; }

  void Draw(UiDrawContext& context, float groupAlpha) override;

  float MinSize(Axis) override { return 0; }
  // Width: the text on one line per paragraph; height: wrapped at the current width.
  float PreferredSize(Axis axis) override;
  float FlexibleSize(Axis) override { return 0; }

 private:
  struct Line {
    int first = 0, last = 0;  // elements [first, last)
    float width = 0;          // without trailing spaces
    float maxSize = 0;
    float baseline = 0;  // from the top of the text block, negative downwards
  };

  Font* ResolvedFont() const;
  const SpriteAsset& Sprites() const;
  void Parse();
  float Advance(Font& font, const RichTextElement& e, float scale) const;
  // Breaks the elements into lines at `size`; returns the block's height.
  float Measure(Font& font, float size, float width, bool wrap, std::vector<Line>& lines);
  void CloseLine(Font& font, int first, int last, float scale, std::vector<Line>& lines);
  float ChooseAutoSize(Font& font, const Rect& rect);
  void Layout(const Rect& rect, float scaleFactor);
  void EnsureLayout(const Rect& rect, float scaleFactor);
  void Invalidate() { m_LayoutValid = false; m_PreferredValid = false; }
  Color ElementColor(const RichTextElement& e, const Color& base) const;

  std::string m_Text;
  Font* m_Font = nullptr;
  float m_FontSize = 36;
  bool m_RichText = true;
  bool m_AutoSize = false;
  float m_FontSizeMin = 18;
  float m_FontSizeMax = 72;
  HorizontalAlignment m_HorizontalAlignment = HorizontalAlignment::Left;
  VerticalAlignment m_VerticalAlignment = VerticalAlignment::Top;
  bool m_WordWrap = true;
  float m_LineSpacing = 0;
  std::optional<ColorGradient> m_Gradient;
  SpriteAsset* m_SpriteAsset = nullptr;

  // Layout cache and what it was made for.
  RichTextParser m_Parser;
  std::vector<RichTextElement> m_Elements;
  std::vector<Line> m_Lines;
  std::vector<Line> m_MeasureLines;  // scratch of preferred-size and auto-size measures
  std::vector<TextQuad> m_Quads;
  bool m_ParseValid = false;
  bool m_LayoutValid = false;
  Rect m_LayoutRect;
  float m_LayoutScale = 0;
  uint32_t m_LayoutAtlasGeneration = 0;
  float m_EffectiveSize = 36;
  glm::vec2 m_TextSize{0};
  bool m_PreferredValid = false;
  float m_PreferredWidth = 0;
  float m_PreferredHeightWidth = -1;  // the width m_PreferredHeight was measured at
  float m_PreferredHeight = 0;
  bool m_WarnedMissingSprite = false;
};

}  // namespace Engine::UI
