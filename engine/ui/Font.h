#pragma once
// A typeface read by FreeType. Metrics are in ems (fractions of the font size) so layout does
// not depend on the pixel size glyphs are rasterized at; glyph bitmaps go into the shared
// atlas on first use at each pixel size. Fonts come from the system through fontconfig,
// from Debian's font packages.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine::UI {

struct AtlasGlyph;

class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The font of a family and style ("DejaVu Sans", "Bold"), or null when the system has none:
  // logged once, naming the Debian package to install.
  static Font* Find(std::string_view family, std::string_view style, std::string_view package);
  // A font file; null (logged) when FreeType cannot read it.
  static Font* FromFile(const std::string& path);

  // The font of labels and wording: DejaVu Sans, with every accent French needs.
  static Font* Wording();
  // The font of titles and buttons: DejaVu Sans Bold.
  static Font* Heading();
  // The font of numbers: DejaVu Sans Mono Bold. Its digits all have one width, so a counting
  // number does not jitter as it changes.
  static Font* Digit();

  const std::string& Name() const { return m_Name; }
  const std::string& Path() const { return m_Path; }
  float Ascender() const { return m_Ascender; }    // ems above the baseline
  float Descender() const { return m_Descender; }  // ems below the baseline (positive)
  float LineHeight() const { return m_LineHeight; }  // ems from one baseline to the next
  bool HasGlyph(char32_t c) const;
  // Horizontal advance in ems.
  float Advance(char32_t c);
  // The glyph's bitmap at a pixel size, rasterized into the atlas if new; null only when a
  // single glyph cannot fit the atlas.
  const AtlasGlyph* Glyph(char32_t c, int pixelSize);

 private:
  Font() = default;

  struct Face;
  std::unique_ptr<Face> m_Face;
  std::string m_Name;
  std::string m_Path;
  uint8_t m_Id = 0;
  int m_PixelSize = 0;  // the size the face is set to
  float m_Ascender = 0.8f, m_Descender = 0.2f, m_LineHeight = 1.2f;
  float m_LatinAdvances[384];  // Basic Latin to Latin Extended-A, -1 until read
  std::unordered_map<char32_t, float> m_OtherAdvances;
};

}  // namespace Engine::UI
