#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace Vorlaine::Core {

enum class Language : int32_t { ENGLISH = 0, FRANCAIS = 1 };

// Value names, as the save record stores them.
constexpr std::array<std::string_view, 2> XmlEnumNames(Language) { return {"ENGLISH", "FRANCAIS"}; }

}  // namespace Vorlaine::Core
