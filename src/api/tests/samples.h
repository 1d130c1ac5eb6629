#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "platform/prelude.h"

// Sample values for the field lists of the command table. A number is the extreme of its type, so that a narrower
// field or a detour through a double shows.
namespace Trovi::API {

// In every sample text, so that a log can be searched for all of them at once.
inline constexpr char kSampleMark[] = "s3cret";

// Holds everything that escaping twice, or not at all, would change.
std::string SampleText(std::string_view key);
// One member for each field, in the order of the list. A file is an object with its `size`.
Json SampleObject(std::string_view fields);

}  // namespace Trovi::API
