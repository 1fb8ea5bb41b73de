#include "engine/render/BloomChain.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <initializer_list>

#include <glm/common.hpp>

#include "engine/render/FullScreen.h"

namespace Engine {
namespace {

constexpr const char* PREFILTER_FRAGMENT = R"(
in vec2 v_UV;
uniform sampler2D u_Source;
uniform vec2 u_TexelSize;
uniform vec2 u_Threshold;  // threshold, knee
uniform float u_Invert;    // 1: the image is shown inverted, and what is shown is what glows
out vec4 o_Color;
void main() {
  vec4 o = u_TexelSize.xyxy * vec4(-1.0, -1.0, 1.0, 1.0);
  vec3 c = (texture(u_Source, v_UV + o.xy).rgb + texture(u_Source, v_UV + o.zy).rgb +
            texture(u_Source, v_UV + o.xw).rgb + texture(u_Source, v_UV + o.zw).rgb) * 0.25;
  if (u_Invert > 0.0) c = vec3(1.0) - clamp(c, 0.0, 1.0);
  c = min(c, vec3(64.0));
  float brightness = max(c.r, max(c.g, c.b));
  float knee = u_Threshold.y;
  float soft = clamp(brightness - u_Threshold.x + knee, 0.0, 2.0 * knee);
  soft = soft * soft / (4.0 * knee + 1e-5);
  float contribution = max(soft, brightness - u_Threshold.x) / max(brightness, 1e-5);
  o_Color = vec4(c * contribution, 1.0);
}
)";

// A coarser level, filtered straight from the quarter-size image by a separable kernel.
constexpr const char* LEVEL_FRAGMENT = R"(
in vec2 v_UV;
uniform sampler2D u_Source;
uniform vec2 u_TexelSize;
uniform int u_Taps;
uniform float u_Offsets[15];
uniform float u_Weights[15];
out vec4 o_Color;
void main() {
  vec3 c = vec3(0.0);
  for (int y = 0; y < u_Taps; ++y) {
    float v = v_UV.y + u_Offsets[y] * u_TexelSize.y;
    for (int x = 0; x < u_Taps; ++x)
      c += texture(u_Source, vec2(v_UV.x + u_Offsets[x] * u_TexelSize.x, v)).rgb * (u_Weights[x] * u_Weights[y]);
  }
  o_Color = vec4(c, 1.0);
}
)";

// Each coarser level smoothed back up by four bilinear taps half a pixel off (a tent),
// weighted and added to the quarter-size image.
constexpr const char* GLOW_FRAGMENT = R"(
in vec2 v_UV;
uniform sampler2D u_Bright;
uniform sampler2D u_Levels;
uniform vec2 u_LevelsTexel;  // 1 / the size of u_Levels
uniform int u_LevelCount;    // coarser levels in u_Levels
uniform vec4 u_Regions[3];   // each level's place in u_Levels: x, y, width, height in pixels
uniform float u_Weights[4];  // of the quarter-size image, then of each coarser level
out vec4 o_Color;
void main() {
  vec3 c = texelFetch(u_Bright, ivec2(gl_FragCoord.xy), 0).rgb * u_Weights[0];
  for (int i = 0; i < u_LevelCount; ++i) {
    vec4 r = u_Regions[i];
    vec2 p = v_UV * r.zw;
    vec3 s = vec3(0.0);
    for (int t = 0; t < 4; ++t) {
      vec2 d = vec2((t & 1) == 0 ? -0.5 : 0.5, t < 2 ? -0.5 : 0.5);
      // Half a pixel inside the level: it reads as a texture of its own, clamped at its edges.
      vec2 q = clamp(p + d, vec2(0.5), r.zw - 0.5);
      s += texture(u_Levels, (r.xy + q) * u_LevelsTexel).rgb;
    }
    c += s * (0.25 * u_Weights[i + 1]);
  }
  o_Color = vec4(c, 1.0);
}
)";

static_assert(BloomChain::MAX_TAPS == 15 && BloomChain::MAX_LEVELS == 4, "the shaders' array sizes");

}  // namespace

BloomChain::BloomChain()
    : m_Prefilter(MakeImageShader("Hidden/BloomPrefilter", PREFILTER_FRAGMENT)),
      m_Level(MakeImageShader("Hidden/BloomLevel", LEVEL_FRAGMENT)),
      m_Glow(MakeImageShader("Hidden/BloomGlow", GLOW_FRAGMENT)) {
  for (int level = 1; level < MAX_LEVELS; ++level) m_Kernels[level] = LevelKernel(level);
}

bool BloomChain::Initialize(bool highPrecision) {
  m_HighPrecision = highPrecision;
  return m_Prefilter.IsSupported() && m_Level.IsSupported() && m_Glow.IsSupported();
}

BloomChain::Kernel BloomChain::LevelKernel(int level) {
  // Pixel weights at half-pixel offsets, kept in half pixels around the middle of the array.
  constexpr int MIDDLE = 32;
  std::array<float, 2 * MIDDLE> weights{};
  weights[MIDDLE] = 1;
  const auto spread = [&](std::initializer_list<int> halfPixels, std::initializer_list<float> share) {
    std::array<float, 2 * MIDDLE> out{};
    for (int i = 0; i < 2 * MIDDLE; ++i) {
      if (weights[i] == 0) continue;
      auto s = share.begin();
      for (int d : halfPixels) out[i + d] += weights[i] * *s++;
    }
    weights = out;
  };
  // Each halving of the size takes the mean of four pixels of the level above, at that level's
  // spacing: this is the level an image halved `level` times would have.
  for (int i = 0, spacing = 1; i < level; ++i, spacing *= 2)
    spread({-3 * spacing, -spacing, spacing, 3 * spacing}, {0.25f, 0.25f, 0.25f, 0.25f});
  // Smoothed back up level by level, a glow also spreads at every level between; a [1 2 1]
  // at half this level's spacing stands in for them (the glow of a point then differs by under 1 % of its peak).
  if (level >= 2) {
    const int half = 1 << level;  // half this level's pixel, in half pixels of the quarter image
    spread({-half, 0, half}, {0.25f, 0.5f, 0.25f});
  }
  // Neighbouring pixels merge into one bilinear tap placed between them by their weights.
  Kernel kernel;
  int i = 0;
  while (i < 2 * MIDDLE && weights[i] == 0) ++i;
  for (; i < 2 * MIDDLE && kernel.taps < MAX_TAPS; i += 4) {
    const float a = weights[i], b = i + 2 < 2 * MIDDLE ? weights[i + 2] : 0.0f;
    if (a + b == 0) break;
    kernel.offsets[kernel.taps] = ((i - MIDDLE) * a + (i + 2 - MIDDLE) * b) / (a + b) * 0.5f;
    kernel.weights[kernel.taps] = a + b;
    ++kernel.taps;
  }
  return kernel;
}

int BloomChain::LevelCount(glm::ivec2 quarter) const {
  // Halving stops at a level about 24 pixels high: the glow needs nothing coarser.
  int levels = 1;
  for (glm::ivec2 size = quarter; levels < MAX_LEVELS && size.y > 24; ++levels) size = glm::max(size / 2, glm::ivec2(1));
  return levels;
}

const RenderTarget* BloomChain::Run(unsigned source, glm::ivec2 size, const BloomSettings& bloom, bool invert,
                                    unsigned vertexArray) {
  const glm::ivec2 quarter = glm::max(glm::max(size / 2, glm::ivec2(1)) / 2, glm::ivec2(1));
  if (!m_Bright.Ensure(quarter.x, quarter.y, m_HighPrecision)) return nullptr;

  m_Prefilter.Use();
  glUniform1i(m_Prefilter.Uniform("u_Source"), 0);
  glUniform2f(m_Prefilter.Uniform("u_TexelSize"), 1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y));
  const float threshold = std::max(bloom.threshold, 0.0f);
  glUniform2f(m_Prefilter.Uniform("u_Threshold"), threshold, std::max(threshold * 0.5f, 1e-4f));
  glUniform1f(m_Prefilter.Uniform("u_Invert"), invert ? 1.0f : 0.0f);
  m_Bright.Bind();
  BindTexture(0, source);
  DrawFullScreen(vertexArray);

  const int levels = LevelCount(quarter);
  if (levels == 1) return &m_Bright;

  // The coarser levels side by side, so they are drawn as one target.
  std::array<glm::ivec4, MAX_LEVELS> regions{};
  glm::ivec2 levelSize = quarter, atlas(0, 0);
  for (int i = 1; i < levels; ++i) {
    levelSize = glm::max(levelSize / 2, glm::ivec2(1));
    regions[i] = {atlas.x, 0, levelSize.x, levelSize.y};
    atlas = {atlas.x + levelSize.x, std::max(atlas.y, levelSize.y)};
  }
  if (!m_Levels.Ensure(atlas.x, atlas.y, m_HighPrecision) || !m_Result.Ensure(quarter.x, quarter.y, m_HighPrecision))
    return nullptr;

  m_Level.Use();
  glUniform1i(m_Level.Uniform("u_Source"), 0);
  glUniform2f(m_Level.Uniform("u_TexelSize"), 1.0f / static_cast<float>(quarter.x), 1.0f / static_cast<float>(quarter.y));
  m_Levels.Bind();
  BindTexture(0, m_Bright.Texture());
  for (int i = 1; i < levels; ++i) {
    const Kernel& k = m_Kernels[i];
    glUniform1i(m_Level.Uniform("u_Taps"), k.taps);
    glUniform1fv(m_Level.Uniform("u_Offsets"), k.taps, k.offsets.data());
    glUniform1fv(m_Level.Uniform("u_Weights"), k.taps, k.weights.data());
    glViewport(regions[i].x, regions[i].y, regions[i].z, regions[i].w);
    DrawFullScreen(vertexArray);
  }

  // Smoothed back up, the quarter image keeps 1 - scatter of the glow and hands the rest
  // down: each level keeps 1 - scatter of what reaches it, the coarsest all of it.
  const float scatter = std::clamp(bloom.scatter, 0.0f, 1.0f);
  std::array<float, MAX_LEVELS> weights{};
  float reaching = 1;
  for (int i = 0; i < levels; ++i) {
    weights[i] = i == levels - 1 ? reaching : reaching * (1 - scatter);
    reaching *= scatter;
  }
  std::array<float, 4 * (MAX_LEVELS - 1)> placed{};
  for (int i = 1; i < levels; ++i)
    for (int c = 0; c < 4; ++c) placed[4 * (i - 1) + c] = static_cast<float>(regions[i][c]);

  m_Glow.Use();
  glUniform1i(m_Glow.Uniform("u_Bright"), 0);
  glUniform1i(m_Glow.Uniform("u_Levels"), 1);
  glUniform2f(m_Glow.Uniform("u_LevelsTexel"), 1.0f / static_cast<float>(atlas.x), 1.0f / static_cast<float>(atlas.y));
  glUniform1i(m_Glow.Uniform("u_LevelCount"), levels - 1);
  glUniform4fv(m_Glow.Uniform("u_Regions"), levels - 1, placed.data());
  glUniform1fv(m_Glow.Uniform("u_Weights"), levels, weights.data());
  m_Result.Bind();
  BindTexture(0, m_Bright.Texture());
  BindTexture(1, m_Levels.Texture());
  DrawFullScreen(vertexArray);
  return &m_Result;
}

}  // namespace Engine
