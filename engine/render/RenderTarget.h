#pragma once
// An offscreen colour buffer (framebuffer with one texture attached), for post effects.
namespace Engine {

class RenderTarget {
 public:
  RenderTarget() = default;
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;
  RenderTarget(RenderTarget&& other) noexcept;
  RenderTarget& operator=(RenderTarget&& other) noexcept;

  // (Re)creates the buffer if the size or format changed; false if the GPU refused it.
  bool Ensure(int width, int height, bool highPrecision);
  void Bind() const;  // as the draw framebuffer, with a matching viewport
  void Release();

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  unsigned Texture() const { return m_Texture; }
  unsigned Framebuffer() const { return m_Framebuffer; }
  bool Valid() const { return m_Framebuffer != 0; }

 private:
  unsigned m_Framebuffer = 0;
  unsigned m_Texture = 0;
  int m_Width = 0;
  int m_Height = 0;
  bool m_HighPrecision = false;
};

}  // namespace Engine
