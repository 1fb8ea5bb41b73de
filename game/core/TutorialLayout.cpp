/*
 * Reads the tutorial's target places from JSON, checking their number and each coordinate's range
 * before any is used.
 */
#include "game/core/TutorialLayout.h"

#include "engine/core/JsonFields.h"
#include "game/core/TutorialUI_Shoot.h"
#include "game/shooter/skills/Library.h"

namespace Vorlaine::Core {

TutorialLayout TutorialLayout::Load(const std::filesystem::path& file) {
  const nlohmann::json root = Engine::Json::ParseFile(file);
  // The path goes along so that an error can name the file.
  Engine::Json::Fields fields(root, file.string());
  TutorialLayout layout;
  const Engine::Json::Item targets = fields.Get("Targets");
  // One place per kill the shoot step needs, or it could never end.
  const size_t count = targets.List(TutorialUI_Shoot::KILLS_NEEDED, MAX_TARGETS);
  const glm::vec2 x = Shooter::Skills::Library::BodyRangeX();
  const glm::vec2 y = Shooter::Skills::Library::BodyRangeY();
  for (size_t i = 0; i < count; ++i) {
    const Engine::Json::Item place = targets.At(i);
    // A place is exactly two numbers, x then y, each held to the body range of its own axis.
    place.List(2, 2);
    layout.Targets.emplace_back(place.At(0).Float(x.x, x.y), place.At(1).Float(y.x, y.y));
  }
  // Comes last: a new field has to be fetched above this line to count as known.
  fields.RejectUnknown();
  return layout;
}

}  // namespace Vorlaine::Core
