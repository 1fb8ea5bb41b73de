/*
 * Owns one OpenGL 2D texture per object and replaces its pixels in place. The constructor and
 * Resize allocate storage through the same format mapping, and Update overwrites a region of it.
 * Uploads take a new number from one process-wide counter, so Contents() changes along with the
 * pixels. They need a current GL context and leave the texture bound to GL_TEXTURE_2D.
 */
#include "engine/render/Texture.h"

#include <SDL2/SDL_video.h>
#include <epoxy/gl.h>

#include <utility>

namespace Engine {
namespace {

void FormatOf(TextureFormat format, GLint& internal, GLenum& layout) {
  if (format == TextureFormat::R8) {
    internal = GL_R8;
    layout = GL_RED;
  } else {
    internal = GL_RGBA8;
    layout = GL_RGBA;
  }
}

uint64_t NewContents() {
  static uint64_t counter = 0;
  // The first number is 1, which leaves 0 to default-constructed textures.
  return ++counter;
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format, const uint8_t* pixels, bool smooth)
    : m_Contents(NewContents()), m_Width(width), m_Height(height), m_Format(format) {
  GLint internal;
  GLenum layout;
  FormatOf(format, internal, layout);
  glGenTextures(1, &m_Handle);
  glBindTexture(GL_TEXTURE_2D, m_Handle);
  // With GL's default alignment of 4, a 5-pixel R8 row would be read as 8 bytes and the image
  // would skew.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, layout, GL_UNSIGNED_BYTE, pixels);
  // GL's default minifying filter expects mipmaps. Just level 0 is uploaded, so the texture would
  // be incomplete without this.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() { Release(); }

// The members start at the header's defaults, so Release inside the assignment finds handle 0 and
// deletes nothing.
Texture::Texture(Texture&& other) noexcept { *this = std::move(other); }

Texture& Texture::operator=(Texture&& other) noexcept {
  if (this != &other) {
    Release();
    m_Handle = std::exchange(other.m_Handle, 0);
    m_Contents = other.m_Contents;
    m_Width = other.m_Width;
    m_Height = other.m_Height;
    m_Space[0] = other.m_Space[0];
    m_Space[1] = other.m_Space[1];
    m_Format = other.m_Format;
  }
  return *this;
}

void Texture::Release() {
  if (m_Handle && SDL_GL_GetCurrentContext()) glDeleteTextures(1, &m_Handle);
  m_Handle = 0;
}

void Texture::Resize(int width, int height, const uint8_t* pixels) {
  if (!m_Handle) return;
  GLint internal;
  GLenum layout;
  FormatOf(m_Format, internal, layout);
  glBindTexture(GL_TEXTURE_2D, m_Handle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The handle stays the same, and so do the filter and wrap settings, which belong to the texture
  // object.
  glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, layout, GL_UNSIGNED_BYTE, pixels);
  m_Width = width;
  m_Height = height;
  m_Contents = NewContents();
}

void Texture::Update(int x, int y, int width, int height, const uint8_t* pixels) {
  if (!m_Handle || width <= 0 || height <= 0) return;
  GLint internal;
  GLenum layout;
  FormatOf(m_Format, internal, layout);
  glBindTexture(GL_TEXTURE_2D, m_Handle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout, GL_UNSIGNED_BYTE, pixels);
  m_Contents = NewContents();
}

}  // namespace Engine
