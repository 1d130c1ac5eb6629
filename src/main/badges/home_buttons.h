#pragma once

#include "main/badges/red_dot_manager.h"

namespace Trovi {

// The doors behind the home page's three buttons that carry red dots. Each checks what it must and tells the player
// itself why it goes no further. A button's dot follows RedDotManager's state of the type beside it.

// "미션": the mission list. Its dot is ReddotType::Mission.
void OpenMissions();
// "AR 농구": the event's gate, then the round's ranking, from which the game starts. Its dot is ReddotType::Basketball.
void OpenBasketball();
// The round's ranking, whose popup starts the game; without the gate.
void ShowBasketballRanking();
// "랜덤 박스": the box, once its cool-down has passed, after the offer of an advert. Its dot is ReddotType::RandomBox.
void OfferRandomBox();

}  // namespace Trovi
