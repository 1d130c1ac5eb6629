#pragma once

#include "core/player/player_info.h"

namespace Trovi {

// The member's tutorial status bytes, as the main page's tutorials test them: 0 while a tutorial is still to be played.
inline GetLoadDataResponse::TutoiralData& TutorialStatus() {
  return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status;
}

}  // namespace Trovi
