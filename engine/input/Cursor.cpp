/*
 * Remembers the wanted pointer visibility and passes it to SDL only once the video subsystem is
 * running.
 */
#include "engine/input/Cursor.h"

#include <SDL.h>

namespace Engine::Cursor {
namespace {

bool s_Visible = true;

}  // namespace

void SetVisible(bool visible) {
  s_Visible = visible;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Visible() { return s_Visible; }

}  // namespace Engine::Cursor
