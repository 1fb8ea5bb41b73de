#pragma once
// Value processors of bindings and actions, as the asset writes them:
// "StickDeadzone", "AxisDeadzone(min=0.2,max=0.9)", "Invert", "ScaleVector2(x=2,y=1)"...
// A parameter left out (or 0 for the dead zones) takes the input system's default; one the
// processor does not have, or a number outside its range (a dead zone outside 0..1), is an
// error.
#include <glm/vec2.hpp>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct InputProcessor {
  enum class Kind { AxisDeadzone, StickDeadzone, Invert, InvertVector2, NormalizeVector2, Scale, ScaleVector2, Clamp };

  static constexpr float DEFAULT_DEADZONE_MIN = 0.125f;
  static constexpr float DEFAULT_DEADZONE_MAX = 0.925f;

  Kind kind = Kind::Invert;
  float a = 0, b = 0;  // min/max, factor, x/y, per kind
  bool invertX = true, invertY = true;

  // `isVector`: the action reads a 2D vector (a float action keeps its value in x).
  glm::vec2 Apply(glm::vec2 value, bool isVector) const;
};

using InputProcessorList = std::vector<InputProcessor>;

// False, with the reason in `error`, for an unknown processor or a malformed parameter.
bool ParseProcessors(std::string_view text, InputProcessorList& out, std::string& error);
glm::vec2 ApplyProcessors(const InputProcessorList& list, glm::vec2 value, bool isVector);

// "Name(key=value,key=value)" split into its name and parameters; shared with composites.
struct NamedParameters {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;
  // The parameter as a number within min..max; false (and `error` set) when it is not one.
  bool Number(std::string_view key, float& out, std::string& error, float min = -MAX_NUMBER, float max = MAX_NUMBER) const;
  // False (and `error` set) when a parameter is not one of `known`: a misspelt one.
  bool OnlyKnown(std::initializer_list<std::string_view> known, std::string& error) const;

  static constexpr float MAX_NUMBER = 1000.0f;
};
bool ParseNamedList(std::string_view text, std::vector<NamedParameters>& out, std::string& error);

}  // namespace Engine
