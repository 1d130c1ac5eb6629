/*
 * Registers the advert list, join, saving and banner commands in one call.
 */
#include "api/advert.h"

#include "api/families.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void RegisterAdvertCommands() { RegisterCommands<GetMyAdList, ADJoin, ADSaving, TagPageBanners>(); }

}  // namespace Trovi::API
