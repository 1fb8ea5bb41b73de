#pragma once
// The batched 2D renderer. Everything drawn between Begin and End (shapes, textured quads,
// line and particle meshes) is sorted by sorting layer, then order in layer, then submission,
// and drawn from one vertex buffer: a new draw call starts only where the texture or the
// program changes (shapes, shapes with partial fills, textures), so the count does not grow
// with the number of sprites.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Color.h"
#include "engine/render/ContentHash.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/UiQuadShader.h"

namespace Engine {

class Material;
class Texture;

// One vertex of the sprite shader. `local` is the point in the shape's own units (or the
// texture coordinate), `shape` and `param` describe the shape, `flags` packs its kind.
struct SpriteVertex {
  glm::vec3 position;
  glm::vec2 local;
  glm::vec4 color;  // straight (not premultiplied) alpha
  glm::vec4 shape;  // half width, half height, stroke width, edge softness (local units)
  glm::vec4 param;  // kind-specific: sides, inner ratio, corner radius; fill amount in w
  uint32_t flags;
};

// What the sprite shader draws for a vertex (the low byte of SpriteVertex::flags).
enum class SpriteShaderKind : uint32_t {
  Solid = 0,   // the vertex colour
  Line = 1,    // anti-aliased across local.y in -1..1
  Ellipse = 2,
  Star = 3,        // also regular polygons: param.x points, param.y inner ratio
  Triangle = 4,
  RoundedBox = 5,  // also capsules: param.z corner radius
  TextureAlpha = 8,  // coverage from the texture's red channel (glyph atlases)
  TextureRGBA = 9,
};

enum class BlendMode {
  Alpha,
  Additive,  // adds light: the usual look of glows and sparks
};

enum class FillMethod {
  None,
  Horizontal,  // from the left (or the right when reversed)
  Vertical,    // from the bottom (or the top when reversed)
  Radial360,   // clockwise from the top (counter-clockwise when reversed)
};

namespace SpriteFlags {
inline constexpr uint32_t KIND_MASK = 0xFFu;
inline constexpr uint32_t FILL_SHIFT = 8;
inline constexpr uint32_t FILL_REVERSED = 1u << 12;
inline constexpr uint32_t ADDITIVE = 1u << 16;
}  // namespace SpriteFlags

struct DrawOrder {
  int layer = 0;  // sorting layer value (see SortingLayers)
  int order = 0;  // order within the layer
};

struct SpriteStyle {
  Color color = Color::white;
  DrawOrder order;
  bool flipX = false;
  bool flipY = false;
  BlendMode blend = BlendMode::Alpha;
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  bool fillReversed = false;
};

// Writable space for one mesh. Indices are relative to the mesh's own first vertex.
// The pointers stay valid until the next draw call on the renderer.
struct MeshSpan {
  SpriteVertex* vertices = nullptr;
  uint32_t* indices = nullptr;
};

class Renderer2D {
 public:
  Renderer2D();
  ~Renderer2D();
  Renderer2D(const Renderer2D&) = delete;
  Renderer2D& operator=(const Renderer2D&) = delete;

  // Needs a current context. False if the sprite shader cannot be built (the reason is logged).
  bool Initialize();
  bool Initialized() const { return m_Vao[0] != 0; }

  // viewportPixels: size of the target, used to keep shape edges one pixel soft at any zoom.
  // The batch draws each run with the smallest program it needs. One shared program suits
  // overlays instead: they cover few pixels, and labels between panels would otherwise end
  // the run at every switch.
  enum class Programs { Fitted, Shared };
  void Begin(const glm::mat4& viewProjection, glm::ivec2 viewportPixels, Programs programs = Programs::Fitted);
  void DrawSprite(const Sprite& sprite, const glm::mat4& model, const SpriteStyle& style);
  // A textured quad with corners given in world space (bottom left, bottom right, top right,
  // top left) and the texture rectangle (x, y, width, height; origin top left).
  void DrawQuad(const Texture* texture, const glm::vec3 corners[4], glm::vec4 uvRect, const Color& color,
                DrawOrder order, bool alphaOnly = false);
  // `fill` asks for a program that can fill shapes partly. A textured mesh may hold shapes
  // too (WriteShape), with fills: text with inline shapes is one mesh.
  MeshSpan AllocateMesh(int vertexCount, int indexCount, DrawOrder order, const Texture* texture = nullptr,
                        bool fill = false);
  // Writes the quad of an untextured sprite (4 vertices, 6 indices offset by baseVertex) into
  // space from AllocateMesh, so many shapes can share one mesh (particles).
  void WriteShape(const Sprite& sprite, const glm::mat4& model, const SpriteStyle& style, SpriteVertex* vertices,
                  uint32_t* indices, uint32_t baseVertex) const;
  // One quad drawn at once with a UI-quad shader and a material's floats (a UI image with a
  // shader of its own): what was submitted before it is drawn first and the batch goes on
  // after it, so the order holds. False, with nothing drawn, when the shader cannot be used.
  bool DrawUiQuad(Shader& shader, const Material& material, const UiQuad& quad);
  // The frame will be shown inverted, into a target that holds values below 0: additive
  // sprites then take their light away, so that the inverted image gains it. Until the next
  // Begin.
  void SetInvertedLight(bool inverted) { m_InvertedLight = inverted; }
  // Sorts, uploads and draws what was submitted; returns the number of draw calls made
  // since Begin.
  int End();

  // With drawing off, End and DrawUiQuad only fingerprint what was submitted: nothing
  // reaches the GPU. Every pass adds to Fingerprint() (its matrix, vertices, indices, textures
  // and programs): two equal fingerprints draw the same image.
  void SetDrawing(bool drawing) { m_Drawing = drawing; }
  bool Drawing() const { return m_Drawing; }
  ContentHash& Fingerprint() { return m_Fingerprint; }

  // World units covered by one pixel at the origin under the current view.
  float WorldPerPixel() const { return m_WorldPerPixel; }
  int LastDrawCalls() const { return m_LastDrawCalls; }

 private:
  enum Program : uint8_t { SHAPES, SHAPES_WITH_FILL, TEXTURED, PROGRAM_COUNT };
  struct Item {
    uint64_t key;
    const Texture* texture;
    uint32_t firstVertex;
    uint32_t firstIndex;  // in m_LocalIndices
    uint32_t indexCount;
    Program program;
  };
  void Upload(int ring);
  // Draws and forgets what was submitted; the number of draw calls.
  int DrawSubmitted();

  Shader m_Shaders[PROGRAM_COUNT];
  int m_ViewProjectionLocation[PROGRAM_COUNT] = {-1, -1, -1};
  int m_TextureLocation[PROGRAM_COUNT] = {-1, -1, -1};
  int m_LightSignLocation[PROGRAM_COUNT] = {-1, -1, -1};
  int m_TextureScaleLocation[PROGRAM_COUNT] = {-1, -1, -1};
  static constexpr int RING = 3;
  unsigned m_Vao[RING] = {};
  unsigned m_Vbo[RING] = {};
  unsigned m_Ibo[RING] = {};
  size_t m_VboCapacity[RING] = {};
  size_t m_IboCapacity[RING] = {};
  int m_RingIndex = 0;
  unsigned m_WhiteTexture = 0;

  glm::mat4 m_ViewProjection{1.0f};
  float m_WorldPerPixel = 0.01f;
  bool m_InFrame = false;
  Programs m_Programs = Programs::Fitted;
  bool m_InvertedLight = false;
  bool m_Drawing = true;
  ContentHash m_Fingerprint;
  uint32_t m_Sequence = 0;
  int m_LastDrawCalls = 0;
  int m_EarlierDrawCalls = 0;  // made this frame before the last UI quad
  UiQuadRenderer m_UiQuads;

  std::vector<SpriteVertex> m_Vertices;
  std::vector<uint32_t> m_LocalIndices;
  std::vector<uint32_t> m_Indices;
  std::vector<Item> m_Items;
  size_t m_VertexCount = 0;
  size_t m_LocalIndexCount = 0;
};

}  // namespace Engine
