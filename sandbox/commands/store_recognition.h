#pragma once

#include "commands/families.h"

namespace sandbox {

// The result of a store event's product hunt, which shares its command with the fixed spots' give-up.
Json StoreRecognitionResult(Call& call, const Json& result);

}  // namespace sandbox
