/*
 * Holds the GLSL bodies for the batched quads; they need Shader's version header in front. The
 * vertex stage passes the shape data on, and the fragment stage picks a distance by kind, negative
 * inside, then applies stroke, coverage, softness, texture and fill in that order. A stroke of 0.2
 * keeps the band from d = -0.2 to 0: at -0.1 the result is abs(-0.1 + 0.1) - 0.1 = -0.1, its
 * middle. FILL and TEXTURED must be defined ahead of the fragment body to take effect, and
 * TEXTURED switches FILL on. Colour leaves premultiplied, with alpha 0 for additive sprites.
 */
#pragma once
// Sources of the sprite shader: every shape is a signed distance in the shape's own units,
// turned into coverage over one pixel (fwidth), so edges stay crisp under any scale or zoom.
namespace Engine::SpriteShader {

// The locations and types must match the SpriteVertex attributes, and a_Flags needs an integer
// attribute pointer because it is a uint. Local point and colour are interpolated, so colour may
// vary across a quad. Shape, param and flags are flat: each triangle takes them from a single
// vertex, so all the vertices of one shape should carry equal values. GLSL ES also requires flat
// for integers. The fragment stage unpacks the flags: 4869 is 5 + (3 << 8) + 4096, a rounded box
// with a radial fill, reversed.
inline constexpr const char* VERTEX = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Local;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec4 a_Shape;
layout(location = 4) in vec4 a_Param;
layout(location = 5) in uint a_Flags;
uniform mat4 u_ViewProjection;
out vec2 v_Local;
out vec4 v_Color;
flat out vec4 v_Shape;
flat out vec4 v_Param;
flat out uint v_Flags;
void main() {
  v_Local = a_Local;
  v_Color = a_Color;
  v_Shape = a_Shape;
  v_Param = a_Param;
  v_Flags = a_Flags;
  gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
)";

// One source, three programs: the plain shape program, FILL adding partial fills (UI gauges),
// and TEXTURED, which draws texture regions as well as shapes with fills (text with inline
// shapes comes as one mesh). Keeping them apart keeps the common shape program short, which
// matters on a software rasteriser that runs every branch for every pixel.
inline constexpr const char* FRAGMENT = R"(
in vec2 v_Local;
in vec4 v_Color;
flat in vec4 v_Shape;
flat in vec4 v_Param;
flat in uint v_Flags;
uniform sampler2D u_Texture;
uniform vec2 u_TextureScale;  // texture coordinates are of a larger image this texture begins
uniform float u_LightSign;  // -1: the frame is shown inverted, and additive light is taken away
out vec4 o_Color;

const float PI = 3.14159265;

// Angle of p from +y, clockwise towards +x, in -PI..PI (a polynomial within 2e-4 radians).
float Angle(vec2 p) {
  vec2 a = abs(p);
  float t = min(a.x, a.y) / max(max(a.x, a.y), 1e-20);
  float s = t * t;
  float r = ((-0.0464964749 * s + 0.15931422) * s - 0.327622764) * s * t + t;
  if (a.x > a.y) r = 0.5 * PI - r;
  if (p.y < 0.0) r = PI - r;
  return p.x < 0.0 ? -r : r;
}

#ifdef TEXTURED
#define FILL
#endif

float Ellipse(vec2 p, vec2 h) {
  return (length(p / h) - 1.0) * min(h.x, h.y);
}

// Star of outer radius r with a point at the top; `halfAngle` is PI / points and `inner` the
// inner corner for r = 1. A regular polygon is a star whose inner corners are its edges' middles.
float Star(vec2 p, float r, float halfAngle, vec2 inner) {
  float b = Angle(p) + halfAngle;
  b = b - 2.0 * halfAngle * floor(b / (2.0 * halfAngle)) - halfAngle;
  // cos and sin of |b| <= PI / 3 by their series.
  float s = b * b;
  float c = 1.0 + s * (-0.5 + s * (1.0 / 24.0 + s * (-1.0 / 720.0 + s * (1.0 / 40320.0))));
  float n = abs(b) * (1.0 + s * (-1.0 / 6.0 + s * (1.0 / 120.0 + s * (-1.0 / 5040.0))));
  vec2 q = length(p) * vec2(c, n);
  vec2 tip = vec2(r, 0.0);
  vec2 e = r * inner - tip;
  vec2 w = q - tip;
  float dist = length(w - e * clamp(dot(w, e) / dot(e, e), 0.0, 1.0));
  return e.x * w.y - e.y * w.x > 0.0 ? -dist : dist;
}

// Apex at the top middle, base along the bottom: the nearest of three half-planes, exact
// along the edges, which is all the anti-aliasing needs. n is the right side's outward normal.
float Triangle(vec2 p, vec2 h, vec2 n) {
  return max(dot(vec2(abs(p.x), p.y - h.y), n), -h.y - p.y);
}

// A capsule is a box with corners of half its shorter side.
float RoundedBox(vec2 p, vec2 h, float r) {
  vec2 q = abs(p) - h + r;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
  uint kind = v_Flags & 255u;
  vec2 p = v_Local;
  vec2 h = v_Shape.xy;
  vec4 color = v_Color;
  float d;
  if (kind == 2u) d = Ellipse(p, h);
  else if (kind == 3u) d = Star(p, min(h.x, h.y), v_Param.x, v_Param.yz);
  else if (kind == 4u) d = Triangle(p, h, v_Param.xy);
  else d = RoundedBox(p, h, v_Param.z);
  float stroke = v_Shape.z;
  if (stroke > 0.0) d = abs(d + stroke * 0.5) - stroke * 0.5;
  // A line's distance is across its width, in half widths.
  if (kind == 1u) d = abs(p.y) - 1.0;
  float coverage = clamp(0.5 - d / max(fwidth(d), 1e-6), 0.0, 1.0);
  float soft = v_Shape.w;
  if (soft > 0.0) coverage *= smoothstep(0.0, soft, -d);
  if (kind == 0u) coverage = 1.0;
#ifdef TEXTURED
  if (kind >= 8u) {
    vec4 texel = texture(u_Texture, p * u_TextureScale);
    if (kind == 8u) coverage = texel.r;
    else {
      coverage = 1.0;
      color *= texel;
    }
  }
#endif
#ifdef FILL
  uint fill = kind < 8u ? (v_Flags >> 8) & 15u : 0u;
  if (fill != 0u) {
    float amount = v_Param.w;
    vec2 n = p / max(h, vec2(1e-6));
    float u;
    if (fill == 1u) u = n.x * 0.5 + 0.5;
    else if (fill == 2u) u = n.y * 0.5 + 0.5;
    else {
      float a = Angle(p);
      u = (a < 0.0 ? a + 2.0 * PI : a) / (2.0 * PI);
    }
    if ((v_Flags & 4096u) != 0u) u = 1.0 - u;
    float w = min(fwidth(u), 0.02);
    coverage *= amount >= 1.0 ? 1.0 : amount <= 0.0 ? 0.0 : clamp((amount - u) / max(w, 1e-6) + 0.5, 0.0, 1.0);
  }
#endif
  float alpha = color.a * coverage;
  if (alpha <= 0.0) discard;
  // Premultiplied output: additive sprites add light by leaving the destination's coverage alone.
  bool additive = (v_Flags & 65536u) != 0u;
  o_Color = vec4(color.rgb * alpha * (additive ? u_LightSign : 1.0), additive ? 0.0 : alpha);
}
)";

}  // namespace Engine::SpriteShader
