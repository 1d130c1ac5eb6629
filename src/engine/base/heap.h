#pragma once

#include <cstddef>

// The allocator behind every malloc of the process. The app links one that hands freed pages back as they are freed;
// the tests and tools keep the C library's, which needs to be told. Each call here suits whichever serves the process.
namespace engine::heap {

// Whether the app's own allocator serves the process, in place of the C library's.
bool HasOwnAllocator();

// Returns to the system the freed memory that the allocator still keeps.
void HandBackFreed();

// The bytes handed out and not yet freed.
size_t InUseBytes();

// Blocks of `bytes` and more get mappings of their own, each unmapped as it is freed. The app's own allocator does
// this by itself.
void MapBlocksApartFrom(size_t bytes);

// The calling thread keeps a cache of the small blocks it freed, for its next allocations, where the app's own
// allocator keeps none by default. For a thread that allocates all the time and lives as long as the app.
void CacheBlocksOfThisThread();

// Threads share at most `count` arenas. The app's own allocator is set up with its arenas before the first malloc.
void ShareArenas(int count);

}  // namespace engine::heap
