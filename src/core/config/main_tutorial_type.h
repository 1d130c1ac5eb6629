#pragma once

#include "engine/base/enum_name.h"

namespace Trovi {

// The main screen's first-visit tutorials. The names are those of the stored flags.
BOOST_DEFINE_ENUM_CLASS(MAIN_TUTORIAL_TYPE, Home, Wallet, Video, Vip, Staking, Basketball, Mission, AroundEvent, Shop,
                        Coupon, QrbPay, Max)

}  // namespace Trovi
