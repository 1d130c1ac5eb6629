/*
 * Checks that the heap's in-use count rises by a large block's size while it is held and falls
 * again once it is freed.
 */
#include "engine/base/heap.h"

#include <cstdlib>
#include <cstring>

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Heap, CountsABlockWhileItIsHandedOut) {
  constexpr size_t kBlock = 4 * 1024 * 1024;
  const size_t before = heap::InUseBytes();
  // The volatile pointer keeps the compiler from dropping the allocation as unused.
  char* volatile block = static_cast<char*>(std::malloc(kBlock));
  ASSERT_NE(block, nullptr);
  std::memset(block, 1, kBlock);
  const size_t holding = heap::InUseBytes();
  EXPECT_GE(holding, before + kBlock);
  std::free(block);
  heap::HandBackFreed();
  EXPECT_LE(heap::InUseBytes(), holding - kBlock);
}

}  // namespace
}  // namespace engine
