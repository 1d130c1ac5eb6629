#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/enum_name.h"

namespace Trovi {

// The looks a filter profile can give the camera picture.
enum class FilterLook { None, Mono, Sepia, Warm, Cool, Vivid, Vintage, Sharp };
BOOST_DESCRIBE_ENUM(FilterLook, None, Mono, Sepia, Warm, Cool, Vivid, Vintage, Sharp)

// The part of a picture a filter changes, in pixels from the top left.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Changes the box of an RGBA picture, the top row first, in place; the alpha stays. A box beyond the picture is cut
// to it.
void ApplyFilterLook(FilterLook look, std::span<uint8_t> rgba, int width, int height, PixelBox box);

}  // namespace Trovi
