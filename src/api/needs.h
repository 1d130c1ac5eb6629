#pragma once

#include <cstdint>
#include <string>

#include "platform/prelude.h"

// Everything that reply handlers ask of the features above them. The feature named beside an interface implements it,
// and app/wiring.cpp connects it with Provide<T>(). A step whose interface nobody provides is skipped.
namespace Trovi::API {

struct LoginData;
struct SummonPibboResponse;

// startup: LoginCacheData.
class LoginKeeper {
 public:
  virtual ~LoginKeeper() = default;
  // Keeps the token and the id, the notification option and, when the reply names one, the session.
  virtual void WriteLoginInfo(const LoginData& data, const std::string& id) = 0;
  virtual void WriteLoginToken(const std::string& token) = 0;
  // Erases the token and the session id, stored and in memory.
  virtual void EraseLogin() = 0;
};

// startup: UILoginPopUp, UIChangePasswordPopUp and UIChangeNickNamePopUp. Opening what is open, or closing what is
// not, does nothing.
class AccountPopups {
 public:
  virtual ~AccountPopups() = default;
  virtual void OpenLogin() = 0;
  virtual void CloseLogin() = 0;
  virtual void CloseChangePassword() = 0;
  virtual void CloseChangeNickName() = 0;
};

// startup: QVPushServiceManager.
class PushListener {
 public:
  virtual ~PushListener() = default;
  // Destroys the service's object, if there is one.
  virtual void Stop() = 0;
};

// main: BatteryManager.
class PlayEnergy {
 public:
  enum class Game { FindingToken, BasketBall };

  virtual ~PlayEnergy() = default;
  virtual void RequestStatus() = 0;
  // Takes off what one play of that game costs.
  virtual void Spend(Game game) = 0;
};

// main: ResetUserDataManager.
class DailyResetTimer {
 public:
  virtual ~DailyResetTimer() = default;
  virtual void Start(int seconds) = 0;
};

// main: MainSceneManager and its pages. Each does nothing while the main scene is not loaded.
class MainScreen {
 public:
  virtual ~MainScreen() = default;
  virtual void ShowMissionBadge(bool lit) = 0;
  virtual void RequestAllMissionStatus() = 0;
  virtual void ShowHomePage() = 0;
  // Reloads the home page's list of tokens.
  virtual void RequestWalletList() = 0;
};

// ar_games: what a game must be given before its scene opens.
class GameHandOff {
 public:
  virtual ~GameHandOff() = default;
  // FindingTokenManager::SetMiningToken, for a game that is not at close range and has no spot.
  virtual void PrepareTokenFinding(const std::string& miningSessionId) = 0;
  // The game time, target score and levels go to BasketBallDataManager::SharedData.
  virtual void PrepareBasketball(const SummonPibboResponse& reply) = 0;
};

// shop: RandomBoxManager.
class RandomBoxStock {
 public:
  virtual ~RandomBoxStock() = default;
  virtual void RequestBoxes() = 0;
};

// wallet: StakingCheckManager.
class StakingTimer {
 public:
  virtual ~StakingTimer() = default;
  virtual void Start() = 0;
};

// wallet: VipCheckManager.
class VipCounters {
 public:
  enum class GRADE_UP_TYPE { MONSTER_HUNTING, COIN_MINING, BATTERY_BUY, BASKETBALL_PLAY, HEART, MAX_TYPE };

  virtual ~VipCounters() = default;
  // Without `effectPlay`, a new grade is celebrated on the next return to the main scene.
  virtual void SetGradeUpValue(GRADE_UP_TYPE type, uint32_t value, bool effectPlay) = 0;
};

// wallet: its screens. Closing or resetting one that is not open does nothing.
class WalletScreens {
 public:
  virtual ~WalletScreens() = default;
  // UIWalletPanel's WITHDRAW panel, over the one that is showing.
  virtual void OpenWithdrawPanel() = 0;
  virtual void CloseWithdrawPopup() = 0;    // UIWalletWithDrawPopUp
  virtual void CloseOtpSettingPopup() = 0;  // UIWalletOTPSettingPopUp
  virtual void ResetTokenPopup() = 0;       // UIWalletInfoPopUp
};

}  // namespace Trovi::API
