/*
 * Decides whether the mall shows tutorial steps: a nonzero main status always gives null.
 */
#include "shop/mall/mall_tutorial.h"

#include "core/player/player_info.h"

namespace Trovi {

Ref<PlayTutorialManager> MallTutorial::Running() {
  if (PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.main != 0) return nullptr;
  return PlayTutorialManager::Instance();
}

}  // namespace Trovi
