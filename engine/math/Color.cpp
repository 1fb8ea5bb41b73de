/*
 * Interpolates colours and converts them to and from hex text and hue, saturation and value.
 * Channels are clamped just where ToHex turns them into bytes, so over-bright values survive
 * interpolation and the HSV round trip. Alpha does not make that trip: HSVToRGB returns an opaque
 * colour.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int ToByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f)); }

std::optional<Color> Color::FromHex(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  float channels[4] = {0, 0, 0, 1};
  // Each pass reads one digit pair, so 7 characters fill three channels and alpha keeps its preset
  // 1.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int hi = HexDigit(text[1 + i * 2]), lo = HexDigit(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHex(bool withAlpha) const {
  static constexpr char digits[] = "0123456789ABCDEF";
  const float channels[4] = {r, g, b, a};
  std::string out = "#";
  for (int i = 0; i < (withAlpha ? 4 : 3); ++i) {
    // 0.5 * 255 = 127.5 rounds to 128, written as "80".
    const int byte = ToByte(channels[i]);
    out += digits[byte >> 4];
    out += digits[byte & 15];
  }
  return out;
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
  const float max = std::max({rgb.r, rgb.g, rgb.b});
  const float min = std::min({rgb.r, rgb.g, rgb.b});
  const float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  // A grey has no hue; returning here also avoids dividing by zero below.
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  float sector;
  if (max == rgb.r) sector = (rgb.g - rgb.b) / delta;
  else if (max == rgb.g) sector = 2.0f + (rgb.b - rgb.r) / delta;
  else sector = 4.0f + (rgb.r - rgb.g) / delta;
  h = sector / 6.0f;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives sector -0.5 and hue -0.083, wrapped
  // to 0.917.
  if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
  h -= std::floor(h);
  const float scaled = h * 6.0f;
  // The remainder matters when a tiny negative hue rounds up to exactly 1: scaled is then 6 and
  // must select sector 0.
  const int sector = static_cast<int>(scaled) % 6;
  const float f = scaled - std::floor(scaled);
  const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}

}  // namespace Engine
