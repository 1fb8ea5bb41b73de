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

// A separable filter over one region of the source, which reads as an image of its own
// (clamped at the region's edges).
constexpr const char* FILTER_FRAGMENT = R"(
in vec2 v_UV;
uniform sampler2D u_Source;
uniform vec2 u_SourceTexel;   // 1 / the source's size
uniform vec4 u_SourceRegion;  // x, y, width, height in pixels
uniform int u_Taps;
uniform float u_Offsets[5];
uniform float u_Weights[5];
out vec4 o_Color;
vec3 Tap(vec2 p) {
  p = clamp(p, vec2(0.5), u_SourceRegion.zw - 0.5);
  return texture(u_Source, (u_SourceRegion.xy + p) * u_SourceTexel).rgb;
}
void main() {
  vec2 centre = v_UV * u_SourceRegion.zw;
  vec3 c = vec3(0.0);
  for (int y = 0; y < u_Taps; ++y)
    for (int x = 0; x < u_Taps; ++x)
      c += Tap(centre + vec2(u_Offsets[x], u_Offsets[y])) * (u_Weights[x] * u_Weights[y]);
  o_Color = vec4(c, 1.0);
}
)";

// Each coarser level smoothed back up by four bilinear taps half its pixel off (a tent),
// weighted, added to the quarter image and coloured.
constexpr const char* GLOW_FRAGMENT = R"(
in vec2 v_UV;
uniform sampler2D u_Bright;
uniform sampler2D u_Levels;
uniform sampler2D u_Spread;
uniform vec2 u_LevelsTexel;  // 1 / the size of u_Levels
uniform vec2 u_SpreadTexel;  // 1 / the size of u_Spread
uniform vec4 u_Regions[3];   // levels 1 (in u_Levels), 2 and 3 (in u_Spread): x, y, width, height
uniform float u_Weights[4];  // of the quarter image, then of each coarser level
uniform int u_LevelCount;    // coarser levels made
uniform vec3 u_Tint;         // colour times intensity
out vec4 o_Color;
vec3 Up(sampler2D source, vec4 region, vec2 texel) {
  vec2 p = v_UV * region.zw;
  vec3 s = vec3(0.0);
  for (int t = 0; t < 4; ++t) {
    vec2 q = p + vec2((t & 1) == 0 ? -0.5 : 0.5, t < 2 ? -0.5 : 0.5);
    s += texture(source, (region.xy + clamp(q, vec2(0.5), region.zw - 0.5)) * texel).rgb;
  }
  return s * 0.25;
}
void main() {
  vec3 c = texelFetch(u_Bright, ivec2(gl_FragCoord.xy), 0).rgb * u_Weights[0];
  if (u_LevelCount > 0) c += Up(u_Levels, u_Regions[0], u_LevelsTexel) * u_Weights[1];
  if (u_LevelCount > 1) c += Up(u_Spread, u_Regions[1], u_SpreadTexel) * u_Weights[2];
  if (u_LevelCount > 2) c += Up(u_Spread, u_Regions[2], u_SpreadTexel) * u_Weights[3];
  o_Color = vec4(c * u_Tint, 1.0);
}
)";

static_assert(FilterTaps::MAX == 5, "the filter shader's array sizes");

// A filter along one axis built from spreads, each pixel weight on a grid of half pixels.
class FilterBuilder {
 public:
  // The output pixel's centre sits on a source pixel's centre, or between two.
  explicit FilterBuilder(bool centredOnPixel) { m_Weights[MIDDLE] = 1; m_OnPixel = centredOnPixel; }

  // Every weight moves to these offsets (half pixels) with these shares.
  FilterBuilder& Spread(std::initializer_list<int> halfPixels, std::initializer_list<float> shares) {
    std::array<float, SIZE> out{};
    for (int i = 0; i < SIZE; ++i) {
      if (m_Weights[i] == 0) continue;
      const float* share = shares.begin();
      for (int d : halfPixels) out[i + d] += m_Weights[i] * *share++;
    }
    m_Weights = out;
    return *this;
  }
  // The mean of four pixels `spacing` apart, as halving a level does at that level's spacing.
  FilterBuilder& Box(int spacing) {
    return Spread({-3 * spacing, -spacing, spacing, 3 * spacing}, {0.25f, 0.25f, 0.25f, 0.25f});
  }

  // Neighbouring pixels merge into one bilinear tap placed between them by their weights.
  FilterTaps Taps() const {
    FilterTaps taps;
    // Pixel centres lie on odd half pixels from an output between pixels, on even ones otherwise.
    for (int i = m_OnPixel ? 0 : 1; i < SIZE && taps.count < FilterTaps::MAX; i += 2) {
      if (m_Weights[i] == 0) continue;
      const float a = m_Weights[i], b = i + 2 < SIZE ? m_Weights[i + 2] : 0.0f;
      taps.offsets[taps.count] = (static_cast<float>(i - MIDDLE) * a + static_cast<float>(i + 2 - MIDDLE) * b) / (a + b) * 0.5f;
      taps.weights[taps.count] = a + b;
      ++taps.count;
      i += 2;  // its neighbour is read by this tap
    }
    return taps;
  }

 private:
  static constexpr int MIDDLE = 16;
  static constexpr int SIZE = 2 * MIDDLE;
  std::array<float, SIZE> m_Weights{};
  bool m_OnPixel = true;
};

glm::ivec2 Half(glm::ivec2 size) { return glm::max(size / 2, glm::ivec2(1)); }

}  // namespace

BloomChain::BloomChain()
    : m_Prefilter(MakeImageShader("Hidden/BloomPrefilter", PREFILTER_FRAGMENT)),
      m_Filter(MakeImageShader("Hidden/BloomFilter", FILTER_FRAGMENT)),
      m_Glow(MakeImageShader("Hidden/BloomGlow", GLOW_FRAGMENT)) {
  // Halving takes the mean of four pixels of the level above, so level 1 is that mean over
  // the quarter image, and level 2 that mean again at twice the spacing.
  m_FirstLevel = FilterBuilder(false).Box(1).Taps();
  m_SecondLevel = FilterBuilder(false).Box(1).Box(2).Taps();
  // Blended back up level by level, a glow also spreads at each level between: one more
  // [1 2 1] at half a level's pixel stands in for that. At level 2 it is a [1 14 1] over its
  // pixels (the same variance); level 3 is halved from level 2 and spread by [1 2 1] at once.
  m_SecondSpread = FilterBuilder(true).Spread({-2, 0, 2}, {1.0f / 16, 14.0f / 16, 1.0f / 16}).Taps();
  m_ThirdLevel = FilterBuilder(false).Box(1).Spread({-2, 0, 2}, {0.25f, 0.5f, 0.25f}).Taps();
}

bool BloomChain::Initialize(bool highPrecision) {
  m_HighPrecision = highPrecision;
  return m_Prefilter.IsSupported() && m_Filter.IsSupported() && m_Glow.IsSupported();
}

void BloomChain::Filter(const RenderTarget& source, glm::ivec4 region, glm::ivec4 target, const FilterTaps& taps,
                        unsigned vertexArray) {
  glUniform2f(m_Filter.Uniform("u_SourceTexel"), 1.0f / static_cast<float>(source.Width()),
              1.0f / static_cast<float>(source.Height()));
  glUniform4f(m_Filter.Uniform("u_SourceRegion"), static_cast<float>(region.x), static_cast<float>(region.y),
              static_cast<float>(region.z), static_cast<float>(region.w));
  glUniform1i(m_Filter.Uniform("u_Taps"), taps.count);
  glUniform1fv(m_Filter.Uniform("u_Offsets"), taps.count, taps.offsets.data());
  glUniform1fv(m_Filter.Uniform("u_Weights"), taps.count, taps.weights.data());
  glViewport(target.x, target.y, target.z, target.w);
  DrawFullScreen(vertexArray);
}

const RenderTarget* BloomChain::Run(unsigned source, glm::ivec2 size, const BloomSettings& bloom, bool invert,
                                    unsigned vertexArray) {
  // Each level half the one above; the halving stops at a level about 24 pixels high.
  std::array<glm::ivec2, MAX_LEVELS> sizes{};
  sizes[0] = Half(Half(size));
  int levels = 1;
  while (levels < MAX_LEVELS && sizes[levels - 1].y > 24) {
    sizes[levels] = Half(sizes[levels - 1]);
    ++levels;
  }
  const glm::ivec4 first(0, 0, sizes[1].x, sizes[1].y);
  const glm::ivec4 second(sizes[1].x, 0, sizes[2].x, sizes[2].y);
  const glm::ivec4 secondSpread(0, 0, sizes[2].x, sizes[2].y);
  const glm::ivec4 third(sizes[2].x, 0, sizes[3].x, sizes[3].y);
  if (!m_Bright.Ensure(sizes[0].x, sizes[0].y, m_HighPrecision) || !m_Result.Ensure(sizes[0].x, sizes[0].y, false))
    return nullptr;
  if (levels > 1 && !m_Levels.Ensure(first.z + (levels > 2 ? second.z : 0), first.w, m_HighPrecision)) return nullptr;
  if (levels > 2 && !m_Spread.Ensure(secondSpread.z + (levels > 3 ? third.z : 0), secondSpread.w, m_HighPrecision))
    return nullptr;

  m_Prefilter.Use();
  glUniform1i(m_Prefilter.Uniform("u_Source"), 0);
  glUniform2f(m_Prefilter.Uniform("u_TexelSize"), 1.0f / static_cast<float>(size.x), 1.0f / static_cast<float>(size.y));
  const float threshold = std::max(bloom.threshold, 0.0f);
  glUniform2f(m_Prefilter.Uniform("u_Threshold"), threshold, std::max(threshold * 0.5f, 1e-4f));
  glUniform1f(m_Prefilter.Uniform("u_Invert"), invert ? 1.0f : 0.0f);
  m_Bright.Bind();
  BindTexture(0, source);
  DrawFullScreen(vertexArray);

  m_Filter.Use();
  glUniform1i(m_Filter.Uniform("u_Source"), 0);
  const glm::ivec4 quarter(0, 0, sizes[0].x, sizes[0].y);
  if (levels > 1) {
    m_Levels.Bind();
    BindTexture(0, m_Bright.Texture());
    Filter(m_Bright, quarter, first, m_FirstLevel, vertexArray);
    if (levels > 2) Filter(m_Bright, quarter, second, m_SecondLevel, vertexArray);
  }
  if (levels > 2) {
    m_Spread.Bind();
    BindTexture(0, m_Levels.Texture());
    Filter(m_Levels, second, secondSpread, m_SecondSpread, vertexArray);
    if (levels > 3) Filter(m_Levels, second, third, m_ThirdLevel, vertexArray);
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
  std::array<float, 12> regions{};
  const glm::ivec4 placed[3] = {first, secondSpread, third};
  for (int i = 0; i < 3; ++i)
    for (int c = 0; c < 4; ++c) regions[4 * i + c] = static_cast<float>(placed[i][c]);
  const Color tint = bloom.Tint() * std::max(bloom.intensity, 0.0f);

  m_Glow.Use();
  glUniform1i(m_Glow.Uniform("u_Bright"), 0);
  glUniform1i(m_Glow.Uniform("u_Levels"), 1);
  glUniform1i(m_Glow.Uniform("u_Spread"), 2);
  const auto texel = [](const RenderTarget& t) { return 1.0f / glm::max(glm::vec2(t.Width(), t.Height()), glm::vec2(1)); };
  glUniform2fv(m_Glow.Uniform("u_LevelsTexel"), 1, &texel(m_Levels)[0]);
  glUniform2fv(m_Glow.Uniform("u_SpreadTexel"), 1, &texel(m_Spread)[0]);
  glUniform4fv(m_Glow.Uniform("u_Regions"), 3, regions.data());
  glUniform1fv(m_Glow.Uniform("u_Weights"), MAX_LEVELS, weights.data());
  glUniform1i(m_Glow.Uniform("u_LevelCount"), levels - 1);
  glUniform3f(m_Glow.Uniform("u_Tint"), tint.r, tint.g, tint.b);
  m_Result.Bind();
  BindTexture(0, m_Bright.Texture());
  BindTexture(1, m_Levels.Valid() ? m_Levels.Texture() : m_Bright.Texture());
  BindTexture(2, m_Spread.Valid() ? m_Spread.Texture() : m_Bright.Texture());
  DrawFullScreen(vertexArray);
  return &m_Result;
}

}  // namespace Engine
