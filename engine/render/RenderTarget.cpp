/*
 * Owns a framebuffer and its colour texture. Ensure builds the pair and keeps it while size and
 * precision stay the same; Bind then directs drawing into it. Moving hands the GL names over and
 * zeroes them in the source, so two objects do not delete the same pair.
 */
#include "engine/render/RenderTarget.h"

#include <SDL2/SDL_video.h>
#include <epoxy/gl.h>

#include <utility>

namespace Engine {

RenderTarget::~RenderTarget() { Release(); }

RenderTarget::RenderTarget(RenderTarget&& other) noexcept { *this = std::move(other); }

RenderTarget& RenderTarget::operator=(RenderTarget&& other) noexcept {
  if (this != &other) {
    Release();
    m_Framebuffer = std::exchange(other.m_Framebuffer, 0);
    m_Texture = std::exchange(other.m_Texture, 0);
    m_Width = other.m_Width;
    m_Height = other.m_Height;
    m_HighPrecision = other.m_HighPrecision;
  }
  return *this;
}

void RenderTarget::Release() {
  // GL calls need a current context; without one only the stored names are dropped.
  if (SDL_GL_GetCurrentContext()) {
    if (m_Framebuffer) glDeleteFramebuffers(1, &m_Framebuffer);
    if (m_Texture) glDeleteTextures(1, &m_Texture);
  }
  m_Framebuffer = m_Texture = 0;
  m_Width = m_Height = 0;
}

// Sizes below 1 become 1, so a 0 by 0 request gives a 1 by 1 target. A rebuild leaves framebuffer
// 0 bound, so call Bind afterwards.
bool RenderTarget::Ensure(int width, int height, bool highPrecision) {
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  if (Valid() && width == m_Width && height == m_Height && highPrecision == m_HighPrecision) return true;
  Release();
  glGenTextures(1, &m_Texture);
  glBindTexture(GL_TEXTURE_2D, m_Texture);
  if (highPrecision) glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
  else glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &m_Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    Release();
    return false;
  }
  // Recorded only on success; after a failure Release has zeroed the size and Valid() is false.
  m_Width = width;
  m_Height = height;
  m_HighPrecision = highPrecision;
  return true;
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
  glViewport(0, 0, m_Width, m_Height);
}

}  // namespace Engine
