/*
 * Collects sprites, quads and meshes into CPU arrays, then sorts them and draws them in as few
 * runs as program and texture changes allow. Begin resets the batch; each submission reserves
 * space through AllocateMesh and writes its vertices there; End, or a DrawUiQuad in between, hands
 * the collection to DrawSubmitted. That step fingerprints what was submitted and, if drawing is
 * on, uploads it to the next buffer set of a ring. The fingerprint is not reset by Begin, so it
 * spans several batches until its owner resets it.
 */
#include "engine/render/Renderer2D.h"

#include <SDL2/SDL_video.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteShader.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Room for about a thousand quads; a busier frame doubles it once, and the GPU buffers follow.
constexpr size_t INITIAL_VERTICES = 4096;
// Matches 4096 vertices: 1024 quads of 4 vertices need 1024 * 6 = 6144 indices.
constexpr size_t INITIAL_INDICES = 6144;
constexpr size_t INITIAL_ITEMS = 1024;

// Packs layer, order and sequence into one integer, highest bits first, so a plain comparison
// sorts by all three. The bias keeps negatives below positives: -1 becomes 32767 and 0 becomes
// 32768. Values beyond the 16-bit range are clamped and then tie, leaving the sequence to decide.
uint64_t SortKey(DrawOrder order, uint32_t sequence) {
  const auto bias = [](int v) {
    return static_cast<uint64_t>(std::clamp(v, -32768, 32767) + 32768);
  };
  return bias(order.layer) << 48 | bias(order.order) << 32 | sequence;
}

// Several shapes share a shader kind and differ only in the parameters WriteShape gives them: a
// ring is an ellipse with a stroke, a capsule a rounded box with the largest radius.
uint32_t KindOf(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Circle:
    case ShapeKind::Ring: return static_cast<uint32_t>(SpriteShaderKind::Ellipse);
    case ShapeKind::Polygon:
    case ShapeKind::Star: return static_cast<uint32_t>(SpriteShaderKind::Star);
    case ShapeKind::Triangle: return static_cast<uint32_t>(SpriteShaderKind::Triangle);
    case ShapeKind::RoundedBox:
    case ShapeKind::Capsule: return static_cast<uint32_t>(SpriteShaderKind::RoundedBox);
  }
  return static_cast<uint32_t>(SpriteShaderKind::Ellipse);
}

glm::vec4 ToVec(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// Grows to at least double, so repeated small requests seldom reallocate: 4096 entries asked for
// 4100 become 8192, asked for 10000 become 10000. It never shrinks.
template <class T>
void EnsureSize(std::vector<T>& v, size_t needed) {
  if (v.size() < needed) v.resize(std::max(needed, v.size() * 2));
}

}  // namespace

// The three shaders are variants of one source, chosen by a define. DrawSubmitted indexes them by
// Program, so their order here must agree with that enum.
Renderer2D::Renderer2D()
    : m_Shaders{Shader("Sprites/Default", SpriteShader::VERTEX, SpriteShader::FRAGMENT),
                Shader("Sprites/Filled", SpriteShader::VERTEX, std::string("#define FILL\n") + SpriteShader::FRAGMENT),
                Shader("Sprites/Textured", SpriteShader::VERTEX, std::string("#define TEXTURED\n") + SpriteShader::FRAGMENT)},
      m_Vertices(INITIAL_VERTICES),
      m_LocalIndices(INITIAL_INDICES),
      m_Indices(INITIAL_INDICES) {
  m_Items.reserve(INITIAL_ITEMS);
}

Renderer2D::~Renderer2D() {
  // Deleting GL objects needs a current context, so without one the names are left alone.
  if (!Initialized() || !SDL_GL_GetCurrentContext()) return;
  glDeleteVertexArrays(RING, m_Vao);
  glDeleteBuffers(RING, m_Vbo);
  glDeleteBuffers(RING, m_Ibo);
  glDeleteTextures(1, &m_WhiteTexture);
}

bool Renderer2D::Initialize() {
  if (Initialized()) return true;
  for (int i = 0; i < PROGRAM_COUNT; ++i) {
    // Checked before any buffer or texture is created, so a failure here leaves none behind.
    if (!m_Shaders[i].IsSupported()) return false;
    m_ViewProjectionLocation[i] = m_Shaders[i].Uniform("u_ViewProjection");
    m_TextureLocation[i] = m_Shaders[i].Uniform("u_Texture");
    m_LightSignLocation[i] = m_Shaders[i].Uniform("u_LightSign");
    m_TextureScaleLocation[i] = m_Shaders[i].Uniform("u_TextureScale");
  }

  glGenVertexArrays(RING, m_Vao);
  glGenBuffers(RING, m_Vbo);
  glGenBuffers(RING, m_Ibo);
  // Each ring entry has its own vertex array, which remembers its attribute layout and index
  // buffer. Upload and drawing then only need to bind that array.
  for (int i = 0; i < RING; ++i) {
    glBindVertexArray(m_Vao[i]);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vbo[i]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Ibo[i]);
    const GLsizei stride = sizeof(SpriteVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, local)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, shape)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, param)));
    glEnableVertexAttribArray(5);
    // The integer variant keeps the flag bits intact; glVertexAttribPointer would convert them to
    // float.
    glVertexAttribIPointer(5, 1, GL_UNSIGNED_INT, stride, reinterpret_cast<void*>(offsetof(SpriteVertex, flags)));
  }
  glBindVertexArray(0);

  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &m_WhiteTexture);
  glBindTexture(GL_TEXTURE_2D, m_WhiteTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The default minifying filter expects mipmaps, and this texture has a single level.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return true;
}

// Starts an empty batch and measures how large a pixel is in world units, which WriteShape needs
// for its margins. Must come before submissions, as it discards whatever is still queued.
void Renderer2D::Begin(const glm::mat4& viewProjection, glm::ivec2 viewportPixels, Programs programs) {
  m_ViewProjection = viewProjection;
  m_Programs = programs;
  m_InvertedLight = false;
  m_InFrame = true;
  m_EarlierDrawCalls = 0;
  m_Items.clear();
  m_VertexCount = 0;
  m_LocalIndexCount = 0;
  m_Sequence = 0;
  // Pixel distance between the projections of two points one world unit apart.
  const glm::vec4 a = viewProjection * glm::vec4(0, 0, 0, 1);
  const glm::vec4 b = viewProjection * glm::vec4(1, 0, 0, 1);
  const glm::vec4 c = viewProjection * glm::vec4(0, 1, 0, 1);
  const auto pixels = [&](const glm::vec4& p, const glm::vec4& q) {
    if (std::abs(p.w) < 1e-9f || std::abs(q.w) < 1e-9f) return 0.0f;
    const glm::vec2 d = glm::vec2(q) / q.w - glm::vec2(p) / p.w;
    // Normalised device coordinates span 2 across the viewport, hence the half. With 10 units over
    // 1080 pixels, one unit is 0.2 * 1080 * 0.5 = 108 pixels, so a pixel is about 0.0093 units.
    return glm::length(d * glm::vec2(viewportPixels) * 0.5f);
  };
  const float perUnit = std::max(pixels(a, b), pixels(a, c));
  // A degenerate matrix gives no usable scale, so a fixed size avoids dividing by zero.
  m_WorldPerPixel = perUnit > 1e-9f ? 1.0f / perUnit : 0.01f;
  m_Fingerprint.AddFloats(&viewProjection[0][0], 16);
  m_Fingerprint.Add(viewportPixels);
  m_Fingerprint.Add(programs);
}

// Reserves a mesh and queues one item for it. The caller fills the span with indices counted from
// the mesh's own first vertex. Use the span before the next allocation: growing the arrays moves
// them and leaves older pointers dangling. Counts of zero or less return an empty span and queue
// nothing.
MeshSpan Renderer2D::AllocateMesh(int vertexCount, int indexCount, DrawOrder order, const Texture* texture,
                                  bool fill) {
  if (vertexCount <= 0 || indexCount <= 0) return {};
  EnsureSize(m_Vertices, m_VertexCount + vertexCount);
  EnsureSize(m_LocalIndices, m_LocalIndexCount + indexCount);
  const Program program = texture ? TEXTURED : fill ? SHAPES_WITH_FILL : SHAPES;
  m_Items.push_back(Item{SortKey(order, m_Sequence++), texture, static_cast<uint32_t>(m_VertexCount),
                         static_cast<uint32_t>(m_LocalIndexCount), static_cast<uint32_t>(indexCount), program});
  MeshSpan span{m_Vertices.data() + m_VertexCount, m_LocalIndices.data() + m_LocalIndexCount};
  m_VertexCount += vertexCount;
  m_LocalIndexCount += indexCount;
  return span;
}

namespace {

constexpr uint32_t QUAD_INDICES[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

// Textured sprites become plain quads; the others become a shape evaluated by the shader.
// Invisible colours, zero scale and empty sizes are dropped before they are counted.
void Renderer2D::DrawSprite(const Sprite& sprite, const glm::mat4& model, const SpriteStyle& style) {
  if (style.color.a <= 0.0f) return;
  const float sx = glm::length(glm::vec2(model[0]));
  const float sy = glm::length(glm::vec2(model[1]));
  if (sx <= 0.0f || sy <= 0.0f || sprite.size.x <= 0.0f || sprite.size.y <= 0.0f) return;
  ++FrameStats().sprites;
  if (sprite.texture) {
    const glm::vec2 half = sprite.size * 0.5f;
    // Offset from the pivot to the middle: with pivot (0, 0) and size (2, 2) it is (1, 1), so the
    // quad covers 0 to 2 on both axes.
    const glm::vec2 centre = (glm::vec2(0.5f) - sprite.pivot) * sprite.size;
    const glm::vec2 flip(style.flipX ? -1.0f : 1.0f, style.flipY ? -1.0f : 1.0f);
    glm::vec3 corners[4];
    const glm::vec2 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    // Flipping swaps corner positions around the sprite's centre while the texture coordinates
    // stay put, which mirrors the image in place.
    for (int i = 0; i < 4; ++i) corners[i] = glm::vec3(model * glm::vec4(centre + local[i] * flip, 0, 1));
    DrawQuad(sprite.texture, corners, sprite.uvRect, style.color, style.order,
             sprite.texture->Format() == TextureFormat::R8);
    return;
  }
  MeshSpan mesh = AllocateMesh(4, 6, style.order, nullptr, style.fill != FillMethod::None);
  WriteShape(sprite, model, style, mesh.vertices, mesh.indices, 0);
}

// Writes one shape as 4 vertices and 6 indices into memory the caller has reserved. baseVertex
// shifts the indices, so several shapes can share one mesh; a lone sprite passes 0.
void Renderer2D::WriteShape(const Sprite& sprite, const glm::mat4& model, const SpriteStyle& style,
                            SpriteVertex* vertices, uint32_t* indices, uint32_t baseVertex) const {
  const float sx = glm::length(glm::vec2(model[0]));
  const float sy = glm::length(glm::vec2(model[1]));
  const glm::vec2 centre = (glm::vec2(0.5f) - sprite.pivot) * sprite.size;
  const glm::vec2 half = sprite.size * 0.5f;
  const glm::vec2 flip(style.flipX ? -1.0f : 1.0f, style.flipY ? -1.0f : 1.0f);
  // Grow the quad by a pixel so the anti-aliased rim is not cut by its edge.
  const glm::vec2 margin(sx > 0 ? m_WorldPerPixel / sx : 0.0f, sy > 0 ? m_WorldPerPixel / sy : 0.0f);
  const glm::vec2 ext = half + margin;
  const float radius = std::min(half.x, half.y);
  float stroke = std::max(sprite.outline, 0.0f);
  if (sprite.kind == ShapeKind::Ring) {
    const float ring = radius * (1.0f - std::clamp(sprite.innerRatio, 0.0f, 1.0f));
    // An outline on a ring cannot exceed the band: radius 1 and inner ratio 0.75 give a band of
    // 0.25, so an outline of 0.1 stays 0.1 and one of 0.4 becomes 0.25.
    stroke = stroke > 0.0f ? std::min(stroke, ring) : ring;
  }
  // Soft edges fade over a share of the radius, or of the stroke for outlines.
  const float softBase = stroke > 0.0f ? stroke * 0.5f : radius;
  // Carries the true half size, not the enlarged quad, so the margin does not make the shape
  // bigger.
  const glm::vec4 shape(half.x, half.y, stroke, std::clamp(sprite.softness, 0.0f, 1.0f) * softBase);
  glm::vec4 param(0, 0, 0, std::clamp(style.fillAmount, 0.0f, 1.0f));
  if (sprite.kind == ShapeKind::Polygon || sprite.kind == ShapeKind::Star) {
    // A regular polygon is a star whose inner corners are the middles of its edges.
    const float halfAngle = 3.14159265f / static_cast<float>(std::max(sprite.sides, 3));
    const float inner = sprite.kind == ShapeKind::Polygon ? std::cos(halfAngle)
                                                          : std::clamp(sprite.innerRatio, 0.01f, 1.0f);
    // The inner corner is stored as a point. For 4 sides the half angle is 45 degrees and inner is
    // 0.707, giving (0.5, 0.5), the middle of the edge from (1, 0) to (0, 1).
    param.x = halfAngle;
    param.y = inner * std::cos(halfAngle);
    param.z = inner * std::sin(halfAngle);
  } else if (sprite.kind == ShapeKind::Triangle) {
    // Unit normal of the slanted side from (0, half.y) to (half.x, -half.y); a half size of (1, 1)
    // gives about (0.894, 0.447).
    const glm::vec2 normal = glm::normalize(glm::vec2(2.0f * half.y, half.x));
    param.x = normal.x;
    param.y = normal.y;
  } else if (sprite.kind == ShapeKind::Capsule) {
    param.z = radius;
  } else if (sprite.kind == ShapeKind::RoundedBox) {
    param.z = std::clamp(sprite.cornerRadius, 0.0f, radius);
  }
  // The kind takes the low bits and the fill method sits above it. Blending is a flag as well, so
  // additive and normal shapes can share a draw call.
  uint32_t flags = KindOf(sprite.kind) | static_cast<uint32_t>(style.fill) << SpriteFlags::FILL_SHIFT;
  if (style.fillReversed) flags |= SpriteFlags::FILL_REVERSED;
  if (style.blend == BlendMode::Additive) flags |= SpriteFlags::ADDITIVE;

  const glm::vec2 corners[4] = {{-ext.x, -ext.y}, {ext.x, -ext.y}, {ext.x, ext.y}, {-ext.x, ext.y}};
  const glm::vec4 color = ToVec(style.color);
  for (int i = 0; i < 4; ++i) {
    SpriteVertex& v = vertices[i];
    v.position = glm::vec3(model * glm::vec4(centre + corners[i], 0, 1));
    // Only the local coordinates are mirrored; the quad keeps its place and winding.
    v.local = corners[i] * flip;
    v.color = color;
    v.shape = shape;
    v.param = param;
    v.flags = flags;
  }
  for (int i = 0; i < 6; ++i) indices[i] = QUAD_INDICES[i] + baseVertex;
}

// Corners run bottom left, bottom right, top right, top left. uvRect is origin plus size: (0.25,
// 0, 0.5, 1) covers u from 0.25 to 0.75. A null texture gives a solid colour.
void Renderer2D::DrawQuad(const Texture* texture, const glm::vec3 corners[4], glm::vec4 uvRect, const Color& color,
                          DrawOrder order, bool alphaOnly) {
  if (color.a <= 0.0f) return;
  const SpriteShaderKind kind = texture ? (alphaOnly ? SpriteShaderKind::TextureAlpha : SpriteShaderKind::TextureRGBA)
                                        : SpriteShaderKind::Solid;
  MeshSpan mesh = AllocateMesh(4, 6, order, texture);
  const float u0 = uvRect.x, v0 = uvRect.y, u1 = uvRect.x + uvRect.z, v1 = uvRect.y + uvRect.w;
  // Texture rows run top to bottom, so the bottom corners take the larger v.
  const glm::vec2 uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  for (int i = 0; i < 4; ++i) {
    SpriteVertex& v = mesh.vertices[i];
    v.position = corners[i];
    v.local = uv[i];
    v.color = ToVec(color);
    // The vertex memory is reused between batches, so unused fields are cleared; leftovers would
    // alter the fingerprint of an unchanged image.
    v.shape = glm::vec4(0);
    v.param = glm::vec4(0);
    v.flags = static_cast<uint32_t>(kind);
  }
  std::copy(std::begin(QUAD_INDICES), std::end(QUAD_INDICES), mesh.indices);
}

// Expects DrawSubmitted to have filled m_Indices already. Binding the vertex array also selects
// its index buffer, but the array buffer is not part of that state and is bound separately.
void Renderer2D::Upload(int ring) {
  glBindVertexArray(m_Vao[ring]);
  glBindBuffer(GL_ARRAY_BUFFER, m_Vbo[ring]);
  const size_t vertexBytes = m_VertexCount * sizeof(SpriteVertex);
  if (vertexBytes > m_VboCapacity[ring]) {
    // Takes the full size of the CPU array, so the GPU buffer is not reallocated for each slightly
    // busier batch.
    m_VboCapacity[ring] = std::max(vertexBytes, m_Vertices.size() * sizeof(SpriteVertex));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_VboCapacity[ring]), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), m_Vertices.data());
  const size_t indexBytes = m_LocalIndexCount * sizeof(uint32_t);
  if (indexBytes > m_IboCapacity[ring]) {
    m_IboCapacity[ring] = std::max(indexBytes, m_Indices.size() * sizeof(uint32_t));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_IboCapacity[ring]), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), m_Indices.data());
}

bool Renderer2D::DrawUiQuad(Shader& shader, const Material& material, const UiQuad& quad) {
  if (quad.color.a <= 0.0f || !shader.IsSupported()) return false;
  // Draws what is queued first, so this quad lands on top of it. Sorting therefore does not reach
  // across a UI quad: later submissions cover it whatever their order.
  m_EarlierDrawCalls += DrawSubmitted();
  const Shader* program = &shader;
  m_Fingerprint.Add(program);
  for (const auto& [id, value] : material.Floats()) {
    m_Fingerprint.Add(id);
    m_Fingerprint.AddFloat(value);
  }
  // Four corners of three floats each, read as one contiguous run.
  m_Fingerprint.AddFloats(&quad.corners[0].x, 12);
  m_Fingerprint.AddFloats(&quad.uvRect.x, 4);
  m_Fingerprint.AddFloats(&quad.color.r, 4);
  if (!m_Drawing) return true;
  if (!m_UiQuads.Draw(shader, material, m_ViewProjection, quad)) return false;
  ++m_EarlierDrawCalls;
  return true;
}

int Renderer2D::End() {
  m_InFrame = false;
  m_LastDrawCalls = m_EarlierDrawCalls + DrawSubmitted();
  m_EarlierDrawCalls = 0;
  return m_LastDrawCalls;
}

// Sorts, fingerprints and draws the queue, then empties it, so it can run several times between
// Begin and End. Returns the number of draw calls, which is 0 when drawing is off.
int Renderer2D::DrawSubmitted() {
  if (m_Items.empty() || !Initialized()) return 0;

  // The sequence number makes keys distinct within a batch, so equal layers and orders keep their
  // submission order even though std::sort is not stable.
  std::sort(m_Items.begin(), m_Items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
  EnsureSize(m_Indices, m_LocalIndexCount);
  // Lay the indices out in drawing order; the vertices stay where they were written.
  size_t cursor = 0;
  for (Item& item : m_Items) {
    const uint32_t* src = m_LocalIndices.data() + item.firstIndex;
    uint32_t* dst = m_Indices.data() + cursor;
    // Turns mesh-local indices into batch-wide ones: a quad starting at vertex 4 changes from 0,
    // 1, 2, 0, 2, 3 to 4, 5, 6, 4, 6, 7.
    for (uint32_t i = 0; i < item.indexCount; ++i) dst[i] = src[i] + item.firstVertex;
    // From here on firstIndex refers to the sorted array, where neighbouring items are contiguous
    // and can be drawn as one range.
    item.firstIndex = static_cast<uint32_t>(cursor);
    cursor += item.indexCount;
    m_Fingerprint.Add(item.texture ? item.texture->Contents() : uint64_t{0});
    m_Fingerprint.Add(item.program);
  }
  m_Fingerprint.Add(m_Vertices.data(), m_VertexCount * sizeof(SpriteVertex));
  m_Fingerprint.Add(m_Indices.data(), cursor * sizeof(uint32_t));
  m_Fingerprint.Add(m_InvertedLight);
  if (!m_Drawing) {
    m_Items.clear();
    m_VertexCount = 0;
    m_LocalIndexCount = 0;
    return 0;
  }

  const int ring = m_RingIndex;
  // Moving to another buffer set each time makes it less likely that an upload waits for a draw
  // still reading the same buffers.
  m_RingIndex = (m_RingIndex + 1) % RING;
  Upload(ring);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);

  // A run goes on until the program changes or a textured item needs another texture. With
  // one shared program, only textures end runs; shapes draw under any texture (they read none).
  int calls = 0;
  // No program counts as bound at the start, so the first run always sets its uniforms; the matrix
  // or the current program may have changed since the last call.
  int bound = -1;
  const auto draw = [&](size_t first, size_t count, Program program, const Texture* texture) {
    if (bound != program) {
      m_Shaders[program].Use();
      glUniformMatrix4fv(m_ViewProjectionLocation[program], 1, GL_FALSE, &m_ViewProjection[0][0]);
      glUniform1i(m_TextureLocation[program], 0);
      glUniform1f(m_LightSignLocation[program], m_InvertedLight ? -1.0f : 1.0f);
      bound = program;
    }
    glBindTexture(GL_TEXTURE_2D, texture ? texture->Handle() : m_WhiteTexture);
    if (m_TextureScaleLocation[program] >= 0)
      glUniform2f(m_TextureScaleLocation[program], texture ? texture->ScaleX() : 1.0f, texture ? texture->ScaleY() : 1.0f);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(uint32_t)));
    CountDraw(static_cast<int>(count));
    ++calls;
  };
  size_t runStart = 0;
  size_t runCount = 0;
  Program runProgram = m_Items.front().program;
  const Texture* runTexture = m_Items.front().texture;
  const bool shared = m_Programs == Programs::Shared;
  if (shared) runProgram = TEXTURED;
  // With shared programs, a shape, texture A, another shape and texture B make two calls: the
  // first run starts without a texture, adopts A and keeps the second shape, then B ends it.
  for (const Item& item : m_Items) {
    const Program program = shared ? TEXTURED : item.program;
    const bool textureFits = item.texture == runTexture || (shared && (!item.texture || !runTexture));
    if (program != runProgram || !textureFits) {
      draw(runStart, runCount, runProgram, runTexture);
      runStart = item.firstIndex;
      runCount = 0;
      runProgram = program;
      runTexture = item.texture;
    } else if (!runTexture) {
      runTexture = item.texture;
    }
    runCount += item.indexCount;
  }
  // The loop draws a run only when the next one begins, so the last is still pending here.
  if (runCount) draw(runStart, runCount, runProgram, runTexture);
  glBindVertexArray(0);
  m_Items.clear();
  m_VertexCount = 0;
  m_LocalIndexCount = 0;
  return calls;
}

}  // namespace Engine
