#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/event_dispatcher.h"
#include "core/player/tutorial_scene.h"
#include "records/load_data.h"
#include "records/user_small_data.h"

namespace Trovi {

// The event of CHANGE_QRB_TOKEN. Nothing of PlayerInfo raises it.
struct ChangePlayerInfoQRBEvent : CustomEvent {
  using CustomEvent::CustomEvent;
};

// Everything that belongs to one member, and so must not pass to the next.
class MemberState {
 public:
  // The last load-data reply. Features edit it in place and then raise PlayerInfo::ChangeValueCallBack.
  GetLoadDataResponse PlayerData;
  uint32_t NewsCount = 0;
  // How many more of each coupon may be bought this month.
  std::map<uint64_t, uint32_t> PurchaseCouponDic;
  // 0 while a tutorial is still to be played.
  std::map<TUTORIAL_SCENE, uint8_t> TutorialStartDic;

 protected:
  std::string s_id;
  bool b_male = false;
  std::string s_userName;
  std::string s_profileImageUrl;
  std::string s_no;
  std::string _phoneNumber;
  std::string _myIntroduce;
  int32_t i_haveCoupon = 0;
  int32_t i_haveFindLeafletCnt = 0;
  uint64_t i_haveLeafletPoint = 0;
  uint64_t i_recommendLeafletPoint = 0;
  uint32_t i_newMailCnt = 0;
  std::string s_walletAddress;
  bool b_hasOTPKey = false;
  int32_t _curMileage = 0;
  int32_t _remainingNumberOfCharges = 0;
};

// The signed-in member. Screens read it, and read it again when ChangeValueCallBack is raised.
class PlayerInfo final : public EventDispatcher, public MemberState {
 public:
  enum class TokenType { QRB, TMQ, ORLA, DASK, MAX };
  using OnChangeValue = Event<>;
  using OnChangeFollowerState = Event<void(bool follower, const API::UserSmallData& data)>;

  static constexpr char CHANGE_QRB_TOKEN[] = "changeQRBTokenEvent";
  static constexpr char QRB_SYMBOL[] = "QRB";

  static Ref<PlayerInfo> GetInstnace();

  // Neither of these raises the change event.
  void UpdateFromLoadData(GetLoadDataResponse responseData);
  // At logout and withdrawal, so that the next member on this phone starts blank.
  void ForgetMember();

  // False before the first load-data reply, while PlayerData is blank.
  bool HasPlayerData() const { return !s_no.empty(); }
  GetLoadDataResponse::MyInfoData& MyInfo() { return PlayerData.myPage.myInfo; }
  std::vector<uint8_t>& DailyMonsterActiveArray() { return MyInfo().daily_monster_is_active; }

  const std::string& _s_id() const { return s_id; }
  bool _b_male() const { return b_male; }
  const std::string& _s_no() const { return s_no; }
  const std::string& _s_userName() const { return s_userName; }
  const std::string& _s_profileImageUrl() const { return s_profileImageUrl; }
  const std::string& MyIntroduce() const { return _myIntroduce; }
  const std::string& PhoneNumber() const { return _phoneNumber; }
  int32_t _i_haveCoupon() const { return i_haveCoupon; }
  int32_t _i_haveFindLeafletCnt() const { return i_haveFindLeafletCnt; }
  uint64_t _i_haveLeafletPoint() const { return i_haveLeafletPoint; }
  uint64_t _i_recommendLeafletPoint() const { return i_recommendLeafletPoint; }
  uint32_t _i_newMailCnt() const { return i_newMailCnt; }
  int32_t CurMileage() const { return _curMileage; }
  int32_t RemainingNumberOfCharges() const { return _remainingNumberOfCharges; }
  uint8_t DailyBaketBallParticipationCount() const;
  // Empty for a token that the member's list lacks.
  std::string GetTokenCount(std::string_view symbol) const;

  // These raise the change event when the value differs.
  void SetUserName(std::string name);
  void SetProfileImageUrl(std::string url);
  void SetMyIntroduce(std::string text);
  void SetPhoneNumber(const std::string& withoutLeadingZero);
  void SetHaveLeafletPoint(uint64_t points);
  void SetDailyBaketBallParticipationCount(uint8_t count);

  // These raise it always, except for a token that the member's list lacks.
  void SetCurMileage(int32_t mileage);
  void SetRemainingNumberOfCharges(int32_t count);
  void SetTokenCount(std::string_view symbol, std::string totalCount);

  // The wallet's state raises nothing.
  const std::string& _s_walletAddress() const { return s_walletAddress; }
  bool HaveMyWallet() const { return !s_walletAddress.empty(); }
  void MakeWalletInfo(std::string address) { s_walletAddress = std::move(address); }
  bool _b_hasOTPKey() const { return b_hasOTPKey; }
  void SetHasOTPKey(bool has) { b_hasOTPKey = has; }
  void ApplyOTPSecretKey() { b_hasOTPKey = true; }

  OnChangeValue ChangeValueCallBack;
  OnChangeFollowerState OnChangeFollowerStateCallBack;

 private:
  template <class T>
  void Change(T& field, T value);
};

}  // namespace Trovi
