#include "api/tests/command_table.h"

#include "api/account.h"
#include "api/advert.h"
#include "api/battery.h"
#include "api/boss.h"
#include "api/coupon.h"
#include "api/coupon_book.h"
#include "api/favorite.h"
#include "api/hashtag.h"
#include "api/hunt.h"
#include "api/invitation.h"
#include "api/leaflet.h"
#include "api/login.h"
#include "api/map.h"
#include "api/mini_game.h"
#include "api/mining.h"
#include "api/mission.h"
#include "api/points.h"
#include "api/purchase.h"
#include "api/random_box.h"
#include "api/reward.h"
#include "api/social.h"
#include "api/staking.h"
#include "api/system.h"
#include "api/tests/record_probe.h"
#include "api/video_action.h"
#include "api/video_list.h"
#include "api/video_upload.h"
#include "api/wallet.h"
#include "net/command/ping_check.h"

namespace Trovi::API {
namespace {

using enum CommandCase::Manner;

const std::string kVip =
    "vip_info{vip_serialno:u64 monster_hunting:u32 coin_mining:u32 battery_buy:u32 basketball_play:u32 "
    "givea_heart:u32}";
const std::string kStore = "idx:u64 store_type store_name image_name possible_datas impossible_datas";
const std::string kCoupon =
    "id:u64 storeId:u64 couponCode storeName couponType title used img saleMsg buyDate untilDate "
    "monthlyRemainingQuantity:u32";
const std::string kWonCoupon = "is_coupon:u8 coupon_info{cp_image cp_title cp_contents}";
const std::string kBookEntry =
    "idx:u64 coupon_id:u64 event_name coupon_count:u16 start_time end_time active:u8 thumbnail coupon_use_period_msg "
    "coupon_total_count_msg coupon_event_period_msg pieces[id:u8 aquired:u8 thumbnail] level:u8";
const std::string kHunt = kVip + " game_session_id serialno:u32 monster_lat monster_lng";
const std::string kPurchase = kVip +
                              " illustratedBookRoundNumber:u16 possble_buy_ticket_count:u8 "
                              "possble_buy_battery_count:u32 today_battery_buy_count:i32";
const std::string kMember = "mb_no:u64 mb_nick mb_profile_img_url is_following mb_id";
const std::string kVideo =
    "idx:u64 mb_no:u64 memo comment_flag like_cnt:u64 share_cnt:u64 view_cnt:u64 video_url thumb_url share_url is_like "
    "user{mb_nick profile_img_url is_following} sound{singer_name title album_image_url}";
const std::string kListedVideo = kVideo + " comment_cnt:u32 button_str content_url tag";
const std::string kNumberedPage = "is_page:u32 total_count:u32 total_page:u32 videos[" + kListedVideo + "]";
const std::string kCursorPage = "videos[" + kVideo +
                                " video_lat:real video_lng:real secret_flag comment_cnt:u64 reward_lp_amount:u64 "
                                "reward_lp_status ad_total_reward:u64 ad_receptible_reward:u64 snapshot_url "
                                "ad_reward_status:u8] page_info{next_page end_cursor{idx:u64 regdate}}";

}  // namespace

const std::vector<CommandCase>& CommandTable() {
  static const std::vector<CommandCase> table{
      // The app as a whole
      Case<GetPolicyURL>("AI001", Busy, "", "marketing privacy service position"),
      Case<GetAppVersion>("AI002", Quiet, "update_url",
                          "app_version:version appVersion{android:version iOS:version} loadHostURL{android iOS} "
                          "awsHostURL{videoUploader} cdn_host_url"),
      Case<GetAppConfig>(
          "AI003", Quiet, "",
          "configData{playARPayPoint:u16 arViewLimitedCnt:u16 updateMapDistance:u16 loadHostURL devHostURL "
          "arEarnLimitedDist:u16 enableEarnMapRadius:real leafletCoolTime:u16 chkHeartSystemTime serverTime "
          "iOSGuestLoginBtn logFlag recommenderLeafletPoint:u64 randomLeafletInterval:u32 mapLevel:u16 "
          "networkCheckTime:i32 networkCheckUrl walletBarcodeNotice} mainRollingMsg[] popupData[popupID imageURL "
          "imageLink] airdropData[symbol img min:real max:real status:u8 symbol_url] barcode_store_datas{gs_datas[" +
              kStore + "] all_datas[" + kStore + "]} using_help"),
      Case<GetAppBlockList>("AI004", Busy, "", "app_list[] app_list_auto_clicker[]"),
      Case<CheckDataVersion>(
          "AI006", Quiet,
          "shop_version:u64 player_data_version:u64 monster_data_version:u64 monster_balancing_data_version:u64 "
          "daily_monster_data_version:u64 daily_monster_lp_version:u64 battery_charge_data_version:u64 "
          "payment_products_version:u64 daily_respawn_lp_version:u64 daily_respawn_pin_version:u64 "
          "boss_monster_data_version:u64 boss_monster_balancing_data_version:u64 staking_version:u64 "
          "staking_text_version:u64 tutorial_text_version:u64 vip_version:u64 tutorial_url_version:u64 "
          "randombox_prob_info_version:u64",
          "shop_data_url player_data_url monster_data_url monster_balancing_data_url daily_monster_url "
          "daily_monster_lp_url battery_charge_url payment_products_url daily_respawn_lp_data_url "
          "daily_respawn_pin_data_url boss_monster_data_url boss_monster_balancing_data_url staking_url "
          "staking_text_url tutorial_text_url tutorial_url_url vip_url randombox_prob_info_url"),
      Case<GetPibboRollingMsg>("AI007", Quiet, "", "rolling_data[]"),
      Case<GetEventStatus>("AI200", Quiet, "",
                           "basketball_status:u8 basketball_available_quantity:u16 boss_monster_event_status:u8 "
                           "monster_advent_event:u8"),
      Case<GetMainRollingData>("AI208", Quiet, "", "mainRollingMsg[]"),
      Case<GetNotificationList>("AI209", Quiet, "end_cursor page:u32 limit:u8",
                                "is_page:u32 total_page:u32 new_count:u32 after_new_count:u32 page_info{next_page "
                                "end_cursor} data[title contents date read_flag noti_type]"),
      Case<SaveAppLog>("AI900", Quiet, "log_content os_type log_code isUsedBlock", ""),
      Case<SetGPSLog>("AI901", Quiet, "lat lng", ""),
      Case<SetPushStatus>("AI903", Quiet, "status:u8", ""),
      Case<SetPushToken>("AI904", Quiet, "push_token", ""),
      Case<PingCheck>("AI-001", Quiet, "", ""),

      // The account
      Case<RegistMember>("AI101", Busy,
                         "id passwd nickname gender birthday phone recommender_code policy_flag device_id push_type "
                         "push_token marketing_flag",
                         "data{passwd_token sess_id push_status:u8}"),
      Case<ModifyMember>("AI102", Busy, "passwd new_passwd nickname", "error_code:u32 data{passwd_token} nickname"),
      Case<LoginProc>("AI103", Quiet, "id passwd push_token",
                      "error_code:u32 data{passwd_token sess_id push_status:u8}"),
      Case<LogOutProc>("AI104", Busy, "", ""),
      Case<WithDrawMember>("AI105", Busy, "passwd", ""),
      Case<GetRecommenderCode>("AI106", Busy, "mb_id recommender_code", ""),
      Case<IsMemberDuplication>("AI107", Quiet, "check_field check_data", "is_duplication"),
      Case<SMSCertification>("AI108", QuietSpends, "receiver_hp cert_no", ""),
      Case<FindPasswordCertification>("AI109", Spends, "member_hp cert_no", "mb_id"),
      Case<FindPassword>("AI110", Spends, "member_hp cert_no change_password", ""),
      Case<ChangeMemberHP>("AI111", Spends, "new_hp cert_no", "mb_hp"),
      Case<WithDrawSMSCertification>("AI113", Spends, "cert_no", ""),
      Case<SetTutorialStatus>("AI114", Busy, "tutorial_type:u8 status", ""),
      Case<GetLoadData>(
          "AI201", Quiet, "currentTime",
          "myPage{myInfo{no:u64 id nickname gender phone profileImageUrl haveQrbTokenCnt:u64 haveCouponCnt:u16 "
          "haveFindLeafletCnt:u16 haveLeafletPoint:u64 recommendLeafletPoint:u64 newNotiCount:u32 walletAddress "
          "isOTPSetted mb_mileage:i32 mb_mileage_charge_count:i32 need_lp_point:i32 daily_monster_is_active[]:u8 "
          "daily_direct_respawn_cnt:u8 active_staking_serialno:u64 staking_regist_datetime "
          "active_staking_remainder_time:u32 monthly_provide_remainder_time:u32 monthly_buy_coupon_count:u32 "
          "staking_regist_token_count remaining_reset_time:i32 daily_basketball_participation_count:u8 " +
              kVip +
              "} myLeaflet[eventId:u64 storeName img title earnLeaflet:u32 untilDate] "
              "daily_monster_list[mileage_point:i32 monster_type:u8 monster_id:i32 lp_description is_active:u8] "
              "symbol_list[symbol remainder_cnt] tutorial_status{monster_hunting:u8 ar_basketball:u8 ar_token:u8 "
              "monster_boss:u8 main:u8 wallet:u8 vip:u8}}"),
      Case<SetMemberProfile>("AI411", Busy, "profile_img profile", "profile_url"),
      Case<ChangeUserProfileImage>("AI745", Busy, "profile_img:file", "profile_img_url"),
      Case<GetInvitationList>("AI757", Quiet, "",
                              "invitation_count:u32 invitation_reward_point:u64 invitation_list[idx:u64 "
                              "invitation_tel_number invitation_status]"),
      Case<SetInvitation>("AI758", Busy, "invitation_tel_number", "send_msg"),
      Case<SetInvitationReward>("AI760", Quiet, "idx",
                                "mb_leaflet_point:u64 invitation_count:u32 invitation_reward_point:u64"),

      // The map, leaflets and coupons
      Case<GetAllStoreEventDatas>("AI009", Quiet, "",
                                  "list[evt_idx:u64 event_type store_name store_logo event_image event_start_date "
                                  "event_end_date event_title event_contents event_notice_url st_origin_logo]"),
      Case<GetLeafletPointHistory>("AI205", Busy, "end_cursor limit:u8",
                                   "my_leaflet_point:u64 page_info{next_page end_cursor} data[date leaflet_point "
                                   "contents leaflet_point_status:u8]"),
      Case<GetRandomLeafletList>("AI210", Quiet, "user_lat user_lng",
                                 "leafletList[idx:i64 eventId:u64 totalCnt:u64 keepCnt:u64 lat lng]"),
      Case<GetRangeMapData>("AI216", Quiet, "centerLng centerLat",
                            "tokenData[st_no:u64 evt_idx:u64 spot_idx:u64 imgUrl lng lat distance:i32 st_evt_type "
                            "mb_id mb_profile_image] monsterData[evt_idx:u64 idx:u64 serialNo:u64 balance_serialno:u64 "
                            "lng lat store_logo] eventData[evt_idx:i32 evt_name evt_contents leaflet_gain_type:u8]"),
      Case<GetStoreProductList>("AI300", Busy, "st_no:u64 evt_idx:u64 spot_idx:u64",
                                "st_no:u64 evt_idx:u64 spot_idx:u64 event_start_date event_end_date st_img_dataset "
                                "product_list[tk_prd_idx:u64 st_prd_idx:u64 st_prd_name st_prd_symbol "
                                "st_prd_remainder_token st_prd_img_name st_prd_max_token]"),
      Case<IssueLeaflet>("AI301", Busy, "spot_idx:i64 video_idx:u64",
                         "earn_leaflet_count:u64 ad_delete event_idx:u64 notice_msg my_leaflet_point:u64"),
      Case<EntryEvent>("AI302", Busy, "event_id:u64", ""),
      Case<UseLeaflet>("AI303", Spends, "event_id", "remaining_count:u64"),
      Case<GetTokenSpotList>("AI312", Quiet, "token_type",
                             "tokenSpotList[idx:i64 storeId:u64 tokenType lat lng imgurl]"),
      Case<GetTokenRemainder>("AI412", Quiet, "", "total_token_count total_issue_token_count"),
      Case<GetStoreRemainderToken>("AI414", Busy, "st_no:u64",
                                   "tokens[symbol total_token:u64 remainder_token:u64 issue_token:u64]"),
      Case<GetSectorList>("AI802", Busy, "",
                          "notice_text datas[st_evt_title sector_user_name sector_reward_text st_evt_start_date "
                          "st_evt_end_date sector_image symbols st_spot_lat st_spot_lng]"),
      Case<GetMyCouponList>("AI207", Quiet, "", "myPage{myCoupon[" + kCoupon + "]}"),
      Case<GetLeafletMallCouponList>(
          "AI212", Busy, "",
          "leafletMall[ctype:u64 subCategory[category img couponList[id:u64 title buyLeafletPoint:u64 "
          "entryLeafletPoint:u64 img saleMsg untilDate]]] data_version:u64"),
      Case<GetPurchaseCouponList>("AI217", Quiet, "", "coupon_list[monthly_remaining_quantity id:i32]"),
      Case<BuyCoupon>("AI304", Spends, "coupon_id:u64",
                      "buy_result coupon_code my_leaflet_point:u64 coupon_data{" + kCoupon + "}"),
      Case<UseCoupon>("AI305", Spends, "coupon_code", ""),
      Case<DeleteCoupon>("AI306", Busy, "coupon_code", ""),
      Case<EntryCoupon>("AI309", Spends, "coupon_id:u64",
                        "entry_result my_leaflet_point:u64 coupon_data{" + kCoupon + "}"),
      Case<GetIllustratedBookStatus>("AI500", Busy, "ib_idx:u64",
                                     "game_status:u8 coupon_quantity:u16 available_quantity:u16 exchange_lp:u64"),
      Case<GetIllustratedBookList>("AI501", Busy, "",
                                   "available_quantity:u16 couponList[cp_contents " + kBookEntry + "]"),
      Case<GetIllustratedBookPiece>("AI502", Busy, "game_session_id",
                                    "ib_piece_no:u8 ib_piece_img coupon_data{" + kBookEntry + "}"),
      Case<GetIllustratedBookCoupon>(
          "AI503", Order, "ib_idx:u64 request_type",
          "coupon_title available_quantity:u16 coupon_count:u16 coupon_total_count_msg exchange_lp:u64"),

      // Games
      Case<GetBeltData>("AI510", Busy, "bt_idx:u64", "belt_data"),
      Case<RandomMonsterBeltList>("AI797", Busy, "", "belt_index:i32 belt_list[monster_name lp_string]"),
      Case<StartDailyMonster>("AI798", Start, "mileage_point flag:u8", kHunt + " monster_type:u8"),
      Case<FinishedDailyMonster>("AI799", Busy, "result", "mb_leaflet_point:u32"),
      Case<GetHuntInfo>(
          "AI800", Busy, "player_data_request:u8 monster_data_request:u8",
          "player_data_version:u64 monster_data_version:u64 player_data_arr[serialno:u64 attack_power_min:u32 "
          "attack_power_max:u32 good_value:u16 great_value:u16 perfect_value:u16 perfect_combo_count:u8 "
          "perfect_combo_value:u16 counter_damage_value:u16] monster_data_arr[serialno:u64 name pin_name prefab_name]"),
      Case<GetBonusLP>("AI801", Busy, "", "bonus_leaflet_point:u32"),
      Case<GetRandomMonster>("AI805", Start, "monster_idx:i64 user_lat user_lng",
                             kHunt + " monster_type:u8 mb_mileage:i32 " + kWonCoupon),
      Case<FinishedHunting>("AI806", Busy, "result", ""),
      Case<RenewalMonsterPosition>(
          "AI810", Quiet, "user_lat user_lng type:u8",
          "summon_random_monster[monster_idx:i64 lat lng is_status:u8 serialno:u64] remainder_regen_time:u32"),
      Case<GetBossEventList>(
          "AI811", Quiet, "",
          "event_data[boss_event_name boss_hp:u64 boss_game_play_time:u16 boss_grip_count:u16 store_name "
          "store_logo_small store_logo_big store_event_present boss_event_present boss_evt_no:u64 "
          "boss_event_radius:u32 boss_monster_serialno:u64 boss_event_start_date boss_event_end_date evt_rank:u64 "
          "evt_rank_score:u64 possible_ticket_count:u8 limit_ticket_count:u8 possible_payment_ticket_count:u8 "
          "limit_payment_ticket_count:u8 boss_data[spot_idx:u64 boss_store_name boss_store_address boss_monster_lat "
          "boss_monster_lng boss_monster_start_minute:u16 boss_monster_end_minute:u16] status "
          "store_event_reward_text]"),
      Case<GetBossEventRankList>("AI812", Busy, "boss_evt_no:u64",
                                 "boss_monster_serialno:u64 store_image store_name ranking_data[mb_id mb_nick "
                                 "score:u64 ranking:u64] my_ranking_data{mb_id mb_nick score:u64 ranking:u64}"),
      Case<StartBossEventGame>("AI813", Start, "boss_evt_no:u64 spot_idx:u64 user_lat user_lng tutorial_flag:u8",
                               kHunt),
      Case<FinishedBossEventGame>("AI814", Busy, "result picture:file",
                                  "best_score:u32 live_score:u32 grip_count:u32 my_rank:u64 my_rank_alter:i16 "
                                  "game_distance_type:u8 is_new_score:u8 multiply_secondes:u16 multiply_success:u16"),
      Case<StartMonsterHunt>("AI820", Start, "index:i64 user_lat user_lng tutorial_flag:u8",
                             kHunt + " monster_type:u8 mb_mileage:i32"),
      Case<FinishMonsterHunt>("AI821", Busy, "result", kWonCoupon + " increase_leaflet_point:u64"),
      Case<RandomTokenMiningStart>("AI319", Start, "symbol tutorial_flag:u8", kVip + " data:cipher"),
      Case<FixedTokenMiningStart>("AI320", Start, "spot_idx:u64 tk_prd_idx:u64 st_no:u64 evt_idx:u64 st_prd_idx:u64",
                                  kVip + " data:cipher " + kWonCoupon),
      Case<RandomTokenMiningResult>("AI321", Quiet, "data", "token_count mb_token_count symbol token_image_url"),
      Case<FixedTokenMiningResult>("AI322", Quiet, "data picture:file",
                                   "token_count mb_token_count symbol token_image_url is_token:u8 " + kWonCoupon),
      Case<GetBatteryStatus>(
          "AI211", Quiet, "",
          "battery_quantity:u32 charging_time:u32 event_flag total_charge_time:u32 today_battery_buy_count:i32"),
      Case<SummonPibbo>("AI307", Start, "tutorial_flag:u8",
                        kVip + " game_type game_session_id haveLeafletPoint:i32 limit_time:i32 target_score:i32 "
                               "level_data{level1:i32 level2:i32 level3:i32}"),
      Case<SaveGameResult>("AI308", Busy, "result", ""),
      Case<GetQuizList>("AI310", Busy, "", "data[quiz_id:u64 quiz_type:u8 question choice[number:u8 answer]]"),
      Case<GetBasketballRanking>("AI314", Busy, "",
                                 "round ranking_data[ranking:i32 mb_id mb_nick score:i32] my_ranking_data{ranking:i32 "
                                 "mb_id mb_nick score:i32} start_date end_date"),
      Case<GetMissionList>("AI315", Quiet, "",
                           "mission_data[id:i32 title subtitle method_contents reward_contents period reward_text "
                           "curr_count:i32 dest_count:i32 status:i32 scene_type:u16]"),
      Case<MissionStart>("AI316", Busy, "mission_id:i32", "status:i32"),
      Case<MissionComplete>("AI317", Busy, "mission_id:i32", "status:i32 my_leaflet_point:u64"),
      Case<GetAllMissionStatus>("AI318", Quiet, "", "status:u8"),
      Case<GetRandomBoxes>("AI727", Quiet, "is_contain_empty_error",
                           "randomboxes[id:u64 name cooltime:u16 start_time end_time remain_time:i32]"),
      Case<OpenRandomBox>("AI728", Spends, "id:u64",
                          "id:u64 product{message image_url point:i64 token_data{symbol mb_token_count} smartcon{" +
                              kCoupon + "}} cooltime:u32"),

      // The wallet, points and purchases
      Case<WalletWithDrawService>("AI005", Busy, "", "service_status service_message"),
      Case<GetMyQrbTokenHistory>(
          "AI202", Busy, "end_cursor limit:u8",
          "wallet_info{wallet_address token_count withdraw_token_status:u8 withdraw_token_count} page_info{next_page "
          "end_cursor} data{date contents token_count token_status:u8}"),
      Case<SaveWalletAddress>("AI203", Busy, "wallet_address", ""),
      Case<RequestQrbTokenWithdraw>("AI204", Order, "token_count", ""),
      Case<CreateWallet>("AI600", Busy, "", "wallet_address"),
      Case<GetWalletHistoryList>("AI601", Busy, "symbol list_type:u8 end_cursor limit:u8",
                                 "page_info{next_page end_cursor} data[transaction_id:i32 tx_hash amount date type] "
                                 "list_type:u8 token_data{token_name token_count bonus_rate exchange_rate "
                                 "exchange_token_to_lp_limit exchange_token_to_lp_daily_limit current_price high_price "
                                 "low_price withdraw_commission withdraw_commission_symbol minimum_withdraw_amount}"),
      Case<WalletWithDraw>("AI602", Order, "data", "transaction_id"),
      Case<GetWalletList>("AI603", Busy, "",
                          "wallet_data[market_price{current high low} token_list{token_name token_count bonus_rate:i32 "
                          "exchange_rate:i32 exchange_token_to_lp_limit:i32 exchange_token_to_lp_daily_limit:i32 "
                          "token_image homepage kakao_url symbol_name_kr symbol_name_en withdraw_commission_symbol "
                          "withdraw_commission minimum_withdraw_amount} status:u8]"),
      Case<GetTransactionDetail>(
          "AI604", Busy, "transaction_id",
          "data{coin_symbol amount to_address user_from_address commission memo tx_hash etherscan_url type}"),
      Case<GetWithDrawCommission>("AI605", Busy, "symbol", "commission_symbol commission"),
      Case<MakeOtpSecret>("AI729", Busy, "", "secret"),
      Case<VerifyOtpNumber>("AI730", Spends, "data", ""),
      Case<WalletQrCode>("AI731", Busy, "", "url"),
      Case<ExchangeTokenToLP>(
          "AI752", Order, "data",
          "exchange_rate bonus_rate bonus_lp:u64 exchanged_lp:u64 user_lp:u64 user_tokens[symbol remainder_cnt]"),
      Case<ExchangeTokenInfo>("AI753", Busy, "symbol", "token_count user_qrb exchange_rate bonus_rate symbol"),
      Case<RegistStaking>("AI830", Order, "data",
                          "mb_qrb_token active_staking_serialno:u64 staking_regist_datetime "
                          "active_staking_remainder_time:u32 staking_regist_token_count"),
      Case<RevocationMemberStaking>("AI831", Order, "data", "mb_qrb_token"),
      Case<StakingProvideVerify>("AI832", Quiet, "", "mb_qrb_token monthly_provide_remainder_time:u32"),
      Case<CreatePaymentBarcode>("AI606", Busy, "shop_type:u8", "barcode"),
      Case<GetLpointHistoryList>("AI607", Busy, "period list_type:u8 limit:u8 end_cursor",
                                 "transaction_period transactions[tr_id:i32 contents leaflet_point:i32 date barcode] "
                                 "page_info{next_page:bool end_cursor} my_info{leaflet_point:u64}"),
      Case<GetMyLeafletPoint>("AI608", Busy, "", "leaflet_point"),
      Case<ChargeLpointByCpCode>("AI609", Spends, "code", "charged_leaflet_point my_leaflet_point"),
      Case<GetTokenKRW>("AI610", Quiet, "", "lists[current_price symbol_name_kr prev_closing_price]"),
      Case<GetMyAdList>(
          "AI213", Busy, "",
          "ad_list[ad_idx:u64 img title description price:u64 ad_owner button_text ad_date ad_status:u8]"),
      Case<ADJoin>("AI214", Busy, "ad_idx:u64 u ua", "action_url notice_msg ad_status:u8"),
      Case<ADSaving>("AI215", Busy, "ad_idx:u64", "saving_price:u64 mb_leaflet_point:u64 ad_name"),
      Case<TagPageBanners>("AI747", Quiet, "",
                           "banners[banner_image_url banner_image_url_v2 content_url tag{id:u64 name} title deep_link "
                           "banner_start_date banner_end_date]"),
      Case<ReceiveRewardedLP>("AI748", Busy, "idx:u64", "mb_leaflet_point:u64"),
      Case<VideoConfirmNoReward>("AI749", Busy, "idx:u64", ""),
      Case<ReceiveAdRewardedLP>("AI751", Busy, "idx:u64", "reward_amount:u64 mb_leaflet_point:u64"),
      Case<PaymentProducts>("AI754", Busy, "",
                            "data_version:u64 products[id:u64 name description price:u16 stores[] code]"),
      Case<PurchasePaymentProductGoogle>(
          "AI755", Busy, "productCode packageName purchaseToken transactionId price:u16 extra_data", kPurchase),
      Case<PurchasePaymentProductApple>(
          "AI756", Busy, "productCode transactionId originalTransactionIdentifier price:u16 extra_data", kPurchase),
      Case<MileageByCharge>("AI761", Spends, "", "mb_mileage:i32 mb_mileage_charge_count:i32"),

      // Videos
      Case<MyVideos>("AI276", Busy, "limit:u8 last_regdate last_idx:u64", kCursorPage),
      Case<GetVideoAllList>("AI402", Busy, "end_cursor limit:u16 sort_type lat lng",
                            "page_info{next_page end_cursor} data[title thumb_url idx:i64 video view_count:u64 "
                            "like_count:u64 lat lng comment_flag user_has_like]"),
      Case<GetVideoLikeList>("AI405", Busy, "mb_No:u64 end_cursor limit:u8",
                             "page_info{next_page end_cursor} data{idx:u64 thumb_url video view_count:u64 "
                             "like_count:u64 lat lng comment_flag}"),
      Case<GetVideoList>("AI407", Busy, "mb_No:u64 end_cursor limit:u8",
                         "user_info{mb_no:u64 mb_id mb_nick profile_url profile following_count:u64 follower_count:u64 "
                         "like_count:u64} page_info{next_page end_cursor} data{idx:u64 mb_no:u64 profile_url thumb_url "
                         "video view_count:u64 like_count:u64 lat lng comment_flag secret_flag display_flag}"),
      Case<VideoDetail>("AI701", Busy, "idx:u64",
                        kVideo + " video_lat video_lng secret_flag comment_cnt:u64 snapshot_url"),
      Case<MyLikedVideos>("AI722", Busy, "limit:u8 last_regdate last_idx:u64", kCursorPage),
      Case<MyFollowingsVideos>("AI723", Quiet, "limit:u8 last_regdate last_idx:u64", kCursorPage),
      Case<RecommendedVideos>("AI732", Quiet, "limit:one last_regdate last_idx:u64", kCursorPage),
      Case<PopularVideoTagsVideos>(
          "AI735", Quiet, "tag_id:u64 last_regdate last_idx:u64 limit:u8",
          "videos[idx:u64 thumb_url] page_info{next_page end_cursor{idx:u64 regdate}} tag_id:u64"),
      Case<UsersVideos>("AI740", Busy, "last_regdate last_idx:u64 limit:u8 mb_no:u64", kCursorPage),
      Case<UsersLikedVideos>("AI741", Busy, "last_regdate last_idx:u64 limit:u8 mb_no:u64", kCursorPage),
      Case<VideoTagsVideos>("AI742", Busy, "tag_id:u64 limit:u8 last_regdate last_idx:u64", kCursorPage),
      Case<GetVideosList>("AI762", Quiet, "data_type page:i32 limit:i32", kNumberedPage),
      Case<GetMyVideosList>("AI763", Quiet, "page:i32 limit:i32",
                            "is_page:u32 total_count:u32 total_page:u32 videos[" + kListedVideo +
                                " secret_flag reward_lp_amount:u32 reward_lp_status]"),
      Case<GetUserVideosList>("AI764", Quiet, "data_type mb_no:u64 page:i32 limit:i32", kNumberedPage),
      Case<GetPopularVideoList>("AI765", Quiet, "tag_id:u64 page:i32 limit:i32", kNumberedPage),
      Case<SetVideoLike>("AI403", Busy, "video_idx:u64", "like_flag"),
      Case<SetVideoInfo>("AI406", Busy, "video_idx:u64 lat lng memo secret_flag comment_flag display_flag",
                         "data{idx:u64 video view_count:u64 like_count:u64 lat lng comment_flag}"),
      Case<SetVideoSecretFlag>("AI711", Quiet, "video_idx:u64 secret_flag", ""),
      Case<LikeVideo>("AI712", Quiet, "idx:u64", kVip),
      Case<UnLikeVideo>("AI713", Quiet, "idx:u64", ""),
      Case<CreateVideoComment>("AI724", Busy, "video_idx:u64 content", "comment_id:u64"),
      Case<VideoComments>("AI725", Busy, "video_idx:u64",
                          "comments[id:u64 mb_no:u64 content created_at user{mb_nick profile_img_url is_following}]"),
      Case<IncreaseVideosHits>("AI736", Quiet, "idx:u64", ""),
      Case<IncreaseVideosShare>("AI737", Quiet, "idx:u64", ""),
      Case<DeleteVideo>("AI746", Quiet, "idx:u64", ""),
      Case<SetVideoCommentFlag>("AI750", Quiet, "video_idx:u64 comment_flag", ""),
      Case<CreateVideo>("AI700", Busy,
                        "video_filename thumb_filename saved_directory snapshot_filename lat lng secret_flag "
                        "comment_flag display_flag memo tags:blank mentions:no_items stickers:no_items",
                        "video_idx:u64"),
      Case<VideoStickerHistories>("AI720", Busy, "page:u64", "id:u64 image"),
      Case<VideoSounds>("AI743", Busy, "", "sounds[id:u64 title source_url album_name album_image_url singer_name]"),
      Case<VideoUploader>("AI744", Busy, "video:file thumb:file snapshot:file",
                          "savedDirectory videoFilename thumbFilename snapshotFilename"),

      // People, hashtags and favourites
      Case<SetFollow>("AI408", Busy, "follow_mb_no:u64", "follow_mb_no:u64 follow_flag"),
      Case<GetFollowingList>("AI409", Busy, "mb_no:u64 end_cursor limit:u8",
                             "data{mb_no:u64 mb_nick mb_id profile profile_url}"),
      Case<GetFollowerList>("AI410", Busy, "mb_no:u64 end_cursor limit:u8", "data{mb_no:u64 mb_nick mb_id}"),
      Case<RetrieveTags>("AI702", Busy, "keyword", "tags[id:u64 name used_count:u64]"),
      Case<RetrieveUsers>("AI703", Busy, "keyword limit:u8 last_mb_no:u64",
                          "users[" + kMember + "] page_info{next_page end_cursor{mb_no:u64}}"),
      Case<AddVideoToUsersFavorites>("AI704", Busy, "video_idx:u64", ""),
      Case<DeleteVideoToUsersFavorites>("AI705", Busy, "video_idx:u64", ""),
      Case<AddTagToUsersFavorites>("AI706", Busy, "tag_id:u64", ""),
      Case<DeleteTagFromUsersFavorites>("AI708", Busy, "tag_id:u64", ""),
      Case<AddSoundToUsersFavorites>("AI709", Busy, "sound_id:u64", ""),
      Case<DeleteSoundFromUsersFavorites>("AI710", Busy, "sound_id:u64", ""),
      Case<FollowUser>("AI714", Busy, "mb_no:u64", ""),
      Case<UnFollowUser>("AI715", Busy, "mb_no:u64", ""),
      Case<UsersFollowers>("AI716", Busy, "mb_no:u64", "followers[" + kMember + "]"),
      Case<UsersFollowings>("AI717", Busy, "mb_no:u64", "followings[" + kMember + "]"),
      Case<FavoriteTags>("AI719", Busy, "page:u64", "id:u64 name used_count:u64"),
      Case<FavoriteSound>("AI721", Busy, "page:u64", "id:u64 filename"),
      Case<UsersProfile>("AI726", Quiet, "mb_no:u64",
                         "mb_profile_img_url mb_nick mb_profile mb_follower_cnt:u64 mb_following_cnt:u64 "
                         "mb_like_cnt:u64 mb_gender is_following:u8"),
      Case<GetVideoTag>("AI733", Busy, "id:u64", "id:u64 name detail used_count:u64"),
      Case<PopularVideoTags>("AI734", Quiet, "", "tags[id:u64 name used_count:u64]"),
      Case<MyFollowers>("AI738", Busy, "", "followers[" + kMember + "]"),
      Case<MyFollowing>("AI739", Busy, "", "followings[" + kMember + "]"),
  };
  return table;
}

}  // namespace Trovi::API
