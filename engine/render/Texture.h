#pragma once
// A 2D texture: RGBA (icons, images) or single-channel coverage (font glyph atlases).
#include <cstdint>

namespace Engine {

enum class TextureFormat {
  RGBA8,  // four 8-bit channels
  R8,     // one 8-bit channel read as coverage (alpha) by the sprite shader
};

class Texture {
 public:
  Texture() = default;
  // Pixels may be null (contents undefined); rows are tightly packed, first row at the top.
  Texture(int width, int height, TextureFormat format, const uint8_t* pixels = nullptr, bool smooth = true);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  Texture(Texture&& other) noexcept;
  Texture& operator=(Texture&& other) noexcept;

  // Replaces a region (glyphs added to an atlas); rows packed, first row at the top.
  void Update(int x, int y, int width, int height, const uint8_t* pixels);

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  TextureFormat Format() const { return m_Format; }
  unsigned Handle() const { return m_Handle; }
  // Different for every texture of the run and after every change of its pixels: two frames
  // drawing the same contents read the same images.
  uint64_t Contents() const { return m_Contents; }
  bool Valid() const { return m_Handle != 0; }

 private:
  void Release();

  unsigned m_Handle = 0;
  uint64_t m_Contents = 0;
  int m_Width = 0;
  int m_Height = 0;
  TextureFormat m_Format = TextureFormat::RGBA8;
};

}  // namespace Engine
