#pragma once

#include <string>
#include <string_view>

namespace bench {

// The number after "key=" in a mark's text such as "frames=300 mean=1.2 p99=3.4"; NaN when it is not there or not a
// number.
double FieldOf(const std::string& text, std::string_view key);

}  // namespace bench
