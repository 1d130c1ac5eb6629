#pragma once

#include "engine/base/easing.h"
#include "engine/base/enum_name.h"

namespace engine {

// The eases by name, for a template that names one. Kept apart so that every user of Ease need not read the names.
BOOST_DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc,
                    OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
                    OutBounce, InOutBounce)

}  // namespace engine
