#pragma once
// The icons a label can show inline with <sprite=N>: vector shapes (or texture regions),
// in their own colour or tinted like the text around them.
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace Engine::UI {

struct InlineSprite {
  Sprite sprite;  // its size is ignored: icons are as tall as the text's ascender
  Color color = Color::white;
  bool tint = false;  // multiply by the text colour instead of keeping its own
};

class SpriteAsset {
 public:
  // The asset labels use unless given their own.
  static SpriteAsset& Default();

  void Set(int index, const InlineSprite& sprite);
  const InlineSprite* Get(int index) const;
  void Clear() {
    m_Sprites.clear();
    m_Present.clear();
  }
  size_t Count() const { return m_Sprites.size(); }

 private:
  std::vector<InlineSprite> m_Sprites;
  std::vector<bool> m_Present;
};

}  // namespace Engine::UI
