#pragma once
// A picture book of what the renderer can draw: PNGs of every shape, line and particle kind
// and of each post effect on and off, for eyeballing changes. Facilities drawn on top of the
// renderer (text, widgets) add their own pages.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/CameraProjection.h"
#include "engine/render/RenderPipeline.h"

namespace Engine {

class GraphicsDevice;

// Draws one page: the pipeline's world is begun (camera at the origin, 5 units half-height)
// and ended around the call; overlays may be drawn too (BeginOverlay / EndOverlay).
using GalleryPage = std::function<void(RenderPipeline& pipeline, CameraProjection& camera)>;
void AddGalleryPage(std::string fileName, GalleryPage page);

// What a gallery draws with: a device (a hidden 1280x720 one made when none is given), a
// pipeline on it, and the output folder, created if missing.
struct GalleryTarget {
  std::unique_ptr<GraphicsDevice> ownDevice;
  GraphicsDevice* device = nullptr;
  RenderPipeline pipeline;
  std::filesystem::path folder;
};
// Null, with a line tagged `facility`, when the device, the pipeline or the folder fails.
std::unique_ptr<GalleryTarget> OpenGalleryTarget(const std::string& dir, GraphicsDevice* device, std::string_view facility);

// Writes the pages into `dir` (created if missing) as PNGs at the device's size; without a
// device, a hidden 1280x720 one is made. Returns the number of images written, -1 on failure.
int RenderGallery(const std::string& dir, GraphicsDevice* device = nullptr);

}  // namespace Engine
