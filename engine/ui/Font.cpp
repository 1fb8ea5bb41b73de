/*
 * Turns a family and style, or a font file, into a shared font that gives its metrics in ems and
 * its bitmaps by pixel size. A name goes through fontconfig to a path, and a path to one FreeType
 * face; both results are kept for the whole run. Advances are read unscaled and cached in the
 * font, while rendered bitmaps go into the shared glyph atlas under a key of font, size and
 * character.
 */
#include "engine/ui/Font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/GlyphAtlas.h"

namespace Engine::UI {

// Owns the FreeType face, so it is released with its font. The pointer is still null when opening
// the file failed.
struct Font::Face {
  FT_Face face = nullptr;
  ~Face() {
    if (face) FT_Done_Face(face);
  }
};

namespace {

// The static initializer runs once, so a failed start is logged once and every later call returns
// null. The library is never closed, so faces freed at exit still have it.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) {
      Log::Error("Text", "FreeType cannot start: no text will be drawn");
      return static_cast<FT_Library>(nullptr);
    }
    return l;
  }();
  return library;
}

// Loaded fonts live for the whole run: labels keep plain pointers to them.
std::vector<std::unique_ptr<Font>>& Loaded() {
  static std::vector<std::unique_ptr<Font>> fonts;
  return fonts;
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

// The file fontconfig has for the family and style; empty when it only has a substitute.
std::string Lookup(std::string_view family, std::string_view style) {
  if (!FcInit()) return {};
  FcPattern* pattern = FcPatternCreate();
  // The views may not end in a null character, which fontconfig needs, hence the copies.
  const std::string familyText(family);
  const std::string styleText(style);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(familyText.c_str()));
  if (!styleText.empty()) FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(styleText.c_str()));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return {};
  std::string path;
  bool familyMatches = false;
  FcChar8* value = nullptr;
  // A font can carry several family names, and a match on one of them is enough.
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &value) == FcResultMatch; ++i)
    if (SameName(reinterpret_cast<const char*>(value), family)) familyMatches = true;
  // fontconfig always answers with something: a substitute family is not the font asked for.
  if (familyMatches && FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch)
    path = reinterpret_cast<const char*>(value);
  // The strings read from the match belong to it, so the path is copied out before this.
  FcPatternDestroy(match);
  return path;
}

}  // namespace

Font::~Font() = default;

// Opens each path once: a second request returns the font already in the list. Failures are not
// remembered here, but Find remembers them for its own names.
Font* Font::FromFile(const std::string& path) {
  for (const auto& f : Loaded())
    if (f->m_Path == path) return f.get();
  FT_Library library = Library();
  if (!library) return nullptr;
  auto face = std::make_unique<Face>();
  if (FT_New_Face(library, path.c_str(), 0, &face->face) != 0) {
    Log::Error("Text", "cannot read the font file \"{}\"", path);
    return nullptr;
  }
  FT_Select_Charmap(face->face, FT_ENCODING_UNICODE);
  std::unique_ptr<Font> font(new Font());
  // Taken before the move below, which leaves the local owner empty.
  FT_Face f = face->face;
  font->m_Face = std::move(face);
  font->m_Path = path;
  font->m_Name = std::string(f->family_name ? f->family_name : "?") + " " + (f->style_name ? f->style_name : "");
  font->m_Id = static_cast<uint8_t>(Loaded().size() + 1);
  // Without an em size the default metrics of the class stay. FreeType gives the descender as
  // negative below the baseline, so the sign is turned: -512 in an em of 2048 becomes 0.25.
  if (f->units_per_EM > 0) {
    const float em = static_cast<float>(f->units_per_EM);
    font->m_Ascender = static_cast<float>(f->ascender) / em;
    font->m_Descender = -static_cast<float>(f->descender) / em;
    font->m_LineHeight = static_cast<float>(f->height) / em;
  }
  std::fill(std::begin(font->m_LatinAdvances), std::end(font->m_LatinAdvances), -1.0f);
  font->m_OtherAdvances.reserve(64);
  Log::Info("Text", "font {} from {}", font->m_Name, path);
  Loaded().push_back(std::move(font));
  return Loaded().back().get();
}

// Remembers the answer for each "family:style" key, null included, so a missing font costs one
// lookup and one log line. Two spellings that lead to the same file still share one font, through
// FromFile.
Font* Font::Find(std::string_view family, std::string_view style, std::string_view package) {
  static std::map<std::string, Font*, std::less<>> found;
  const std::string key = std::string(family) + ":" + std::string(style);
  if (auto it = found.find(key); it != found.end()) return it->second;
  const std::string path = Lookup(family, style);
  Font* font = nullptr;
  if (path.empty()) {
    Log::Error("Text", "font \"{}\" ({}) not found: install the Debian package {}", family, style, package);
  } else {
    font = FromFile(path);
  }
  found.emplace(key, font);
  return font;
}

Font* Font::Wording() { return Find("DejaVu Sans", "Book", "fonts-dejavu-core"); }

Font* Font::Heading() { return Find("DejaVu Sans", "Bold", "fonts-dejavu-core"); }

Font* Font::Digit() { return Find("DejaVu Sans Mono", "Bold", "fonts-dejavu-core"); }

bool Font::HasGlyph(char32_t c) const { return FT_Get_Char_Index(m_Face->face, c) != 0; }

float Font::Advance(char32_t c) {
  // Characters below 384 have a direct slot, where a negative value means not read yet; the others
  // go through the map.
  float* slot = c < 384 ? &m_LatinAdvances[c] : nullptr;
  if (slot && *slot >= 0) return *slot;
  if (!slot) {
    if (auto it = m_OtherAdvances.find(c); it != m_OtherAdvances.end()) return it->second;
  }
  FT_Face f = m_Face->face;
  float advance = 0.5f;
  // Unscaled loading gives the advance in font units, whatever pixel size the face is set to: 1024
  // in an em of 2048 is 0.5. A failed load caches the 0.5 fallback.
  if (FT_Load_Char(f, c, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0 && f->units_per_EM > 0)
    advance = static_cast<float>(f->glyph->advance.x) / static_cast<float>(f->units_per_EM);
  if (slot) *slot = advance;
  else m_OtherAdvances.emplace(c, advance);
  return advance;
}

const AtlasGlyph* Font::Glyph(char32_t c, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 1023);
  // The character takes the low 24 bits, the size starts at bit 24 and the font id at bit 40. The
  // clamp to 1023 keeps the size within 10 bits, so it cannot reach the id.
  const uint64_t key = static_cast<uint64_t>(m_Id) << 40 | static_cast<uint64_t>(pixelSize) << 24 | (c & 0xFFFFFF);
  GlyphAtlas& atlas = GlyphAtlas::Shared();
  if (const AtlasGlyph* g = atlas.Find(key)) return g;
  FT_Face f = m_Face->face;
  if (m_PixelSize != pixelSize) {
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize));
    m_PixelSize = pixelSize;
  }
  if (FT_Load_Char(f, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) {
    return atlas.Insert(key, 0, 0, 0, 0, nullptr, 0);  // drawn as nothing, asked for once
  }
  const FT_Bitmap& b = f->glyph->bitmap;
  const auto insert = [&] {
    return atlas.Insert(key, static_cast<int>(b.width), static_cast<int>(b.rows), f->glyph->bitmap_left,
                        f->glyph->bitmap_top, b.buffer, b.pitch);
  };
  // When the atlas refuses the glyph, it is emptied and the same bitmap, still held by the face,
  // is tried again. Clearing invalidates every glyph pointer handed out before.
  if (const AtlasGlyph* g = insert()) return g;
  atlas.Clear();
  return insert();
}

}  // namespace Engine::UI
