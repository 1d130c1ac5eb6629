#pragma once

#include <string>
#include <vector>

#include "records/coupon.h"

// The actions that several screens start, and the little state they share.
namespace Trovi {

namespace API {
struct SummonPibboResponse;
}

// The app's configuration sits on a floor below the commands that these actions send, so the state they fill stands
// here beside them.
struct SharedGameState {
  std::string TokenStopID;                             // the token stop the player stands at, if any
  bool NearDistance = false;                           // the player is close to the airdrop spot
  std::vector<API::CouponData> MyInventoryCouponList;  // in the reply's order
};

SharedGameState& SharedGame();

// What decides whether a game may start; the main screen's event status and batteries provide it. Each check tells the
// player itself why it says no.
class GameAdmission {
 public:
  virtual ~GameAdmission() = default;
  virtual bool CheckBasketBallGame() = 0;
  // Offers batteries for sale when there are too few.
  virtual bool CheckTokenFindingBattery() = 0;
};

// Whether basketball can be played now; a notice says why not.
bool IsBasketball();
// Any status byte but 0, so that a start sent as a paid game, with `tutorial_flag` 0, also spends its play energy.
bool BasketballTutorialDone();
// Starts a game if one can be played. Outside the tutorial it takes one of the day's plays, unless the start fails.
void PlayARGame();
void StartARGameReceiveData(const API::SummonPibboResponse& reply);

// Checks the batteries and, far from the spot, asks first.
void StartMiningToken(const std::string& spotID);
// Sends RandomTokenMiningStart with its fields as they were last set, which hold no spot, and says it did.
bool MiningToken(const std::string& s_spotID);

void RequestCouponList();
void RequestTokenRemainder();
void CheckNewMission();

}  // namespace Trovi
