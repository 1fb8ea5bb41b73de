/*
 * Forces an immediate layout of its own rect, from Update each frame and from a coroutine started
 * on request.
 */
#include "game/util/AutoLayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Parlwick::Widgets {

void AutoLayoutRebuilder::Update() { Rebuild(); }

void AutoLayoutRebuilder::RebuildLayout() { StartCoroutine(RebuildAtEndOfFrame()); }

Engine::Routine AutoLayoutRebuilder::RebuildAtEndOfFrame() {
  // Waiting lets size changes made later in the same frame count in this rebuild.
  co_await Engine::WaitForEndOfFrame();
  Rebuild();
}

void AutoLayoutRebuilder::Rebuild() {
  Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::UI::RequireRectTransform(GetGameObject()));
}

}  // namespace Parlwick::Widgets
