#pragma once
// What the arena looks like behind play: its border, drawn in the palette's first colour,
// and two layers of slow drifting motes tinted by the palette at every run.
namespace Engine {
class Scene;
}

namespace Vorlaine::Content {

void AddArenaBackdrop(Engine::Scene& scene);

}  // namespace Vorlaine::Content
