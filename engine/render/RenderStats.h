#pragma once
// Per-frame counters of GPU work, reset by GraphicsDevice::BeginFrame. Every draw the
// renderer issues goes through CountDraw, so the counts are complete.
namespace Engine {

struct RenderStats {
  int drawCalls = 0;
  int vertices = 0;
  int sprites = 0;    // shapes and textured quads submitted
  int particles = 0;  // live particles drawn
};

RenderStats& FrameStats();
inline void CountDraw(int vertices) {
  ++FrameStats().drawCalls;
  FrameStats().vertices += vertices;
}

}  // namespace Engine
