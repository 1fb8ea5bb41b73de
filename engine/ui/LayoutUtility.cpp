/*
 * Answers size queries by scanning an object's enabled components. Layout groups call it for their
 * children, and a child that is itself a group answers by measuring its own, so one query can run
 * down a whole branch.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"

namespace Engine::UI {
namespace {

enum class Which { Min, Preferred, Flexible };

float Property(const RectTransform& rect, Axis axis, Which which) {
  float value = 0;
  float override = -1;
  for (const auto& c : rect.GetGameObject().Components()) {
    if (!c->Enabled()) continue;
    // Tested first because LayoutElement is not an ILayoutElement. Zero counts as a set value, and
    // with several enabled ones the last set value wins.
    if (auto* e = dynamic_cast<const LayoutElement*>(c.get())) {
      const float v = which == Which::Min        ? e->MinSize(axis)
                      : which == Which::Preferred ? e->PreferredSize(axis)
                                                  : e->FlexibleSize(axis);
      if (v >= 0) override = v;
    } else if (auto* l = dynamic_cast<ILayoutElement*>(c.get())) {
      const float v = which == Which::Min        ? l->MinSize(axis)
                      : which == Which::Preferred ? l->PreferredSize(axis)
                                                  : l->FlexibleSize(axis);
      value = std::max(value, v);
    }
  }
  // The override wins even when smaller: text asking 80 and an image asking 32 give 80, but a
  // LayoutElement set to 50 gives 50.
  return override >= 0 ? override : value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) { return Property(rect, axis, Which::Min); }

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
  // A minimum of 60 with a preferred size of 40 reads as 60, which keeps the groups' interpolation
  // from min to preferred from running backwards.
  return std::max(GetMinSize(rect, axis), Property(rect, axis, Which::Preferred));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
  return Property(rect, axis, Which::Flexible);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  if (!rect.GetGameObject().ActiveInHierarchy()) return true;
  const auto* e = rect.GetGameObject().GetComponent<LayoutElement>();
  return e && e->Enabled() && e->IgnoreLayout();
}

}  // namespace Engine::UI
