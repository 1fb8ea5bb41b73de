#pragma once
// A skill's icon drawn from vector shapes: each symbol name of the skills file ("rate",
// "shield", "dash", "angel", "heart", "coin", "ring", "power", "blast", "skull", "flame",
// "shuriken") is a few circles, rings, triangles, stars and boxes laid out in the icon's
// rectangle. An unknown name is logged and drawn as a plain disc.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace Vorlaine::Shooter {

class SkillIcon : public Engine::Component {
 public:
  Engine::Color m_Color = Engine::Color::white;
  // The colour of the holes in a symbol (eyes, centres): the panel's own.
  Engine::Color m_HoleColor{0.04f, 0.05f, 0.1f, 1};

  const std::string& Symbol() const { return m_Symbol; }
  // Builds the symbol's shapes as children, replacing the old ones.
  void SetSymbol(std::string_view symbol);

 private:
  std::string m_Symbol;
};

}  // namespace Vorlaine::Shooter
