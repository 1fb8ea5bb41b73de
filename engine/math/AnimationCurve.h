#pragma once
// A float curve over time: keys joined by cubic Hermite segments, held flat before the
// first key and after the last. Keys are kept sorted by time, at most one per time.
#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

namespace Engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key (value per unit time)
  float outTangent = 0;  // slope leaving the key; infinite on either side of a segment makes it a step
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // Straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // S-shaped ease from (t0, v0) to (t1, v1): flat tangents at both ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // The same value from timeStart to timeEnd (and beyond).
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // 0 with no keys.
  float Evaluate(float time) const;

  // Inserts in time order and returns the key's index, or -1 when a key already sits at that time.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  void RemoveKey(std::size_t index);  // throws std::out_of_range for a bad index

  std::span<const Keyframe> Keys() const { return m_Keys; }
  std::size_t Length() const { return m_Keys.size(); }
  const Keyframe& operator[](std::size_t index) const { return m_Keys.at(index); }

 private:
  std::vector<Keyframe> m_Keys;
};

}  // namespace Engine
