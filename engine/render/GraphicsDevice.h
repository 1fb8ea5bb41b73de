#pragma once
// The window and its OpenGL ES 3.0 context. The app owns the loop and calls BeginFrame,
// draws, then Present. Headless runs use SDL's offscreen video driver (GLES through EGL,
// no display needed) and read the final image back for screenshots.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace Engine {

struct GraphicsDeviceOptions {
  std::string title = "Vorlaine";
  int width = 1280;
  int height = 720;
  bool resizable = true;
  // No visible window: picks SDL's offscreen driver when SDL video is not yet running.
  bool headless = false;
  bool vsync = true;
};

class GraphicsDevice {
 public:
  // Null on failure, with the reason logged and copied into *error.
  static std::unique_ptr<GraphicsDevice> Create(const GraphicsDeviceOptions& options, std::string* error = nullptr);
  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  // The device created last and still alive (components draw through it).
  static GraphicsDevice* Current();

  SDL_Window* Window() const { return m_Window; }
  // Size of the image in pixels (differs from the window size on high-density screens).
  glm::ivec2 DrawableSize() const;
  glm::ivec2 WindowSize() const;
  bool Headless() const { return m_Headless; }

  // Resets the frame counters and targets the window's framebuffer.
  void BeginFrame();
  void BindDefaultFramebuffer() const;
  // Drawing began this frame (the pipeline says so): Present has an image to show.
  void MarkDrawn();
  // Shows what was drawn since BeginFrame. With nothing drawn the screen keeps its image and
  // nothing is sent: false.
  bool Present();
  // The next frame must be drawn whatever the scene shows: the window was uncovered or
  // resized, or the frame is saved. Drawing clears the request.
  void RequestRedraw() { m_RedrawRequested = true; }
  bool RedrawRequested() const { return m_RedrawRequested; }

  void SetFullscreen(bool fullscreen);
  bool IsFullscreen() const;

  // The window's current image as RGBA rows, top row first. Call after drawing, before Present.
  std::vector<uint8_t> ReadPixels() const;
  bool SaveScreenshot(const std::string& path) const;

  // Offscreen buffers with 16-bit float channels can be drawn into (lets bloom see over-bright colours).
  bool SupportsHalfFloatTargets() const { return m_HalfFloatTargets; }
  const std::string& RendererName() const { return m_RendererName; }
  // Distinct for every device made in the process: GPU objects belong to one of them.
  uint64_t Serial() const { return m_Serial; }

 private:
  GraphicsDevice() = default;

  SDL_Window* m_Window = nullptr;
  void* m_Context = nullptr;
  bool m_OwnsVideo = false;
  bool m_Headless = false;
  bool m_HalfFloatTargets = false;
  bool m_Drawn = false;
  bool m_RedrawRequested = false;
  std::string m_RendererName;
  uint64_t m_Serial = 0;
};

// Writes RGBA rows (top row first) as a PNG; logs and returns false on failure.
bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba);

}  // namespace Engine
