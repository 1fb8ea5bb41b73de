#pragma once
// One binding of an action map: a control path for an action, or a composite ("2DVector")
// followed by its parts ("up", "down"...), each part a binding of its own. Groups (";"
// separated) name the control schemes a binding belongs to.
#include <string>
#include <string_view>

#include "engine/input/ControlPath.h"
#include "engine/input/InputProcessors.h"

namespace Engine {

enum class CompositeKind : uint8_t { None, Vector2D, Axis1D };

struct InputBinding {
  std::string name;
  std::string id;
  std::string path;
  std::string interactions;
  std::string processors;
  std::string groups;
  std::string action;
  bool isComposite = false;
  bool isPartOfComposite = false;

  // Filled when the asset is read.
  ControlPath parsedPath;
  InputProcessorList parsedProcessors;
  CompositeKind composite = CompositeKind::None;
  int compositeMode = 0;  // 2D vector: 0 digital normalized, 1 digital, 2 analog
  int part = -1;          // 2D: up, down, left, right; 1D: negative, positive

  // A mask that keeps the bindings of one group.
  static InputBinding MaskByGroup(std::string_view group) {
    InputBinding b;
    b.groups = std::string(group);
    return b;
  }
  bool HasGroup(std::string_view group) const;
  // A binding with no group serves every control scheme; one with groups needs one of the
  // mask's groups. A mask without groups keeps everything.
  bool MatchesMask(const InputBinding& mask) const;
};

}  // namespace Engine
