/*
 * Matches a binding's semicolon-separated groups against a control scheme's group or a mask,
 * ignoring case.
 */
#include "engine/input/InputBinding.h"

namespace Engine {
namespace {

// Empty pieces are skipped, so "KBM;;Pad" visits KBM and Pad only.
template <class F>
void ForEachGroup(std::string_view groups, F&& f) {
  while (!groups.empty()) {
    const size_t semi = groups.find(';');
    const std::string_view g = groups.substr(0, semi);
    if (!g.empty()) f(g);
    if (semi == std::string_view::npos) break;
    groups.remove_prefix(semi + 1);
  }
}

}  // namespace

bool InputBinding::HasGroup(std::string_view group) const {
  bool found = false;
  ForEachGroup(groups, [&](std::string_view g) { found = found || ControlPath::EqualsIgnoreCase(g, group); });
  return found;
}

bool InputBinding::MatchesMask(const InputBinding& mask) const {
  if (mask.groups.empty() || groups.empty()) return true;
  bool match = false;
  // One shared group is enough: a mask "Pad;KBM" keeps a binding whose groups are "KBM;Touch".
  ForEachGroup(mask.groups, [&](std::string_view g) { match = match || HasGroup(g); });
  return match;
}

}  // namespace Engine
