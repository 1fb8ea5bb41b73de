/*
 * Lays out a label and writes it to the renderer. Parse turns the string into elements, Measure
 * breaks them into lines with baselines, Layout places a quad for each visible glyph or known
 * icon, and Draw fills one mesh from those quads. Each stage is cached: elements until the text,
 * font size or rich flag changes, and quads until the rectangle, scale factor or glyph atlas
 * generation differs. Lines and quads refer to elements by index, so they are valid only for the
 * parse they were built from. Measure also serves automatic sizing and preferred sizes, which use
 * m_MeasureLines so that the lines of the layout stay untouched.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/SpriteAsset.h"

namespace Engine::UI {
namespace {

constexpr float ICON_GAP = 0.1f;  // ems after an inline icon

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x202F; }

// An icon keeps its own colour unless it takes the text's; the label's alpha applies either way.
Color IconColor(const InlineSprite& icon, const Color& textColor, const Color& labelColor) {
  Color c = icon.tint ? icon.color * textColor : icon.color;
  // The colour product above also multiplied alpha, so alpha is set afresh here. An untinted icon
  // of alpha 1 in a label faded to 0.5 draws at 0.5 with its own colour.
  c.a = icon.color.a * (icon.tint ? textColor.a : labelColor.a);
  return c;
}

// Whether a character leaves a mark (spaces and control characters only move the pen).
bool IsVisible(char32_t c) { return c > 0x20 && !IsSpace(c) && c != 0x7F; }

}  // namespace

void Text::SetText(std::string_view text) {
  if (text == m_Text) return;
  m_Text.assign(text);
  m_ParseValid = false;
  // New text may name another missing sprite, so it gets its own warning.
  m_WarnedMissingSprite = false;
  Invalidate();
}

Font* Text::GetFont() const { return m_Font; }

void Text::SetFont(Font* font) {
  if (font == m_Font) return;
  // The parsed elements do not depend on the font, so m_ParseValid stays as it is.
  m_Font = font;
  Invalidate();
}

void Text::SetFontSize(float size) {
  if (size == m_FontSize) return;
  m_FontSize = std::max(size, 0.0f);
  // Element sizes are resolved from the label's size during parsing, so a new size needs a new
  // parse.
  m_ParseValid = false;
  Invalidate();
}

void Text::SetRichText(bool rich) {
  if (rich == m_RichText) return;
  m_RichText = rich;
  m_ParseValid = false;
  Invalidate();
}

void Text::SetAutoSize(bool autoSize) {
  m_AutoSize = autoSize;
  Invalidate();
}

void Text::SetFontSizeRange(float min, float max) {
  // Keeps 1 <= min <= max, the range ChooseAutoSize searches.
  m_FontSizeMin = std::max(min, 1.0f);
  m_FontSizeMax = std::max(max, m_FontSizeMin);
  Invalidate();
}

void Text::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
  m_HorizontalAlignment = horizontal;
  m_VerticalAlignment = vertical;
  Invalidate();
}

void Text::SetWordWrap(bool wrap) {
  m_WordWrap = wrap;
  Invalidate();
}

void Text::SetLineSpacing(float spacing) {
  m_LineSpacing = spacing;
  Invalidate();
}

Font* Text::ResolvedFont() const { return m_Font ? m_Font : Font::Wording(); }

const SpriteAsset& Text::Sprites() const { return m_SpriteAsset ? *m_SpriteAsset : SpriteAsset::Default(); }

void Text::Parse() {
  if (m_ParseValid) return;
  m_Parser.Parse(m_Text, m_FontSize, m_RichText, m_Elements);
  m_ParseValid = true;
}

// Font metrics are in ems, so each is multiplied by the element's scaled size. An icon takes a
// square as tall as the ascender plus the gap, a tab takes four spaces, and control characters
// take nothing.
float Text::Advance(Font& font, const RichTextElement& e, float scale) const {
  const float size = e.size * scale;
  if (e.sprite >= 0) return size * (font.Ascender() + ICON_GAP);
  if (e.character == U'\t') return 4 * size * font.Advance(U' ');
  if (e.character < 0x20 || e.character == 0x7F) return 0;
  return size * font.Advance(e.character);
}

void Text::CloseLine(Font& font, int first, int last, float scale, std::vector<Line>& lines) {
  Line line;
  line.first = first;
  line.last = last;
  float width = 0;
  float trailing = 0;
  for (int i = first; i < last; ++i) {
    const RichTextElement& e = m_Elements[static_cast<size_t>(i)];
    const float advance = Advance(font, e, scale);
    width += advance;
    // Any non-space resets the sum, so only the spaces at the very end are left out of the width.
    // Centred and right-aligned lines then align by their visible end.
    trailing = e.sprite < 0 && IsSpace(e.character) ? trailing + advance : 0;
    line.maxSize = std::max(line.maxSize, e.size * scale);
  }
  line.width = width - trailing;
  // An empty line (two breaks in a row) is as tall as the break that made it.
  if (line.maxSize == 0) {
    // When the text ends in a break, last equals the element count, and the clamp brings it back
    // to that break. With no elements at all the label's own size is used.
    const int at = std::min(last, static_cast<int>(m_Elements.size()) - 1);
    line.maxSize = at >= 0 ? m_Elements[static_cast<size_t>(at)].size * scale : m_FontSize * scale;
  }
  lines.push_back(line);
}

// Fills lines with element ranges, widths and baselines for the given overall size, and returns
// the total height. Elements keep their parsed sizes, and scale carries them over: measuring a 20
// unit label at 30 makes every element 1.5 times as large. A width of zero turns wrapping off.
float Text::Measure(Font& font, float size, float width, bool wrap, std::vector<Line>& lines) {
  Parse();
  lines.clear();
  const float scale = m_FontSize > 0 ? size / m_FontSize : 0.0f;
  const int count = static_cast<int>(m_Elements.size());
  int first = 0;
  int lastSpace = -1;
  float pen = 0;
  for (int i = 0; i < count; ++i) {
    const RichTextElement& e = m_Elements[static_cast<size_t>(i)];
    if (e.sprite < 0 && e.character == U'\n') {
      CloseLine(font, first, i, scale, lines);
      first = i + 1;
      lastSpace = -1;
      pen = 0;
      continue;
    }
    const float advance = Advance(font, e, scale);
    const bool space = e.sprite < 0 && IsSpace(e.character);
    // A space never causes a break, so it may hang past the edge. Requiring i > first puts at
    // least one element on each line, even one wider than the rectangle. The small factor keeps
    // rounding from wrapping text in a width that was measured to fit it.
    if (wrap && width > 0 && !space && i > first && pen + advance > width * 1.0001f) {
      if (lastSpace >= first) {
        // Break at the last space: it ends the line and the word moves down whole.
        CloseLine(font, first, lastSpace, scale, lines);
        first = lastSpace + 1;
        pen = 0;
        // The pen restarts with what has already moved down. With 10 units per character and a
        // width of 45, "ab cd" overflows at 'd' (40 + 10); the line ends at the space, 'c' moves
        // down, and the pen is 10 before 'd' is added.
        for (int j = first; j < i; ++j) pen += Advance(font, m_Elements[static_cast<size_t>(j)], scale);
      } else {
        // One word longer than the line: cut it.
        CloseLine(font, first, i, scale, lines);
        first = i;
        pen = 0;
      }
      lastSpace = -1;
    }
    pen += advance;
    if (space) lastSpace = i;
  }
  // Text that ends in a break gets an empty last line, and empty text still gets one line, so it
  // has a height.
  if (first < count || lines.empty() || (count > 0 && m_Elements.back().character == U'\n' && m_Elements.back().sprite < 0))
    CloseLine(font, first, count, scale, lines);

  // Baselines: each line sits below the previous one by the previous descent, its own
  // ascent, and its own line gap.
  float baseline = 0;
  float previousDescent = 0;
  for (size_t k = 0; k < lines.size(); ++k) {
    Line& line = lines[k];
    const float ascent = line.maxSize * font.Ascender();
    const float gap = line.maxSize * (font.LineHeight() - font.Ascender() - font.Descender()) + m_LineSpacing * size;
    // Baselines are negative offsets from the top of the text, with y pointing up. With ascender
    // 0.9, descender 0.3, line height 1.3, no extra spacing and size 10, the first lies at -9, the
    // second at -9 - (3 + 9 + 1) = -22, and the height is 22 + 3 = 25.
    baseline -= k == 0 ? ascent : previousDescent + ascent + gap;
    line.baseline = baseline;
    previousDescent = line.maxSize * font.Descender();
  }
  return lines.empty() ? 0.0f : -baseline + previousDescent;
}

float Text::ChooseAutoSize(Font& font, const Rect& rect) {
  const auto fits = [&](float size) {
    const float height = Measure(font, size, rect.width, m_WordWrap, m_MeasureLines);
    if (height > rect.height) return false;
    // Height alone is not enough: without wrapping, or with a single element wider than the
    // rectangle, a line can still stick out at the side.
    for (const Line& line : m_MeasureLines)
      if (line.width > rect.width * 1.0001f) return false;
    return true;
  };
  float lo = m_FontSizeMin;
  float hi = m_FontSizeMax;
  if (fits(hi)) return hi;
  // The minimum is the floor even when the text overflows at that size.
  if (!fits(lo)) return lo;
  // Whole sizes are enough: search between a size that fits and one that does not.
  while (hi - lo > 1.0f) {
    const float mid = std::floor((lo + hi) * 0.5f);
    // Rounding down can land on lo again: between 10 and 11.5 the middle is 10.75, which floors to
    // 10. Without this exit the search would repeat that step forever.
    if (mid <= lo) break;
    if (fits(mid)) lo = mid;
    else hi = mid;
  }
  return lo;
}

void Text::Layout(const Rect& rect, float scaleFactor) {
  // Cleared before the early return, so a label without a font or with size zero is left with no
  // quads from an earlier layout.
  m_Quads.clear();
  m_Lines.clear();
  m_TextSize = {0, 0};
  Font* font = ResolvedFont();
  Parse();
  if (!font || m_FontSize <= 0) return;
  m_EffectiveSize = m_AutoSize ? ChooseAutoSize(*font, rect) : m_FontSize;
  const float scale = m_EffectiveSize / m_FontSize;
  const float height = Measure(*font, m_EffectiveSize, rect.width, m_WordWrap, m_Lines);

  float width = 0;
  for (const Line& line : m_Lines) width = std::max(width, line.width);
  m_TextSize = {width, height};

  float top = rect.y + rect.height;
  // In a rectangle of height 100 at y = 0, text 40 high gets its top at 70 and ends at 30, which
  // leaves equal space on both sides.
  if (m_VerticalAlignment == VerticalAlignment::Middle) top = rect.y + (rect.height + height) * 0.5f;
  else if (m_VerticalAlignment == VerticalAlignment::Bottom) top = rect.y + height;

  const SpriteAsset& sprites = Sprites();
  for (const Line& line : m_Lines) {
    float x = rect.x;
    if (m_HorizontalAlignment == HorizontalAlignment::Center) x = rect.x + (rect.width - line.width) * 0.5f;
    else if (m_HorizontalAlignment == HorizontalAlignment::Right) x = rect.x + rect.width - line.width;
    const float baseline = top + line.baseline;
    for (int i = line.first; i < line.last; ++i) {
      const RichTextElement& e = m_Elements[static_cast<size_t>(i)];
      const float size = e.size * scale;
      const float advance = Advance(*font, e, scale);
      if (e.sprite >= 0) {
        if (sprites.Get(e.sprite)) {
          const float side = size * font->Ascender();
          // The icon hangs half a descender below the baseline. Its quad has no atlas coordinates,
          // because Draw finds the sprite again through the element index.
          const float bottom = baseline - size * font->Descender() * 0.5f;
          m_Quads.push_back({{x, bottom}, {x + side, bottom + side}, glm::vec4(0), i});
        } else if (!m_WarnedMissingSprite) {
          Log::Warning("Text", "no sprite {} in the sprite asset of \"{}\"", e.sprite, GetGameObject().Name());
          // Warns once per text, not on every layout. The missing icon still takes up its advance.
          m_WarnedMissingSprite = true;
        }
      } else if (IsVisible(e.character)) {
        // Glyphs are rasterized at their size on screen and scaled back to canvas units: size 20
        // at a scale factor of 1.5 asks for a 30 pixel glyph, and each bitmap pixel then covers
        // 20/30 of a unit.
        const int pixels = std::max(1, static_cast<int>(std::lround(size * scaleFactor)));
        if (const AtlasGlyph* g = font->Glyph(e.character, pixels); g && g->width > 0) {
          const float k = size / static_cast<float>(pixels);  // units per bitmap pixel
          // left and top are bitmap offsets from the pen and the baseline, so the lower edge is
          // top minus height.
          const glm::vec2 min(x + g->left * k, baseline + (g->top - g->height) * k);
          m_Quads.push_back({min, min + glm::vec2(g->width, g->height) * k, g->uv, i});
        }
      }
      x += advance;
    }
  }
}

void Text::EnsureLayout(const Rect& rect, float scaleFactor) {
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  if (m_LayoutValid && rect == m_LayoutRect && scaleFactor == m_LayoutScale &&
      atlas.Generation() == m_LayoutAtlasGeneration)
    return;
  const uint32_t generation = atlas.Generation();
  Layout(rect, scaleFactor);
  // The atlas started over part way: the glyphs placed before that point are gone from it.
  if (atlas.Generation() != generation) Layout(rect, scaleFactor);
  m_LayoutValid = true;
  m_LayoutRect = rect;
  m_LayoutScale = scaleFactor;
  // Read after the layout, since rasterizing glyphs may itself have moved the generation on.
  m_LayoutAtlasGeneration = atlas.Generation();
}

void Text::ForceMeshUpdate(float scaleFactor) {
  m_LayoutValid = false;
  EnsureLayout(GetRectTransform().GetRect(), scaleFactor);
}

float Text::PreferredSize(Axis axis) {
  Font* font = ResolvedFont();
  if (!font || m_FontSize <= 0) return 0;
  if (!m_PreferredValid) {
    // The preferred width is that of the unwrapped text at the nominal font size; automatic sizing
    // plays no part.
    Measure(*font, m_FontSize, 0, false, m_MeasureLines);
    m_PreferredWidth = 0;
    for (const Line& line : m_MeasureLines) m_PreferredWidth = std::max(m_PreferredWidth, line.width);
    // Marks the height as not yet measured, so that the next vertical query computes it.
    m_PreferredHeightWidth = -1;
    m_PreferredValid = true;
  }
  if (axis == Axis::Horizontal) return m_PreferredWidth;
  // The height depends on wrapping at the current width, so it is cached for that width.
  // Horizontal queries return before this and do not depend on the rectangle.
  const float width = GetRectTransform().GetRect().width;
  if (width != m_PreferredHeightWidth) {
    m_PreferredHeight = Measure(*font, m_FontSize, width, m_WordWrap, m_MeasureLines);
    m_PreferredHeightWidth = width;
  }
  return m_PreferredHeight;
}

Color Text::ElementColor(const RichTextElement& e, const Color& base) const {
  if (!e.hasColor) return base;
  // A tag sets the colour; the label's alpha (fades, groups) still applies.
  Color c = e.color * m_TintColor;
  // Replaces the product's alpha: a tag alpha of 0.5 under a label alpha of 0.5 gives 0.25.
  c.a = e.color.a * base.a;
  return c;
}

void Text::Draw(UiDrawContext& context, float groupAlpha) {
  const Color base = DrawColor(groupAlpha);
  if (base.a <= 0.0f) return;
  // Must come before the atlas texture is fetched and the quads are counted, as layout may
  // rasterize glyphs and rebuild m_Quads.
  EnsureLayout(GetRectTransform().GetRect(), context.scaleFactor);
  if (m_Quads.empty()) return;
  const Texture* atlas = GlyphAtlas::Shared().GetTexture();
  if (!atlas) return;

  const Transform& t = GetTransform();
  const glm::mat4 model = WorldMatrix(t);
  // Unrotated text lands each glyph on whole pixels, as it was rasterized.
  const glm::quat r = t.Rotation();
  // With x, y and z near zero the quaternion is the identity, whichever sign w has.
  const bool snap = std::abs(r.x) < 1e-6f && std::abs(r.y) < 1e-6f && std::abs(r.z) < 1e-6f;

  const SpriteAsset& sprites = Sprites();
  const int count = static_cast<int>(m_Quads.size());
  // Quad q owns vertices 4q to 4q+3 and indices 6q to 6q+5, so every quad has to fill its slot,
  // even one that shows nothing.
  MeshSpan mesh = context.renderer.AllocateMesh(4 * count, 6 * count, context.order, atlas);
  if (!mesh.vertices) return;
  const ColorGradient gradient = m_Gradient.value_or(ColorGradient{});
  for (int q = 0; q < count; ++q) {
    const TextQuad& quad = m_Quads[static_cast<size_t>(q)];
    const RichTextElement& e = m_Elements[static_cast<size_t>(quad.element)];
    SpriteVertex* v = mesh.vertices + 4 * q;
    uint32_t* idx = mesh.indices + 6 * q;
    const Color color = ElementColor(e, base);
    if (e.sprite >= 0) {
      // Texture icons keep their slot in the mesh (invisible) and draw as quads of their own
      // once the mesh is written: a draw may move the renderer's storage under the mesh.
      const InlineSprite* icon = sprites.Get(e.sprite);
      const bool textured = icon && icon->sprite.texture;
      const Color c = icon ? IconColor(*icon, color, base) : Color::clear;
      // A textured or vanished icon fills its slot with a clear box, while a vector icon is drawn
      // here in its own shape.
      Sprite sprite = icon && !textured ? icon->sprite : Sprite::Box();
      sprite.size = quad.max - quad.min;
      sprite.pivot = {0.5f, 0.5f};
      SpriteStyle style;
      style.color = textured ? Color::clear : c;
      style.order = context.order;
      const glm::mat4 at = glm::translate(model, glm::vec3((quad.min + quad.max) * 0.5f, 0));
      context.renderer.WriteShape(sprite, at, style, v, idx, static_cast<uint32_t>(4 * q));
      continue;
    }
    const glm::vec2 local[4] = {quad.min, {quad.max.x, quad.min.y}, quad.max, {quad.min.x, quad.max.y}};
    for (int i = 0; i < 4; ++i) v[i].position = model * glm::vec4(local[i], 0, 1);
    if (snap) {
      // One shift, taken from the lower left corner, moves all four corners, so the glyph keeps
      // its size: a corner at x = 10.3 moves the whole quad by -0.3.
      const glm::vec3 shift(std::round(v[0].position.x) - v[0].position.x, std::round(v[0].position.y) - v[0].position.y, 0);
      for (int i = 0; i < 4; ++i) v[i].position += shift;
    }
    // Corners run from the lower left round to the upper left. The lower ones take uv.w and the
    // upper ones uv.y, and the gradient tints below follow the same order.
    const glm::vec2 uv[4] = {{quad.uv.x, quad.uv.w}, {quad.uv.z, quad.uv.w}, {quad.uv.z, quad.uv.y}, {quad.uv.x, quad.uv.y}};
    const Color tints[4] = {gradient.bottomLeft, gradient.bottomRight, gradient.topRight, gradient.topLeft};
    for (int i = 0; i < 4; ++i) {
      v[i].local = uv[i];
      v[i].color = (color * tints[i]).ToVec4();
      v[i].shape = glm::vec4(0);
      v[i].param = glm::vec4(0);
      v[i].flags = static_cast<uint32_t>(SpriteShaderKind::TextureAlpha);
    }
    static constexpr uint32_t QUAD[6] = {0, 1, 2, 0, 2, 3};
    // Indices are offset to the quad's own vertices: quad 2 gets 8, 9, 10, 8, 10, 11.
    for (int i = 0; i < 6; ++i) idx[i] = QUAD[i] + static_cast<uint32_t>(4 * q);
  }
  // Textured icons come last, in separate draws that no longer touch the mesh pointers.
  for (const TextQuad& quad : m_Quads) {
    const RichTextElement& e = m_Elements[static_cast<size_t>(quad.element)];
    const InlineSprite* icon = e.sprite >= 0 ? sprites.Get(e.sprite) : nullptr;
    if (!icon || !icon->sprite.texture) continue;
    const Color c = IconColor(*icon, ElementColor(e, base), base);
    const glm::vec3 corners[4] = {t.TransformPoint({quad.min, 0}), t.TransformPoint({quad.max.x, quad.min.y, 0}),
                                  t.TransformPoint({quad.max, 0}), t.TransformPoint({quad.min.x, quad.max.y, 0})};
    // The last argument tells the renderer whether the texture holds a single R8 channel instead
    // of full colour.
    context.renderer.DrawQuad(icon->sprite.texture, corners, icon->sprite.uvRect, c, context.order,
                              icon->sprite.texture->Format() == TextureFormat::R8);
  }
}

}  // namespace Engine::UI
