/*
 * Fills the signed-in member's state from a load-data reply and changes single values of it
 * afterwards. The reply is kept whole in PlayerData, and parts of it are also copied into separate
 * fields that have their own getters. Setters of those copied fields write only the copy, so the
 * reply keeps its older value; the basketball count and the token balances live in the reply
 * itself.
 */
#include "core/player/player_info.h"

#include <algorithm>

#include "core/singleton.h"
#include "engine/base/text.h"

namespace Trovi {

using TokenSymbolData = GetLoadDataResponse::TokenSymbolData;

Ref<PlayerInfo> PlayerInfo::GetInstnace() { return RunLongComponent<PlayerInfo>("PlayerInfoObj"); }

void PlayerInfo::UpdateFromLoadData(GetLoadDataResponse responseData) {
  // Taken first, because the reply is moved away below and s_no must still hold the previous
  // member's number for the comparison.
  const std::string number = std::to_string(responseData.myPage.myInfo.no);
  // Another member's quotas, tutorials and introduction would otherwise be shown to this one.
  if (HasPlayerData() && number != s_no) ForgetMember();
  PlayerData = std::move(responseData);

  const auto& info = MyInfo();
  s_no = number;
  s_id = info.id;
  s_userName = info.nickname;
  b_male = EqualsIgnoreCase(info.gender, "M");
  s_profileImageUrl = info.profileImageUrl;
  _phoneNumber = "0" + info.phone;
  i_haveCoupon = info.haveCouponCnt;
  i_haveFindLeafletCnt = info.haveFindLeafletCnt;
  i_haveLeafletPoint = info.haveLeafletPoint;
  i_recommendLeafletPoint = info.recommendLeafletPoint;
  i_newMailCnt = info.newNotiCount;
  _curMileage = info.mb_mileage;
  _remainingNumberOfCharges = info.mb_mileage_charge_count;
  s_walletAddress = info.walletAddress;
  // An empty flag leaves the earlier answer standing, while "false" clears it.
  if (!info.isOTPSetted.empty()) b_hasOTPKey = EqualsIgnoreCase(info.isOTPSetted, "true");
}

// Assigns a blank MemberState over that base part alone, so listeners attached to the two events
// stay attached.
void PlayerInfo::ForgetMember() { static_cast<MemberState&>(*this) = {}; }

template <class T>
void PlayerInfo::Change(T& field, T value) {
  // Stops here for an equal value, so a listener that sets the same value again does not start
  // another round of events.
  if (field == value) return;
  field = std::move(value);
  ChangeValueCallBack();
}

void PlayerInfo::SetUserName(std::string name) { Change(s_userName, std::move(name)); }

void PlayerInfo::SetProfileImageUrl(std::string url) { Change(s_profileImageUrl, std::move(url)); }

void PlayerInfo::SetMyIntroduce(std::string text) { Change(_myIntroduce, std::move(text)); }

void PlayerInfo::SetPhoneNumber(const std::string& withoutLeadingZero) {
  Change(_phoneNumber, "0" + withoutLeadingZero);
}

void PlayerInfo::SetHaveLeafletPoint(uint64_t points) { Change(i_haveLeafletPoint, points); }

uint8_t PlayerInfo::DailyBaketBallParticipationCount() const {
  return PlayerData.myPage.myInfo.daily_basketball_participation_count;
}

void PlayerInfo::SetDailyBaketBallParticipationCount(uint8_t count) {
  // Edits the stored reply in place, so the next load-data reply replaces this count.
  Change(MyInfo().daily_basketball_participation_count, count);
}

void PlayerInfo::SetCurMileage(int32_t mileage) {
  _curMileage = mileage;
  ChangeValueCallBack();
}

void PlayerInfo::SetRemainingNumberOfCharges(int32_t count) {
  _remainingNumberOfCharges = count;
  ChangeValueCallBack();
}

std::string PlayerInfo::GetTokenCount(std::string_view symbol) const {
  const auto& tokens = PlayerData.myPage.symbol_list;
  const auto row = std::ranges::find(tokens, symbol, &TokenSymbolData::symbol);
  return row == tokens.end() ? "" : row->remainder_cnt;
}

void PlayerInfo::SetTokenCount(std::string_view symbol, std::string totalCount) {
  auto& tokens = PlayerData.myPage.symbol_list;
  const auto row = std::ranges::find(tokens, symbol, &TokenSymbolData::symbol);
  // No row is added for an unknown symbol, so GetTokenCount goes on returning an empty string for
  // it.
  if (row == tokens.end()) return;
  row->remainder_cnt = std::move(totalCount);
  ChangeValueCallBack();
}

}  // namespace Trovi
