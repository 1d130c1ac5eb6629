#pragma once

#include <memory>

#include "platform/store.h"

namespace platform {

// The desktop's store: each payment is taken on a sheet over the app and registered with the store's servers (the
// configuration's "store_url", by its "store_key"), and every purchase that the app has not finished is kept in
// store.json of the data folder, written before the app hears of it, so that a purchase cut short by a crash or a kill
// comes again after the next initialisation.
std::shared_ptr<Store> MakeSheetStore();

}  // namespace platform
