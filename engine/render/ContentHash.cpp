/*
 * Folds bytes into a running state by 64x64-bit products: blocks of 32 bytes, then words of 8,
 * then the rest. The state carries over between calls, so their order matters.
 */
#include "engine/render/ContentHash.h"

namespace Engine {
namespace {

constexpr uint64_t K0 = 0xA0761D6478BD642Full, K1 = 0xE7037ED1A0B428DBull, K2 = 0x8EBC6AF09C88C6E3ull;

uint64_t Mix(uint64_t a, uint64_t b) {
  const __uint128_t product = static_cast<__uint128_t>(a ^ K0) * (b ^ K1);
  return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

// A copy, because the data need not be aligned for a 64-bit read.
uint64_t Read64(const unsigned char* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

}  // namespace

void ContentHash::Add(const void* data, size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  // Two products a block are independent of the state, so the multiplier keeps busy.
  uint64_t state = m_State ^ (bytes * K2);
  for (; bytes >= 32; p += 32, bytes -= 32)
    state = Mix(Mix(Read64(p), Read64(p + 8)) ^ state, Mix(Read64(p + 16), Read64(p + 24)));
  for (; bytes >= 8; p += 8, bytes -= 8) state = Mix(Read64(p) ^ state, K2);
  if (bytes) {
    uint64_t tail = 0;
    std::memcpy(&tail, p, bytes);
    // Zero padding turns the tails {5} and {5, 0} into the same word; the length tells them apart.
    state = Mix(tail ^ state, K2 + bytes);
  }
  m_State = state;
}

}  // namespace Engine
