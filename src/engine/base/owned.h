#pragma once

#include <memory>

namespace engine {

// Holds an object of a C library that frees it through a pointer to its pointer, as av_frame_free(&frame) does.
template <class T, void (*Free)(T**)>
struct FreeingThroughPointer {
  void operator()(T* held) const { Free(&held); }
};
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, FreeingThroughPointer<T, Free>>;

}  // namespace engine
