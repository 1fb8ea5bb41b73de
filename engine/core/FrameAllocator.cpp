/*
 * Rounds small requests up to a multiple of 64 bytes and keeps freed blocks in one list per size
 * for Allocate to reuse, leaving larger requests to malloc and free.
 */
#include "engine/core/FrameAllocator.h"

#include <cstdlib>
#include <new>

namespace Engine::FrameAllocator {
namespace {

constexpr size_t CLASS_SIZE = 64;
constexpr size_t CLASS_COUNT = 64;  // blocks up to 4 KiB are recycled

struct FreeBlock {
  FreeBlock* next;
};

FreeBlock* g_Free[CLASS_COUNT] = {};

// Sizes 1 to 64 give class 1 and 65 gives class 2.
size_t ClassOf(size_t size) { return (size + CLASS_SIZE - 1) / CLASS_SIZE; }

}  // namespace

void* Allocate(size_t size) {
  const size_t c = ClassOf(size);
  if (c < CLASS_COUNT && g_Free[c]) {
    FreeBlock* b = g_Free[c];
    g_Free[c] = b->next;
    return b;
  }
  void* p = std::malloc(c < CLASS_COUNT ? c * CLASS_SIZE : size);
  if (!p) throw std::bad_alloc();
  return p;
}

// The size must be the one given to Allocate, since it alone picks the list.
void Free(void* block, size_t size) {
  const size_t c = ClassOf(size);
  if (c >= CLASS_COUNT) {
    std::free(block);
    return;
  }
  auto* b = static_cast<FreeBlock*>(block);
  b->next = g_Free[c];
  g_Free[c] = b;
}

}  // namespace Engine::FrameAllocator
