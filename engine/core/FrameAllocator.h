#pragma once
// Recycles the memory of routine frames by size class, so a routine started during play
// reuses a block freed earlier instead of asking the heap.
#include <cstddef>

namespace Engine::FrameAllocator {

void* Allocate(size_t size);
void Free(void* block, size_t size);

}  // namespace Engine::FrameAllocator
