#pragma once
// One single-channel texture holding every glyph rasterized so far, of every font and size,
// so that all the text of a frame (and the vector shapes between it) draws in one batch.
// Glyphs are packed in shelves on the CPU copy; the GPU copy is created on first use and
// receives the changed rows whenever a label asks for it to draw. The atlas starts small and
// doubles its side when full (a game's few fonts and sizes fill a fraction of the largest);
// texture coordinates are of the largest, so growing changes none of them, not even those of
// texts already submitted this frame. Full at the largest, it starts over: Generation
// changes, and texts lay themselves out again.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

namespace Engine {
class GraphicsDevice;
class Texture;
}  // namespace Engine

namespace Engine::UI {

struct AtlasGlyph {
  glm::vec4 uv{0};  // u0, v0 (top), u1, v1 (bottom) in 0..1 of the largest atlas
  int width = 0, height = 0;  // bitmap pixels
  int left = 0, top = 0;      // bitmap origin from the pen position, y up
};

class GlyphAtlas {
 public:
  static constexpr int INITIAL_SIZE = 256;
  static constexpr int MAX_SIZE = 2048;

  static GlyphAtlas& Shared();

  GlyphAtlas();
  ~GlyphAtlas();

  const AtlasGlyph* Find(uint64_t key) const;
  // Copies a bitmap (rows of `pitch` bytes, top row first) in; null when there is no room.
  const AtlasGlyph* Insert(uint64_t key, int width, int height, int left, int top, const uint8_t* bitmap, int pitch);
  // Forgets every glyph.
  void Clear();
  uint32_t Generation() const { return m_Generation; }
  size_t GlyphCount() const { return m_Glyphs.size(); }

  int Size() const { return m_Size; }  // pixels along each side
  const uint8_t* Pixels() const { return m_Pixels.data(); }
  // The GPU copy (needs a current context), up to date with every glyph inserted so far.
  const Texture* GetTexture();

 private:
  // Places a glyph's rectangle on the shelves; false when the atlas has no room at its size.
  bool Place(int width, int height, int& x, int& y);
  void Grow();

  int m_Size = INITIAL_SIZE;
  std::vector<uint8_t> m_Pixels;
  std::unordered_map<uint64_t, AtlasGlyph> m_Glyphs;
  int m_ShelfX = 0, m_ShelfY = 0, m_ShelfHeight = 0;
  int m_DirtyMin = INITIAL_SIZE, m_DirtyMax = 0;  // rows changed since the last upload
  uint32_t m_Generation = 1;
  std::unique_ptr<Texture> m_Texture;
  const GraphicsDevice* m_TextureDevice = nullptr;
};

}  // namespace Engine::UI
