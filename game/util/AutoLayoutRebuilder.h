#pragma once
// Re-lays out its element every frame (content that changes size under a layout group),
// or once at the end of the current frame on request.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Parlwick::Widgets {

class AutoLayoutRebuilder : public Engine::Component {
 public:
  void Update() override;
  // Rebuilds once the current frame has ended.
  void RebuildLayout();

 private:
  Engine::Routine RebuildAtEndOfFrame();
  void Rebuild();
};

}  // namespace Parlwick::Widgets
