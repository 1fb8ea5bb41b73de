#pragma once
// The parameters a custom shader draws with: named floats set by gameplay code and read by
// the shader that draws the object (a stretched UI image, a sprite with an effect). Names
// resolve once to ids (PropertyToID), so per-frame sets are a lookup in a short list.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class Material {
 public:
  Material() = default;
  explicit Material(std::string shaderName) : m_ShaderName(std::move(shaderName)) {}

  // The same id for the same name, for the whole run.
  static int PropertyToID(std::string_view name);
  // The name an id was made from (a shader's uniform of the same name takes the value).
  static const std::string& PropertyName(int id);

  // The shader (by name, see ShaderLibrary) that reads these parameters.
  const std::string& ShaderName() const { return m_ShaderName; }

  bool HasProperty(int id) const;
  // Every float set so far, as (id, value).
  const std::vector<std::pair<int, float>>& Floats() const { return m_Floats; }
  // 0 when the property was never set.
  float GetFloat(int id) const;
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
  void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }

 private:
  std::string m_ShaderName;
  std::vector<std::pair<int, float>> m_Floats;
};

}  // namespace Engine
