#include "game/content/Tools.h"

#include "engine/core/Log.h"
#include "engine/render/Gallery.h"
#include "engine/render/GraphicsDevice.h"
#include "game/module/audio/SoundBank.h"

namespace Vorlaine::Content {

int RenderGallery(const std::string& dir) {
  const int written = Engine::RenderGallery(dir, Engine::GraphicsDevice::Current());
  if (written < 0) return 1;
  Engine::Log::Info("Gallery", "wrote {} images to {}", written, dir);
  return 0;
}

int RenderSoundToFile(const std::string& eventName, const std::string& path) {
  return Module::Audio::RenderEventToWav(eventName, path);
}

}  // namespace Vorlaine::Content
