#pragma once
// The system's mouse pointer over the game window: shown or hidden. Without a video
// subsystem (a headless run) only the wish is kept, so it can still be read back.
namespace Engine::Cursor {

void SetVisible(bool visible);
bool Visible();

}  // namespace Engine::Cursor
