#pragma once
// Where the tutorial's targets appear, read from assets/tutorial.json:
//   {"Targets": [[-7, 3.5], [7, 3.5], [-7, -3.5], [7, -3.5]]}
// The shoot step ends at its fourth kill, so a file with fewer places than kills needed
// would leave a tutorial that never ends: it is refused, naming the file and the field.
#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

namespace Vorlaine::Core {

struct TutorialLayout {
  static constexpr size_t MAX_TARGETS = 16;

  std::vector<glm::vec2> Targets;

  // Throws Engine::DataError.
  static TutorialLayout Load(const std::filesystem::path& file);
};

}  // namespace Vorlaine::Core
