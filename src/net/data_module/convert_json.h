#pragma once

#include <optional>

#include "engine/base/log.h"
#include "engine/base/reflect.h"
#include "platform/prelude.h"

namespace Trovi {

// Reads a record from an answer of the second request path; nothing, after a log line, when it has the wrong shape.
template <class T>
std::optional<T> ConvertJson(const Json& answer) {
  try {
    return FromJson<T>(answer);
  } catch (const JsonError& error) {
    Log::Error(std::string("::Exception DataModule>ConvertJson ") + error.what());
    return std::nullopt;
  }
}

}  // namespace Trovi
