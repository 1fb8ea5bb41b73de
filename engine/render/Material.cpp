/*
 * Keeps shader parameters as short lists searched from the front. An id is the name's index in one
 * process-wide list that only grows, so ids stay valid and are shared by all materials.
 */
#include "engine/render/Material.h"

namespace Engine {
namespace {

std::vector<std::string>& PropertyNames() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

int Material::PropertyToID(std::string_view name) {
  std::vector<std::string>& names = PropertyNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  names.emplace_back(name);
  return static_cast<int>(names.size() - 1);
}

// An unknown id throws std::out_of_range; a negative one becomes a huge index and throws too.
const std::string& Material::PropertyName(int id) { return PropertyNames().at(static_cast<size_t>(id)); }

bool Material::HasProperty(int id) const {
  for (const auto& [k, v] : m_Floats)
    if (k == id) return true;
  return false;
}

float Material::GetFloat(int id) const {
  for (const auto& [k, v] : m_Floats)
    if (k == id) return v;
  return 0;
}

void Material::SetFloat(int id, float value) {
  for (auto& [k, v] : m_Floats)
    if (k == id) {
      v = value;
      return;
    }
  m_Floats.emplace_back(id, value);
}

}  // namespace Engine
