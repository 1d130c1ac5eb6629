#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "api/account.h"
#include "api/boss.h"
#include "api/coupon.h"
#include "api/coupon_book.h"
#include "api/hunt.h"
#include "api/mini_game.h"
#include "api/mining.h"
#include "api/mission.h"
#include "api/points.h"
#include "api/purchase.h"
#include "api/social.h"
#include "api/staking.h"
#include "api/tests/api_test.h"
#include "api/video_action.h"
#include "api/video_list.h"
#include "api/wallet.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/scene/scene_controller.h"
#include "net/request_cipher.h"

namespace Trovi::API {
namespace {

using testing::IsEmpty;

constexpr char kVip[] =
    R"({"result_text": "구매 완료", "vip_info": {"monster_hunting": 10, "coin_mining": 11, "battery_buy": 12, "basketball_play": 13, "givea_heart": 14}})";

class ReplyHandlingTest : public ApiTest {
 protected:
  // The command, with its handlers noted among the steps as "done" and "error".
  template <class T>
  T& Watched() {
    T& command = GetApi<T>();
    if constexpr (requires { command.CompleteMsg; }) Note(command.CompleteMsg, "done");
    if constexpr (requires { command.ErrorMsg; }) Note(command.ErrorMsg, "error");
    if constexpr (requires { command.ErrorCallBackMsg; }) Note(command.ErrorCallBackMsg, "error");
    return command;
  }

  // The steps that follow a result other than "ok", with "notice" at the end if the server's message is shown.
  template <class T>
  Steps AfterResult(const std::string& result) {
    Refuse(Watched<T>(), result);
    Steps steps = TakeSteps();
    for (const std::string& message : TakeNotices()) steps.push_back(message == kRefusal ? "notice" : message);
    return steps;
  }

  template <class T>
  Steps AfterReply(const char* members) {
    return AfterReply<T>(Json::Parse(members));
  }
  template <class T>
  Steps AfterReply(const Json& members) {
    Answer(Watched<T>(), members);
    return TakeSteps();
  }

  static Json MiningStart() {
    return Json::Parse(kVip).Set("data", RequestCipher::EncryptedString(R"({"mining_session_id": "m1"})"));
  }

  Ref<PlayerInfo> player = PlayerInfo::GetInstnace();
};

TEST_F(ReplyHandlingTest, EachResultWordGoesWhereItsCommandSendsIt) {
  const Steps passes{"done"}, refused{"notice"}, reported{"error", "notice"};
  EXPECT_EQ(AfterResult<BuyCoupon>("soldout"), passes);
  EXPECT_EQ(AfterResult<BuyCoupon>("sold_out"), reported);
  EXPECT_EQ(AfterResult<BuyCoupon>("monthly_sold_out"), reported);
  EXPECT_EQ(AfterResult<EntryCoupon>("sold_out"), passes);
  EXPECT_EQ(AfterResult<EntryCoupon>("soldout"), refused);
  EXPECT_EQ(AfterResult<GetIllustratedBookCoupon>("sold_out"), passes);
  EXPECT_EQ(AfterResult<MissionStart>("status_error"), passes);
  EXPECT_EQ(AfterResult<MissionComplete>("status_error"), passes);
  EXPECT_EQ(AfterResult<MissionStart>(std::string(MissionStart::DATE_ERROR)), refused);
  EXPECT_EQ(AfterResult<MissionComplete>(std::string(MissionComplete::DATE_ERROR)), refused);
  EXPECT_EQ(AfterResult<WithDrawMember>("password_error"), passes);
  EXPECT_EQ(AfterResult<WithDrawMember>("error"), refused);
  EXPECT_EQ(AfterResult<WithDrawSMSCertification>("cert_error"), passes);
  EXPECT_EQ(AfterResult<SaveGameResult>("error"), (Steps{"done", "notice"}));
  EXPECT_EQ(AfterResult<SaveGameResult>("fail"), refused);
  EXPECT_EQ(AfterResult<GetRandomMonster>("monster_empty"), reported);
  EXPECT_EQ(AfterResult<GetRandomMonster>("fail"), refused);
  EXPECT_EQ(AfterResult<StartMonsterHunt>("fail"), reported);
  EXPECT_EQ(AfterResult<StartDailyMonster>("fail"), reported);
  EXPECT_EQ(AfterResult<CreatePaymentBarcode>("fail"), Steps{"error"});

  const Steps recharged{"error", "ask energy", "notice"};
  EXPECT_EQ(AfterResult<RandomTokenMiningStart>("battery_not_charging"), recharged);
  EXPECT_EQ(AfterResult<FixedTokenMiningStart>("battery_not_charging"), recharged);
  EXPECT_EQ(AfterResult<FixedTokenMiningStart>("fail"), reported);
  EXPECT_EQ(AfterResult<SummonPibbo>("battery_not_charging"), (Steps{"ask energy", "notice"}));
  EXPECT_EQ(AfterResult<SummonPibbo>("fail"), refused);
}

TEST_F(ReplyHandlingTest, EachActivityMovesItsOwnVipCounterAfterTheHandler) {
  const Steps hunted{"done", "vip 0=10 later"}, bought{"done", "vip 2=12 now"};
  EXPECT_EQ(AfterReply<GetRandomMonster>(kVip), hunted);
  EXPECT_EQ(AfterReply<StartMonsterHunt>(kVip), hunted);
  EXPECT_EQ(AfterReply<StartDailyMonster>(kVip), hunted);
  EXPECT_EQ(AfterReply<StartBossEventGame>(kVip), hunted);
  EXPECT_THAT(AfterReply<FixedTokenMiningStart>(kVip), ElementsAre("done", "vip 1=11 later"));
  EXPECT_THAT(AfterReply<LikeVideo>(kVip), ElementsAre("done", "vip 4=14 now"));
  EXPECT_THAT(TakeNotices(), IsEmpty());
  EXPECT_EQ(AfterReply<PurchasePaymentProductGoogle>(kVip), bought);
  EXPECT_EQ(AfterReply<PurchasePaymentProductApple>(kVip), bought);
  EXPECT_THAT(TakeNotices(), ElementsAre("구매 완료"));
}

TEST_F(ReplyHandlingTest, TheTokenGameIsFreeDuringItsTutorialAndEndsTheWalletTutorialOnce) {
  SignIn();
  auto& tutorials = player->PlayerData.myPage.tutorial_status;
  tutorials.wallet = tutorials.ar_token = 0;
  auto& start = GetApi<RandomTokenMiningStart>();
  Answer(start, MiningStart());
  EXPECT_THAT(TakeSteps(), ElementsAre("mine m1", "vip 1=11 later"));
  EXPECT_EQ(Scene(), "PibboFindTokenScene");
  EXPECT_THAT(server.LastRequest("AI114").body, testing::EndsWith("tutorial_type=6&status=COMPLETE"));

  // Whatever status byte marks the tutorial done, the start was sent as a paid one, and it is paid for.
  for (const uint8_t done : {1, 2}) {
    tutorials.ar_token = done;
    Answer(start, MiningStart());
    EXPECT_THAT(TakeSteps(), ElementsAre("mine m1", "spend on tokens", "vip 1=11 later"));
  }
  EXPECT_EQ(server.Count("AI114"), 1);

  // A result reported from this scene leads home, without a notice.
  Scene();
  EXPECT_EQ(AfterResult<SaveGameResult>("error"), Steps{"done"});
  EXPECT_EQ(Scene(), "MainScene");
}

TEST_F(ReplyHandlingTest, ASessionThatDoesNotDecipherStartsNoGame) {
  const std::string before = Scene();
  EXPECT_THAT(AfterReply<RandomTokenMiningStart>(R"({"data": "AAAA"})"), IsEmpty());
  // The server took the batteries all the same, so the player is sent to look at them.
  EXPECT_THAT(TakeNotices(), ElementsAre(ApiDataBase::START_UNSURE));
  EXPECT_EQ(Scene(), before);
}

TEST_F(ReplyHandlingTest, BasketballIsFreeDuringItsTutorial) {
  constexpr char kStart[] = R"({"game_session_id": "g1", "limit_time": 60, "vip_info": {"basketball_play": 3}})";
  EXPECT_THAT(AfterReply<SummonPibbo>(kStart), ElementsAre("play 60", "vip 3=3 later"));
  EXPECT_EQ(GlobalConfig::GetInstance()->_s_gameSessionID(), "g1");
  EXPECT_EQ(Scene(), SceneController::SceneName(SCENE_GENRE::PibboForQuillvane_PLAYAR));

  // Whatever status byte marks the tutorial done, the start was sent as a paid one, and it is paid for.
  for (const uint8_t done : {1, 2}) {
    player->PlayerData.myPage.tutorial_status.ar_basketball = done;
    EXPECT_THAT(AfterReply<SummonPibbo>(kStart), ElementsAre("play 60", "spend on basketball", "vip 3=3 later"));
  }
}

TEST_F(ReplyHandlingTest, AFixedPinSendsNothingOfAnEarlierProduct) {
  server.Reply("command", R"({"result": "ok"})", Sandbox::kAlways);
  auto& start = GetApi<FixedTokenMiningStart>();
  start.RequestData().tk_prd_idx = start.RequestData().st_prd_idx = 9;
  start.RequestForPin(1, 2, 3);
  app->WaitForIdle();
  EXPECT_THAT(server.LastRequest().body, testing::EndsWith("spot_idx=1&tk_prd_idx=0&st_no=2&evt_idx=3&st_prd_idx=0"));
}

TEST_F(ReplyHandlingTest, OnlyAPaidRespawnIsNotSentAgain) {
  server.Fault("AI810", "status", Sandbox::kAlways);
  auto& renew = GetApi<RenewalMonsterPosition>();
  Send(renew);
  EXPECT_EQ(server.Count("AI810"), 4);
  TakeNotices();
  // The paid one is an order: the player is told to look at what it spent.
  renew.RequestData().type = 1;
  Send(renew);
  EXPECT_EQ(server.Count("AI810"), 5);
  EXPECT_THAT(TakeNotices(), ElementsAre(RenewalMonsterPosition::RESPAWN_UNSURE));
}

TEST_F(ReplyHandlingTest, MinedTokensAreCountedBeforeTheHandlerRuns) {
  player->PlayerData.myPage.symbol_list = {{"QRB", "1"}};
  auto& result = GetApi<FixedTokenMiningResult>();
  std::string seen;
  result.CompleteMsg = {this, [&] { seen = player->GetTokenCount("QRB"); }};
  Answer(result, R"({"symbol": "QRB", "mb_token_count": "2.5"})");
  EXPECT_EQ(seen, "2.5");
  EXPECT_THAT(server.LastRequest().keys, ElementsAre("api_code", "return_type", "data"));

  // A token the player does not hold is counted nowhere, and the game still hears its result.
  seen.clear();
  result.CompleteMsg = {this, [&] { seen = "heard"; }};
  Answer(result, R"({"symbol": "ETH", "mb_token_count": "7"})");
  EXPECT_EQ(seen, "heard");
  EXPECT_EQ(player->GetTokenCount("QRB"), "2.5");
  EXPECT_THAT(player->PlayerData.myPage.symbol_list, testing::SizeIs(1));
}

TEST_F(ReplyHandlingTest, ThePointBalanceComesOnlyFromAGoodNumber) {
  Answer(GetApi<MissionComplete>(), R"({"my_leaflet_point": 700})");
  EXPECT_THAT(TakeNotices(), ElementsAre("미션완료!\n 보상을 획득하였습니다."));
  // A mission that is not ready to be completed is the mission screen's to explain: no balance, no notice.
  Answer(GetApi<MissionComplete>(), R"({"result": "status_error", "my_leaflet_point": 5})");
  EXPECT_EQ(player->_i_haveLeafletPoint(), 700u);
  EXPECT_THAT(TakeNotices(), IsEmpty());
  auto& balance = GetApi<GetMyLeafletPoint>();
  for (const char* text : {"", "-1", "12x", "18446744073709551616"}) {
    Answer(balance, Json::Object({{"leaflet_point", text}}));
  }
  EXPECT_EQ(player->_i_haveLeafletPoint(), 700u);
  Answer(balance, R"({"leaflet_point": "0"})");
  EXPECT_EQ(player->_i_haveLeafletPoint(), 0u);
}

// The server judges an empty promotion code itself, so the key goes with nothing after it.
TEST_F(ReplyHandlingTest, AnEmptyPromotionCodeIsStillSent) {
  auto& charge = GetApi<ChargeLpointByCpCode>();
  charge.RequestData().code = "";
  Answer(charge);
  const SeenRequest sent = server.LastRequest();
  EXPECT_THAT(sent.keys, ElementsAre("api_code", "return_type", "code"));
  EXPECT_EQ(sent.Value("code"), "");
}

// Only the point history pages by a JSON boolean; a missing key means no next page.
TEST_F(ReplyHandlingTest, ThePointHistoryHasANextPageOnlyByJsonTrue) {
  const std::pair<const char*, bool> cases[] = {
      {R"({"page_info": {"next_page": true, "end_cursor": "5"}})", true},
      {R"({"page_info": {"next_page": false, "end_cursor": "5"}})", false},
      {R"({"page_info": {"end_cursor": "5"}})", false},
  };
  auto& history = GetApi<GetLpointHistoryList>();
  for (const auto& [members, next] : cases) {
    std::optional<bool> seen;
    history.CompleteMsg = {this,
                           [&seen](const GetLpointHistoryListResponse& reply) { seen = reply.page_info.next_page; }};
    Answer(history, members);
    EXPECT_EQ(seen, std::optional<bool>(next)) << members;
  }
}

// A video's flags and the next-page word of a video page or a token's history are on only for the exact word "true".
TEST_F(ReplyHandlingTest, VideoFlagsAreOnOnlyForTheExactWordTrue) {
  const std::pair<std::string, bool> cases[] = {{"true", true}, {"True", false},  {"TRUE", false}, {"1", false},
                                                {"Y", false},   {"false", false}, {"", false}};
  auto& videos = GetApi<MyVideos>();
  auto& history = GetApi<GetWalletHistoryList>();
  for (const auto& [word, on] : cases) {
    std::optional<MyVideosResponse> seen;
    videos.CompleteMsg = {this, [&seen](const MyVideosResponse& reply) { seen = reply; }};
    const std::string flag = "\"" + word + "\"";
    const std::string members = R"({"videos": [{"is_like": )" + flag + R"(, "secret_flag": )" + flag +
                                R"(, "comment_flag": )" + flag + R"(, "user": {"is_following": )" + flag +
                                R"(}}], "page_info": {"next_page": )" + flag + "}}";
    Answer(videos, std::string_view(members));
    ASSERT_TRUE(seen && seen->videos.size() == 1) << word;
    const VideoDetailData& video = seen->videos[0];
    EXPECT_EQ(video.IsLike(), on) << word;
    EXPECT_EQ(video.SecretFlag(), on) << word;
    EXPECT_EQ(video.CommentFlag(), on) << word;
    EXPECT_EQ(video.user.IsFollowing(), on) << word;
    EXPECT_EQ(seen->page_info.NextPage(), on) << word;

    std::optional<bool> next;
    history.CompleteMsg = {this,
                           [&next](const GetWalletHistoryListResponse& reply) { next = reply.page_info.NextPage(); }};
    Answer(history, std::string_view(R"({"page_info": {"next_page": )" + flag + "}}"));
    EXPECT_EQ(next, std::optional<bool>(on)) << word;
  }
}

// An empty page may still say where the next one starts, and a video may come without its sound.
TEST_F(ReplyHandlingTest, ACursorPageWithoutVideosGivesItsCursorAndAVideoMayLackItsSound) {
  auto& liked = GetApi<MyLikedVideos>();
  std::optional<MyLikedVideosResponse> page;
  liked.CompleteMsg = {this, [&page](const MyLikedVideosResponse& reply) { page = reply; }};
  Answer(liked, R"({"videos": [], "page_info": {"next_page": "true",
                   "end_cursor": {"idx": 41, "regdate": "2026-12-30 08:15:00"}}})");
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->videos.empty());
  EXPECT_TRUE(page->page_info.NextPage());
  EXPECT_EQ(page->page_info.end_cursor.idx, 41u);
  EXPECT_EQ(page->page_info.end_cursor.regdate, "2026-12-30 08:15:00");

  auto& best = GetApi<GetVideosList>();
  std::optional<GetVideosListResponse> list;
  best.CompleteMsg = {this, [&list](const GetVideosListResponse& reply) { list = reply; }};
  Answer(best, R"({"is_page": 1, "total_count": 1, "total_page": 1,
                  "videos": [{"idx": 7, "thumb_url": "videos/walk.jpg", "user": {"mb_nick": "산책왕"}}]})");
  ASSERT_TRUE(list && list->videos.size() == 1);
  const VideoListData::SoundData& sound = list->videos[0].sound;
  EXPECT_EQ(sound.singer_name + sound.title + sound.album_image_url, "");
  EXPECT_EQ(list->videos[0].user.mb_nick, "산책왕");
}

TEST_F(ReplyHandlingTest, MissionNewsReachesTheMainScreen) {
  EXPECT_THAT(AfterReply<GetAllMissionStatus>(R"({"status": 1})"), ElementsAre("badge on", "done"));
  EXPECT_THAT(AfterReply<GetAllMissionStatus>(R"({"status": 2})"), ElementsAre("badge off", "done"));
  EXPECT_THAT(AfterReply<MyFollowers>("{}"), ElementsAre("done", "ask missions"));
}

TEST_F(ReplyHandlingTest, WalletOrdersUpdateTheBalancesAndTheirScreens) {
  EXPECT_THAT(AfterReply<WalletWithDraw>("{}"), ElementsAre("close withdraw", "reset token popup", "ask wallets"));
  EXPECT_THAT(TakeNotices(), ElementsAre("출금 완료"));

  EXPECT_THAT(AfterReply<VerifyOtpNumber>("{}"), ElementsAre("done", "close otp", "ask missions"));
  EXPECT_THAT(TakeNotices(), ElementsAre("OTP 등록 완료"));
  EXPECT_TRUE(player->_b_hasOTPKey());
  // Nobody waiting changes nothing of what the command does itself.
  player->SetHasOTPKey(false);
  Answer(GetApi<VerifyOtpNumber>());
  EXPECT_THAT(TakeSteps(), ElementsAre("close otp", "ask missions"));
  EXPECT_THAT(TakeNotices(), ElementsAre("OTP 등록 완료"));
  EXPECT_TRUE(player->_b_hasOTPKey());

  player->PlayerData.myPage.symbol_list = {{"QRB", "9"}, {"TMQ", "9"}};
  EXPECT_THAT(
      AfterReply<ExchangeTokenToLP>(R"({"user_lp": 500, "user_tokens": [{"symbol": "TMQ", "remainder_cnt": "4"}]})"),
      ElementsAre("done", "reset token popup", "home", "ask wallets"));
  EXPECT_THAT(TakeNotices(), ElementsAre("교환 완료"));
  EXPECT_EQ(player->GetTokenCount("QRB") + player->GetTokenCount("TMQ"), "94");
  EXPECT_EQ(player->_i_haveLeafletPoint(), 500u);
  // An exchange that names no token left still moves the points and the screens.
  EXPECT_THAT(AfterReply<ExchangeTokenToLP>(R"({"user_lp": 120, "user_tokens": []})"),
              ElementsAre("done", "reset token popup", "home", "ask wallets"));
  EXPECT_THAT(TakeNotices(), ElementsAre("교환 완료"));
  EXPECT_EQ(player->GetTokenCount("QRB") + player->GetTokenCount("TMQ"), "94");
  EXPECT_EQ(player->_i_haveLeafletPoint(), 120u);
}

// One object serves every caller of a command: the handler stored last hears the first reply, and the second reply
// finds nobody waiting.
TEST_F(ReplyHandlingTest, TwoCallersOfOneCommandShareItsHandlers) {
  auto& details = GetApi<GetTransactionDetail>();
  std::vector<std::string> heard;
  const auto listener = [&heard](std::string name) {
    return [&heard, name](const GetTransactionDetailResponse& reply) { heard.push_back(name + reply.data.tx_hash); };
  };
  server.Reply("AI604", R"({"result": "ok", "data": {"tx_hash": "0x1"}})");
  server.Reply("AI604", R"({"result": "ok", "data": {"tx_hash": "0x2"}})");
  details.CompleteMsg = {this, listener("first ")};
  details.Request();
  details.CompleteMsg = {this, listener("second ")};
  details.Request();
  app->WaitForIdle();
  EXPECT_THAT(heard, ElementsAre("second 0x1"));
  EXPECT_FALSE(details.CompleteMsg);
}

// The wallet's refusals that their screens hear: the notice and then the error handlers, once, with the completion
// handler left waiting.
TEST_F(ReplyHandlingTest, WalletRefusalsReachTheErrorHandlersOnceAfterTheNotice) {
  const Steps reported{"error", "notice"};
  EXPECT_EQ(AfterResult<GetWalletHistoryList>("fail"), reported);
  EXPECT_EQ(AfterResult<RegistStaking>("fail"), reported);
  EXPECT_EQ(AfterResult<RevocationMemberStaking>("fail"), reported);
  EXPECT_TRUE(GetApi<RevocationMemberStaking>().CompleteMsg);

  Refuse(GetApi<RegistStaking>(), "fail");
  EXPECT_THAT(TakeSteps(), IsEmpty());
  EXPECT_THAT(TakeNotices(), ElementsAre(kRefusal));
}

// A refused like or receipt: the notice, then the error handlers once; the completion handler stays and no VIP
// counter moves.
TEST_F(ReplyHandlingTest, RefusedLikesAndReceiptsReachTheErrorHandlersOnceAfterTheNotice) {
  const Steps reported{"error", "notice"};
  EXPECT_EQ(AfterResult<LikeVideo>("fail"), reported);
  EXPECT_EQ(AfterResult<PurchasePaymentProductGoogle>("fail"), reported);
  EXPECT_EQ(AfterResult<PurchasePaymentProductApple>("fail"), reported);
  EXPECT_TRUE(GetApi<LikeVideo>().CompleteMsg);
  EXPECT_TRUE(GetApi<PurchasePaymentProductGoogle>().CompleteMsg);
  EXPECT_FALSE(GetApi<LikeVideo>().ErroreMsg);

  Refuse(GetApi<LikeVideo>(), "fail");
  EXPECT_THAT(TakeSteps(), IsEmpty());
  EXPECT_THAT(TakeNotices(), ElementsAre(kRefusal));
}

// The VIP count of a like does not wait for a handler, and a receipt's message, even an empty one, is on the screen
// before the purchase is granted.
TEST_F(ReplyHandlingTest, LikesCountWithoutAHandlerAndReceiptsShowTheirMessageFirst) {
  Answer(GetApi<LikeVideo>(), kVip);
  EXPECT_THAT(TakeSteps(), ElementsAre("vip 4=14 now"));

  auto& receipt = GetApi<PurchasePaymentProductGoogle>();
  std::vector<std::string> shownBefore;
  receipt.CompleteMsg = {this, [&] { shownBefore = TakeNotices(); }};
  Answer(receipt, R"({"result_text": "", "vip_info": {"battery_buy": 3}})");
  EXPECT_THAT(shownBefore, ElementsAre(""));
  EXPECT_THAT(TakeSteps(), ElementsAre("vip 2=3 now"));
}

// The word "true" in any letter case opens the withdraw panel; any other word shows the service's own message.
TEST_F(ReplyHandlingTest, WithdrawalOpensOnlyWhileTheServiceSaysTrue) {
  for (const char* word : {"true", "TRUE", "True"}) {
    EXPECT_THAT(AfterReply<WalletWithDrawService>(Json::Object({{"service_status", word}})),
                ElementsAre("open withdraw"))
        << word;
  }
  for (const char* word : {"yes", "1", ""}) {
    const std::string message = std::string("점검 중 (") + word + ")";
    EXPECT_THAT(
        AfterReply<WalletWithDrawService>(Json::Object({{"service_status", word}, {"service_message", message}})),
        IsEmpty())
        << word;
    app->WaitFor(message);
  }
}

}  // namespace
}  // namespace Trovi::API
