#pragma once

#include <string_view>

#include "engine/base/json.h"

namespace platform {

// Records something that leaves the app (an opened address, a share, a text message) as one line of JSON in
// outbox.jsonl of the data folder, so that it can be seen where nothing is there to receive it. A failure is logged.
void WriteToOutbox(std::string_view kind, const engine::Json& details);

}  // namespace platform
