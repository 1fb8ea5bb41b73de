/*
 * Keeps inline sprites in a table addressed by index, with a parallel flag per slot so that gaps
 * left by growth read as null.
 */
#include "engine/ui/SpriteAsset.h"

namespace Engine::UI {

SpriteAsset& SpriteAsset::Default() {
  static SpriteAsset asset;
  return asset;
}

void SpriteAsset::Set(int index, const InlineSprite& sprite) {
  if (index < 0) return;
  const size_t i = static_cast<size_t>(index);
  if (m_Sprites.size() <= i) {
    m_Sprites.resize(i + 1);
    m_Present.resize(i + 1, false);
  }
  m_Sprites[i] = sprite;
  m_Present[i] = true;
}

const InlineSprite* SpriteAsset::Get(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_Sprites.size() || !m_Present[static_cast<size_t>(index)]) return nullptr;
  // Points into the vector: a Set that grows the table, or Clear, invalidates it.
  return &m_Sprites[static_cast<size_t>(index)];
}

}  // namespace Engine::UI
