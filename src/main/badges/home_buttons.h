#pragma once

#include "main/badges/red_dot_manager.h"

namespace Trovi {

// The doors behind the home page's three game buttons. Each checks what it must and tells the player itself why it goes
// no further.

// "미션": the mission list.
void OpenMissions();
// "AR 농구": the event's gate, then the round's ranking, from which the game starts.
void OpenBasketball();
// The round's ranking, whose popup starts the game; without the gate.
void ShowBasketballRanking();
// "랜덤 박스": the box, once its cool-down has passed, after the offer of an advert.
void OfferRandomBox();

}  // namespace Trovi
