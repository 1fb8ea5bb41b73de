/*
 * Runs the command line's picture and sound tools by calling the engine's galleries and the sound
 * bank, and turns the galleries' results into an exit code.
 */
#include "game/content/Tools.h"

#include "engine/core/Log.h"
#include "engine/render/Gallery.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/ui/UiGallery.h"
#include "game/content/JoystickGalleryPage.h"
#include "game/module/audio/SoundBank.h"

namespace Vorlaine::Content {

int RenderGallery(const std::string& dir) {
  Engine::GraphicsDevice* device = Engine::GraphicsDevice::Current();
  // Must come before the rendering, or the joystick page would be missing from the gallery.
  AddJoystickGalleryPage();
  const int world = Engine::RenderGallery(dir, device);
  const int ui = Engine::UI::RenderUiGallery(dir, device);
  // A negative count means failure. Both galleries have run by now, so one failing does not stop
  // the other.
  if (world < 0 || ui < 0) return 1;
  const int written = world + ui;
  Engine::Log::Info("Gallery", "wrote {} images to {}", written, dir);
  return 0;
}

int RenderSoundToFile(const std::string& eventName, const std::string& path) {
  return Module::Audio::RenderEventToWav(eventName, path);
}

}  // namespace Vorlaine::Content
