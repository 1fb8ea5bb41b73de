#pragma once
// One hidden offscreen window of each size per test process, made on first use.
#include <memory>
#include <stdexcept>

#include "engine/render/GraphicsDevice.h"

template <int WIDTH, int HEIGHT>
Engine::GraphicsDevice& OffscreenDevice() {
  static std::unique_ptr<Engine::GraphicsDevice> device = [] {
    Engine::GraphicsDeviceOptions options;
    options.width = WIDTH;
    options.height = HEIGHT;
    options.headless = true;
    options.resizable = false;
    return Engine::GraphicsDevice::Create(options);
  }();
  if (!device) throw std::runtime_error("no graphics device");
  return *device;
}
