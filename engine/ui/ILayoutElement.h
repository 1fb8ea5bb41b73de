#pragma once
// What an element asks of the layout along an axis: the least it needs, what it would like,
// and its share of any space left over.
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float MinSize(Axis axis) = 0;
  virtual float PreferredSize(Axis axis) = 0;
  virtual float FlexibleSize(Axis axis) = 0;
};

}  // namespace Engine::UI
