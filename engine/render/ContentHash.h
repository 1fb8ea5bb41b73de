#pragma once
// A 64-bit fingerprint of what a frame draws (its vertices, indices, textures, matrices and
// effect settings), so a frame that would show the same image as the one on screen can be
// left undrawn. Fast enough to run over every frame's vertices (several GB/s).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Engine {

class ContentHash {
 public:
  void Reset() { m_State = SEED; }
  void Add(const void* data, size_t bytes);
  // A value of plain bytes (no padding that could hold garbage).
  template <class T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>,
                  "only values whose bytes are all meaningful");
    Add(&value, sizeof value);
  }
  void AddFloat(float value) { Add(&value, sizeof value); }
  void AddFloats(const float* values, size_t count) { Add(values, count * sizeof(float)); }
  uint64_t Value() const { return m_State; }

 private:
  static constexpr uint64_t SEED = 0x9E3779B97F4A7C15ull;
  uint64_t m_State = SEED;
};

}  // namespace Engine
