/*
 * Pads a command's number to three digits, so 7 gives "AI007".
 */
#include "net/command/api_type.h"

#include "engine/base/format.h"

namespace Trovi {

std::string WireCode(int code) { return engine::Format("AI{0:D3}", code); }

}  // namespace Trovi
