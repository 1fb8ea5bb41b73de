#pragma once
// A UI graphic that draws nothing, so its rectangle takes pointer events while invisible
// (the touch zones of the on-screen joysticks).
#include "engine/ui/Graphic.h"

namespace Parlwick::Widgets {

class NonDrawingGraphic : public Engine::UI::Graphic {
 public:
  void Draw(Engine::UI::UiDrawContext&, float) override {}
};

}  // namespace Parlwick::Widgets
