/*
 * Packs glyph bitmaps into a square CPU image and keeps a GPU texture in step with it. Insert
 * finds a place on the current shelf or a new one, doubling the image as needed, then copies the
 * pixels and widens the range of dirty rows. GetTexture uploads that range and empties it. Clear
 * starts the packing over at the size reached.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"

namespace Engine::UI {
namespace {

constexpr int PADDING = 1;  // empty pixels around each glyph, so filtering never bleeds

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::GlyphAtlas() : m_Pixels(static_cast<size_t>(INITIAL_SIZE) * INITIAL_SIZE, 0) { m_Glyphs.reserve(1024); }

GlyphAtlas::~GlyphAtlas() {
  // A texture of a context that is gone must not be deleted in another one.
  if (m_Texture && m_TextureDevice != GraphicsDevice::Current()) (void)m_Texture.release();
}

const AtlasGlyph* GlyphAtlas::Find(uint64_t key) const {
  auto it = m_Glyphs.find(key);
  return it == m_Glyphs.end() ? nullptr : &it->second;
}

// Fills a shelf from left to right and opens the next one below its tallest glyph. In an empty
// atlas a 10 by 12 glyph lands at (1, 1) and the next one at x 12; the following shelf starts at
// row 14, so its glyphs start at row 15. A false return leaves the shelf as it was, so the caller
// can grow the atlas and retry.
bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
  if (m_ShelfX + width + PADDING > m_Size) {
    if (m_ShelfY + m_ShelfHeight + PADDING + height + 2 * PADDING > m_Size) return false;
    m_ShelfY += m_ShelfHeight + PADDING;
    m_ShelfX = 0;
    m_ShelfHeight = 0;
  }
  if (m_ShelfY + height + 2 * PADDING > m_Size) return false;
  x = m_ShelfX + PADDING;
  y = m_ShelfY + PADDING;
  m_ShelfX += width + PADDING;
  m_ShelfHeight = std::max(m_ShelfHeight, height + PADDING);
  return true;
}

void GlyphAtlas::Grow() {
  const int size = m_Size * 2;
  std::vector<uint8_t> pixels(static_cast<size_t>(size) * size, 0);
  // Rows get longer, so each is copied on its own; every glyph keeps its x and y.
  for (int row = 0; row < m_Size; ++row)
    std::memcpy(&pixels[static_cast<size_t>(row) * size], &m_Pixels[static_cast<size_t>(row) * m_Size],
                static_cast<size_t>(m_Size));
  m_Pixels = std::move(pixels);
  Log::Info("Text", "glyph atlas full at {0}x{0} ({1} glyphs): now {2}x{2}", m_Size, m_Glyphs.size(), size);
  m_Size = size;
  m_DirtyMin = 0;
  m_DirtyMax = m_Size;
}

const AtlasGlyph* GlyphAtlas::Insert(uint64_t key, int width, int height, int left, int top, const uint8_t* bitmap,
                                     int pitch) {
  AtlasGlyph g;
  g.width = width;
  g.height = height;
  g.left = left;
  g.top = top;
  // An empty bitmap, such as a space, takes no room but is still recorded, so Find answers for it
  // next time.
  if (width > 0 && height > 0) {
    if (width + 2 * PADDING > MAX_SIZE || height + 2 * PADDING > MAX_SIZE) return nullptr;
    int x = 0, y = 0;
    while (!Place(width, height, x, y)) {
      if (m_Size >= MAX_SIZE) return nullptr;
      Grow();
    }
    for (int row = 0; row < height; ++row)
      std::memcpy(&m_Pixels[static_cast<size_t>(y + row) * m_Size + x], bitmap + static_cast<ptrdiff_t>(row) * pitch,
                  static_cast<size_t>(width));
    m_DirtyMin = std::min(m_DirtyMin, y);
    m_DirtyMax = std::max(m_DirtyMax, y + height);
    // Dividing by the largest side keeps coordinates valid through growth: x 1 with width 10 spans
    // 1/2048 to 11/2048 at every size.
    const float s = 1.0f / static_cast<float>(MAX_SIZE);
    g.uv = {x * s, y * s, (x + width) * s, (y + height) * s};
  }
  // Map entries do not move when others are added, so the pointer holds until Clear.
  return &m_Glyphs.emplace(key, g).first->second;
}

void GlyphAtlas::Clear() {
  Log::Info("Text", "glyph atlas full ({} glyphs): starting it over", m_Glyphs.size());
  m_Glyphs.clear();
  // Insert writes only the glyph's own rectangle, so old pixels would otherwise show in the
  // padding around new glyphs.
  std::fill(m_Pixels.begin(), m_Pixels.end(), uint8_t{0});
  m_ShelfX = m_ShelfY = m_ShelfHeight = 0;
  m_DirtyMin = 0;
  m_DirtyMax = m_Size;
  ++m_Generation;
}

// Without a device it returns null and the dirty rows wait for a later call. A new or resized
// texture receives the whole image, so the dirty range is emptied at once.
const Texture* GlyphAtlas::GetTexture() {
  const GraphicsDevice* device = GraphicsDevice::Current();
  if (!device) return nullptr;
  if (!m_Texture || m_TextureDevice != device) {
    if (m_Texture && m_TextureDevice != device) (void)m_Texture.release();  // its context is gone
    m_Texture = std::make_unique<Texture>(m_Size, m_Size, TextureFormat::R8, m_Pixels.data(), true);
    m_Texture->SetCoordinateSpace(MAX_SIZE, MAX_SIZE);
    m_TextureDevice = device;
    // Minimum at the size and maximum at 0 means nothing is dirty, and the next Insert's min and
    // max then set the range.
    m_DirtyMin = m_Size;
    m_DirtyMax = 0;
  } else if (m_Texture->Width() != m_Size) {
    // Grown: the same texture, so texts submitted earlier in the frame draw from it too.
    m_Texture->Resize(m_Size, m_Size, m_Pixels.data());
    m_DirtyMin = m_Size;
    m_DirtyMax = 0;
  }
  if (m_DirtyMax > m_DirtyMin) {
    // Whole rows are sent because they are contiguous in the image: rows 15 to 26 go as 12 rows.
    m_Texture->Update(0, m_DirtyMin, m_Size, m_DirtyMax - m_DirtyMin,
                      &m_Pixels[static_cast<size_t>(m_DirtyMin) * m_Size]);
    m_DirtyMin = m_Size;
    m_DirtyMax = 0;
  }
  return m_Texture.get();
}

}  // namespace Engine::UI
