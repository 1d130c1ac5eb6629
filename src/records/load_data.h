/*
 * Holds the member's state as one tree: the reply has a single page, and the page groups the
 * profile, the collected leaflets, the daily monsters, the token balances and the tutorial marks.
 * The VIP counters are the same record type that VipResponse carries, so they can be copied into
 * the profile after a game. The nested types come before the page because it holds some of them by
 * value. A closing using declaration makes the reply's name usable from Trovi as well as from
 * Trovi::API.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/record_bases.h"
#include "records/vip_info.h"

namespace Trovi::API {

// The member's whole state. PlayerInfo keeps the last one as its live record.
struct GetLoadDataResponse : ResponseBase {
  using VipInfoData = API::VipInfoData;

  struct MyInfoData {
    uint64_t no = 0;
    std::string id;
    std::string nickname;
    std::string gender;  // "M", in any letter case, for male
    // A number typed as 0123 is held as "123", so put the 0 back before showing it and strip it
    // before comparing a typed number with this one.
    std::string phone;   // without its leading 0
    std::string profileImageUrl;
    uint64_t haveQrbTokenCnt = 0;
    uint16_t haveCouponCnt = 0;
    uint16_t haveFindLeafletCnt = 0;
    uint64_t haveLeafletPoint = 0;
    uint64_t recommendLeafletPoint = 0;
    uint32_t newNotiCount = 0;
    std::string walletAddress;
    // Text despite its name, so it does not convert to a bool; its content has to be compared.
    std::string isOTPSetted;
    int32_t mb_mileage = 0;
    int32_t mb_mileage_charge_count = 0;
    int32_t need_lp_point = 0;
    // Starts empty and its length comes with the data, so check size() before indexing; operator[]
    // past the end is undefined.
    std::vector<uint8_t> daily_monster_is_active;
    uint8_t daily_direct_respawn_cnt = 0;
    uint64_t active_staking_serialno = 0;  // 0 when no staking runs
    std::string staking_regist_datetime;
    // This countdown and the next are unsigned. Compare before subtracting elapsed seconds, since
    // 3 - 5 wraps to 4294967294.
    uint32_t active_staking_remainder_time = 0;   // seconds
    uint32_t monthly_provide_remainder_time = 0;  // seconds
    uint32_t monthly_buy_coupon_count = 0;
    std::string staking_regist_token_count;
    // Signed, unlike the staking countdowns, so it can pass below zero. After a subtraction test
    // for <= 0, as a step of 2 goes from 1 to -1 and misses 0.
    int32_t remaining_reset_time = 0;                  // seconds until the daily reset
    // Check for 0 before counting a play: taking 1 from 0 and storing it back in the byte gives
    // 255 plays.
    uint8_t daily_basketball_participation_count = 0;  // plays left today
    VipInfoData vip_info;
  };

  struct MyLeafletData {
    uint64_t eventId = 0;
    std::string storeName;
    std::string img;
    std::string title;
    uint32_t earnLeaflet = 0;
    std::string untilDate;
  };

  struct DailyMonsterData {
    int32_t mileage_point = 0;
    uint8_t monster_type = 0;
    int32_t monster_id = 0;
    std::string lp_description;
    uint8_t is_active = 0;
  };

  struct TokenSymbolData {
    std::string symbol;
    // Balances arrive as text, and text does not compare as numbers do: "9" sorts after "10".
    // Parse before comparing.
    std::string remainder_cnt;
  };

  // 1 for a tutorial that is done.
  struct TutoiralData {
    uint8_t monster_hunting = 0;
    uint8_t ar_basketball = 0;
    uint8_t ar_token = 0;
    uint8_t monster_boss = 0;
    uint8_t main = 0;
    uint8_t wallet = 0;
    uint8_t vip = 0;
  };

  struct MyPageData {
    MyInfoData myInfo;
    std::vector<MyLeafletData> myLeaflet;
    std::vector<DailyMonsterData> daily_monster_list;
    std::vector<TokenSymbolData> symbol_list;
    TutoiralData tutorial_status;
  };

  MyPageData myPage;
};
// The nested records are described one by one, since the page's description names its members but
// says nothing of the fields inside them. A new profile field must be added to this list as well
// as to the struct.
BOOST_DESCRIBE_STRUCT(GetLoadDataResponse::MyInfoData, (),
                      (no, id, nickname, gender, phone, profileImageUrl, haveQrbTokenCnt, haveCouponCnt,
                       haveFindLeafletCnt, haveLeafletPoint, recommendLeafletPoint, newNotiCount, walletAddress,
                       isOTPSetted, mb_mileage, mb_mileage_charge_count, need_lp_point, daily_monster_is_active,
                       daily_direct_respawn_cnt, active_staking_serialno, staking_regist_datetime,
                       active_staking_remainder_time, monthly_provide_remainder_time, monthly_buy_coupon_count,
                       staking_regist_token_count, remaining_reset_time, daily_basketball_participation_count,
                       vip_info))
BOOST_DESCRIBE_STRUCT(GetLoadDataResponse::MyLeafletData, (), (eventId, storeName, img, title, earnLeaflet, untilDate))
BOOST_DESCRIBE_STRUCT(GetLoadDataResponse::DailyMonsterData, (),
                      (mileage_point, monster_type, monster_id, lp_description, is_active))
BOOST_DESCRIBE_STRUCT(GetLoadDataResponse::TokenSymbolData, (), (symbol, remainder_cnt))
BOOST_DESCRIBE_STRUCT(GetLoadDataResponse::TutoiralData, (),
                      (monster_hunting, ar_basketball, ar_token, monster_boss, main, wallet, vip))
BOOST_DESCRIBE_STRUCT(GetLoadDataResponse::MyPageData, (),
                      (myInfo, myLeaflet, daily_monster_list, symbol_list, tutorial_status))
BOOST_DESCRIBE_STRUCT(GetLoadDataResponse, (ResponseBase), (myPage))

}  // namespace Trovi::API

namespace Trovi {
using API::GetLoadDataResponse;
}
