/*
 * Passes the three hashtag commands to RegisterCommands in one call.
 */
#include "api/hashtag.h"

#include "api/families.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void RegisterHashtagCommands() { RegisterCommands<RetrieveTags, PopularVideoTags, GetVideoTag>(); }

}  // namespace Trovi::API
