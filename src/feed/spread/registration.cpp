#include "feed/spread/registration.h"

#include "feed/widget/ui_video_player.h"

namespace Trovi {

void RegisterSpread() { RegisterComponents<UIVideoPlayer>(); }

}  // namespace Trovi
