/*
 * Stores colour and alpha keys sorted by time and samples the two lists independently, joining the
 * results in Evaluate. Both constructors go through SetKeys, which leaves at least one key in each
 * list; Sample relies on that and on the sort order. The mode is read at evaluation, so changing
 * it needs no new SetKeys call.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

template <typename Key>
void CheckCount(std::span<const Key> keys, const char* what) {
  if (keys.size() > Gradient::MAX_KEYS) {
    throw std::invalid_argument("[Gradient] " + std::to_string(keys.size()) + " " + what + " keys, at most " +
                                std::to_string(Gradient::MAX_KEYS) + " allowed");
  }
}

template <typename Key, std::size_t N>
std::size_t StoreSorted(std::span<const Key> keys, std::array<Key, N>& out, const Key& fallback) {
  // An empty list becomes one fallback key, which Sample then returns for every time.
  if (keys.empty()) {
    out[0] = fallback;
    return 1;
  }
  std::copy(keys.begin(), keys.end(), out.begin());
  // Sorts only the filled part; slots past the returned count may hold keys from an earlier call.
  std::stable_sort(out.begin(), out.begin() + keys.size(),
                   [](const Key& x, const Key& y) { return x.time < y.time; });
  return keys.size();
}

// Evaluates one channel set (colour or alpha) over its sorted keys.
template <typename Key, typename Value, typename Get>
Value Sample(std::span<const Key> keys, float time, GradientMode mode, Get get) {
  // Finds the first key strictly after time, so a key exactly at time already counts as passed,
  // and among equal times the last one given wins.
  const auto later = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const Key& k) { return t < k.time; });
  if (later == keys.end()) return get(keys.back());
  if (later == keys.begin() || mode == GradientMode::Fixed) return get(*later);
  const Key& before = *(later - 1);
  const float span = later->time - before.time;
  // With keys at 0.2 and 0.6, time 0.3 gives t = 0.1 / 0.4 = 0.25.
  const float t = span > 0 ? (time - before.time) / span : 1.0f;
  return get(before) + (get(*later) - get(before)) * t;
}

}  // namespace

Gradient::Gradient() { SetKeys({}, {}); }

Gradient::Gradient(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys,
                   GradientMode m)
    : mode(m) {
  SetKeys(colorKeys, alphaKeys);
}

void Gradient::SetKeys(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys) {
  // Both counts are checked before either list is written, so a throw cannot leave new colours
  // beside old alphas.
  CheckCount(colorKeys, "colour");
  CheckCount(alphaKeys, "alpha");
  m_ColorCount = StoreSorted(colorKeys, m_ColorKeys, GradientColorKey{Color::white, 0});
  m_AlphaCount = StoreSorted(alphaKeys, m_AlphaKeys, GradientAlphaKey{1, 0});
}

Color Gradient::Evaluate(float time) const {
  const Color rgb = Sample<GradientColorKey, Color>(ColorKeys(), time, mode,
                                                     [](const GradientColorKey& k) { return k.color; });
  const float alpha =
      Sample<GradientAlphaKey, float>(AlphaKeys(), time, mode, [](const GradientAlphaKey& k) { return k.alpha; });
  return rgb.WithAlpha(alpha);
}

}  // namespace Engine
