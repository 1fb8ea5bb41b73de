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
  // New size and pixels for the same texture: whatever refers to it reads the new image.
  void Resize(int width, int height, const uint8_t* pixels);
  // Texture coordinates 0..1 span an image of this size, whose top-left part this texture is
  // (an atlas that grows: what was drawn keeps its coordinates). The texture's own size unless set.
  void SetCoordinateSpace(int width, int height) {
    m_Space[0] = width;
    m_Space[1] = height;
  }
  // What texture coordinates are multiplied by to read this texture.
  float ScaleX() const { return m_Space[0] > 0 && m_Width > 0 ? float(m_Space[0]) / float(m_Width) : 1.0f; }
  float ScaleY() const { return m_Space[1] > 0 && m_Height > 0 ? float(m_Space[1]) / float(m_Height) : 1.0f; }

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
  int m_Space[2] = {0, 0};
  TextureFormat m_Format = TextureFormat::RGBA8;
};

}  // namespace Engine
