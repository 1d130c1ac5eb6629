#pragma once

#include "feed/spread/registration.h"
#include "net/images/module.h"
#include "video_maker/module.h"

namespace Trovi {

// The maker with what its templates borrow from other features: the feed's video widget and the pictures that come
// by address.
inline void RegisterMakerAndItsNeeds() {
  RegisterImagesModule();
  RegisterSpread();
  RegisterVideoMakerModule();
}

}  // namespace Trovi
