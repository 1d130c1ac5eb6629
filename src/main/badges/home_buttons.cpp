#include "main/badges/home_buttons.h"

#include "ar_games/basketball/ui_basket_ball_ranking_popup.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "main/events/event_status_check_manager.h"
#include "main/missions/ui_mission_popup.h"
#include "net/command/web_net_manager.h"
#include "shop/random_box/random_box_manager.h"

namespace Trovi {

void OpenMissions() { ShowPopup<UIMissionPopUp>(); }

// The ranking may be looked at with no plays left today; its start button checks those.
void OpenBasketball() {
  if (EventStatusCheckManager::Instance()->CheckBasketBallGame()) ShowBasketballRanking();
}

void ShowBasketballRanking() { ShowBasketBallRankingPopUp(); }

void OfferRandomBox() { RandomBoxManager::Instance()->OfferRandomBox(); }

}  // namespace Trovi
