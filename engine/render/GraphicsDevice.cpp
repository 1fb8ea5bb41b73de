/*
 * Opens an SDL window with an OpenGL ES 3.0 context, keeps track of whether a frame has something
 * to show, and turns the window's image into a PNG. Create builds the device step by step and
 * enters it in a process-wide list only once everything worked; the destructor takes it out and
 * makes the newest remaining device current again. A frame runs BeginFrame, drawing with
 * MarkDrawn, then Present, with any ReadPixels or SaveScreenshot before the swap.
 */
#include "engine/render/GraphicsDevice.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"
#include "engine/render/RenderStats.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace Engine {
namespace {

// Live devices, newest last: closing one hands the context back to the one before.
std::vector<GraphicsDevice*>& LiveDevices() {
  // The pointers do not own: each destructor removes its own entry, so the list holds no dead
  // device.
  static std::vector<GraphicsDevice*> devices;
  return devices;
}

bool Fail(std::string* error, std::string message) {
  // Logged before the move below, which leaves the message empty.
  Log::Error("Render", "{}", message);
  if (error) *error = std::move(message);
  return false;
}

}  // namespace

// One set of counters for the process: BeginFrame on one device also clears what was counted for
// another.
RenderStats& FrameStats() {
  static RenderStats stats;
  return stats;
}

std::unique_ptr<GraphicsDevice> GraphicsDevice::Create(const GraphicsDeviceOptions& options, std::string* error) {
  // Each failed step below can simply return, because the destructor undoes only what was reached
  // and skips a missing window, context or video hold.
  std::unique_ptr<GraphicsDevice> device(new GraphicsDevice());
  device->m_Headless = options.headless;
  // Video is reference counted: each device holds it while it lives.
  if (!SDL_WasInit(SDL_INIT_VIDEO) && options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  // SDL chooses its driver when video first starts, so the offscreen hint has to be set before
  // this call.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Fail(error, fmt::format("cannot start video: {}", SDL_GetError()));
    return nullptr;
  }
  device->m_OwnsVideo = true;
  // With no display server answering, SDL settles for a driver that shows nothing. A window
  // nobody can see is a failure, unless that driver was asked for by name.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // SDL_VIDEODRIVER=offscreen in the environment lets a normal window through here; the same
  // driver chosen as a fallback is refused.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (!options.headless && (driver == "offscreen" || driver == "dummy") && !(asked && *asked)) {
    const char* display = SDL_getenv("DISPLAY");
    Fail(error, fmt::format("no display server answered (DISPLAY={}); only an invisible window could open",
                            display ? display : ""));
    return nullptr;
  }
  // SDL keeps these attributes globally and reads them when the window and context are made, so
  // they are reset and set before both.
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.headless) flags |= SDL_WINDOW_HIDDEN;
  device->m_Window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, flags);
  if (!device->m_Window) {
    Fail(error, fmt::format("cannot open a {}x{} window: {}", options.width, options.height, SDL_GetError()));
    return nullptr;
  }
  device->m_Context = SDL_GL_CreateContext(device->m_Window);
  if (!device->m_Context) {
    Fail(error, fmt::format("cannot create an OpenGL ES 3.0 context: {}", SDL_GetError()));
    return nullptr;
  }
  // The version and extension queries below ask the current context, so this comes first.
  SDL_GL_MakeCurrent(device->m_Window, device->m_Context);
  // Epoxy gives the version as ten times major plus minor: 3.0 is 30, and 2.0 is 20 and refused.
  if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30) {
    Fail(error, fmt::format("the context is not OpenGL ES 3 (version {})", epoxy_gl_version()));
    return nullptr;
  }
  // A hidden window has no screen to wait for, so headless runs are not held to the refresh rate.
  SDL_GL_SetSwapInterval(options.vsync && !options.headless ? 1 : 0);
  device->m_HalfFloatTargets =
      epoxy_has_gl_extension("GL_EXT_color_buffer_half_float") || epoxy_has_gl_extension("GL_EXT_color_buffer_float");
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  device->m_RendererName = renderer ? renderer : "unknown";
  const glm::ivec2 size = device->DrawableSize();
  Log::Info("Render", "{} on {} ({}x{}, {} video)", version ? version : "OpenGL ES", device->m_RendererName, size.x,
            size.y, SDL_GetCurrentVideoDriver());
  static uint64_t serial = 0;
  // Counting starts at 1, so the member's initial 0 never matches a finished device.
  device->m_Serial = ++serial;
  LiveDevices().push_back(device.get());
  return device;
}

GraphicsDevice::~GraphicsDevice() {
  auto& live = LiveDevices();
  // Also runs for a device that failed in Create; it was never listed, so nothing is erased.
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  if (m_Context) {
    SDL_GL_MakeCurrent(m_Window, nullptr);
    SDL_GL_DeleteContext(m_Context);
  }
  if (m_Window) SDL_DestroyWindow(m_Window);
  // Making or deleting a context leaves the older device without a current one, and its GL calls
  // would have no target until this restores it.
  if (!live.empty()) SDL_GL_MakeCurrent(live.back()->m_Window, live.back()->m_Context);
  if (m_OwnsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GraphicsDevice* GraphicsDevice::Current() { return LiveDevices().empty() ? nullptr : LiveDevices().back(); }

glm::ivec2 GraphicsDevice::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(m_Window, &w, &h);
  return {w, h};
}

glm::ivec2 GraphicsDevice::WindowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(m_Window, &w, &h);
  return {w, h};
}

void GraphicsDevice::BeginFrame() {
  FrameStats() = RenderStats{};
  // Only the drawn flag is cleared. A redraw request survives frames in which nothing is drawn,
  // until MarkDrawn answers it.
  m_Drawn = false;
  BindDefaultFramebuffer();
}

void GraphicsDevice::MarkDrawn() {
  m_Drawn = true;
  m_RedrawRequested = false;
}

void GraphicsDevice::BindDefaultFramebuffer() const {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Asked for on every bind, so a resized window gets a matching viewport at once.
  const glm::ivec2 size = DrawableSize();
  glViewport(0, 0, size.x, size.y);
}

bool GraphicsDevice::Present() {
  if (!m_Drawn) return false;
  SDL_GL_SwapWindow(m_Window);
  // A second Present without new drawing returns false instead of swapping in a stale buffer.
  m_Drawn = false;
  return true;
}

void GraphicsDevice::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(m_Window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log::Warning("Render", "cannot change full screen: {}", SDL_GetError());
}

bool GraphicsDevice::IsFullscreen() const {
  // The desktop flag contains the plain full screen bit, so either kind of full screen counts.
  return (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

std::vector<uint8_t> GraphicsDevice::ReadPixels() const {
  const glm::ivec2 size = DrawableSize();
  std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // GL reads bottom row first; images are stored top row first.
  const size_t row = static_cast<size_t>(size.x) * 4;
  std::vector<uint8_t> swap(row);
  // Swapping from both ends stops at the middle: with 5 rows, 0 trades with 4 and 1 with 3, and
  // row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) {
    uint8_t* a = pixels.data() + y * row;
    uint8_t* b = pixels.data() + (size.y - 1 - y) * row;
    std::memcpy(swap.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, swap.data(), row);
  }
  return pixels;
}

bool GraphicsDevice::SaveScreenshot(const std::string& path) const {
  const glm::ivec2 size = DrawableSize();
  std::vector<uint8_t> pixels = ReadPixels();
  // The window has no meaningful alpha: store the image opaque.
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
  return WritePng(path, size.x, size.y, pixels.data());
}

bool WritePng(const std::string& path, int width, int height, const uint8_t* rgba) {
  std::vector<uint8_t> png;
  // It captures nothing, so it converts to the plain function pointer stb wants; the byte vector
  // travels through the context argument.
  const auto append = [](void* context, void* data, int size) {
    auto& bytes = *static_cast<std::vector<uint8_t>*>(context);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
  };
  // Encoding goes to memory first, so an image that cannot be encoded leaves the file at the path
  // untouched.
  if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba, width * 4)) {
    Log::Error("Render", "cannot encode the image {} ({}x{})", path, width, height);
    return false;
  }
  std::string reason;
  if (WriteWholeFile(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), reason)) return true;
  Log::Error("Render", "cannot write the image {}: {}", path, reason);
  return false;
}

}  // namespace Engine
