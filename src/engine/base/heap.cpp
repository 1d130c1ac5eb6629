#include "engine/base/heap.h"

#include <cstdint>

#include <malloc.h>

// The app's allocator answers this call; in a process that runs on the C library's it is null.
extern "C" int mallctl(const char* name, void* oldValue, size_t* oldLength, void* newValue, size_t newLength)
    __attribute__((weak));

namespace engine::heap {
namespace {

// The allocator's name for every arena at once.
constexpr const char* kPurgeEveryArena = "arena.4096.purge";

}  // namespace

bool HasOwnAllocator() { return mallctl != nullptr; }

void HandBackFreed() {
  if (HasOwnAllocator()) {
    mallctl("thread.tcache.flush", nullptr, nullptr, nullptr, 0);
    mallctl(kPurgeEveryArena, nullptr, nullptr, nullptr, 0);
  } else {
    malloc_trim(0);
  }
}

size_t InUseBytes() {
  if (!HasOwnAllocator()) {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
  }
  // Its figures are those of the last epoch; a new one refreshes them.
  uint64_t epoch = 1;
  size_t allocated = 0, length = sizeof allocated;
  mallctl("epoch", nullptr, nullptr, &epoch, sizeof epoch);
  if (mallctl("stats.allocated", &allocated, &length, nullptr, 0) != 0) return 0;
  return allocated;
}

void MapBlocksApartFrom(size_t bytes) {
  if (!HasOwnAllocator()) mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes));
}

void CacheBlocksOfThisThread() {
  bool enabled = true;
  if (HasOwnAllocator()) mallctl("thread.tcache.enabled", nullptr, nullptr, &enabled, sizeof enabled);
}

void ShareArenas(int count) {
  if (!HasOwnAllocator()) mallopt(M_ARENA_MAX, count);
}

}  // namespace engine::heap
