/*
 * Sends commands to a sandbox server and compares what reached it with what the handlers, the
 * popups and the log made of the answer. A test queues replies or faults under an api code, which
 * are used up in order, then sends and reads the server's record of requests. Many tests use
 * policy, which succeeds when nothing is queued for it. A command from GetApi is one shared object
 * with one set of handlers, while a Call gives each screen its own record and handlers, so that
 * replies to the same command stay apart.
 */
#include "api/boss.h"
#include "api/coupon.h"
#include "api/video_list.h"
#include "api/video_upload.h"
#include "api/wallet.h"
#include "core/config/global_config.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/time.h"
#include "engine/ui/recycling_list.h"
#include "net/command/call.h"
#include "net/command/ping_check.h"
#include "net/command/ui_progress_bar_popup.h"
#include "net/command/web_net.h"
#include "net/links.h"
#include "net/session.h"
#include "net/tests/net_test.h"

namespace Trovi {
namespace {

using namespace API;

constexpr char kBusy[] = "UIProgressBarPopUp";
constexpr char kOk[] = R"({"result": "ok"})";

class CommandTest : public NetTest {
 protected:
  void SetUp() override {
    // A handler is used up by the reply it hears, so this one counts a single success; a test that
    // wants to hear a later reply sets CompleteMsg again.
    policy.CompleteMsg = {this, [this] { ++completed; }};
  }

  GetPolicyURL& policy = GetApi<GetPolicyURL>();
  int completed = 0;
};

TEST_F(CommandTest, PostsItsFormInOrderWithEachValueEscapedOnce) {
  auto& news = GetApi<GetNotificationList>();
  // Sent raw, the & would begin a second api_code field, the + would be read as a space and %41
  // would arrive as A. Escaped once, the percent sign turns %41 into %2541, which the server reads
  // back as %41.
  news.RequestData().end_cursor = "a&api_code=AI304 +%41한";
  news.RequestData().limit = 20;
  server.Reply("AI209", kOk);
  Send(news);
  const SeenRequest seen = server.LastRequest();
  EXPECT_EQ(seen.body,
            "api_code=AI209&return_type=json&end_cursor=a%26api_code%3DAI304%20%2B%2541%ED%95%9C&page=0&limit=20");
  EXPECT_EQ(seen.Header("Content-Type"), "application/x-www-form-urlencoded; charset=utf-8");
  EXPECT_EQ(seen.Header("Cookie"), "");
  for (const char* header : {"Platform", "DeviceID", "ClientVerInfo"}) EXPECT_NE(seen.Header(header), "") << header;

  auto& verify = GetApi<VerifyOtpNumber>();
  // An Escaped value already has its wire form, so its %2B must go out untouched; a second pass
  // would make it %252B.
  verify.RequestData().data = Escaped::Of("a+b/c==");
  Send(verify);
  EXPECT_THAT(server.LastRequest().body, testing::EndsWith("&data=a%2Bb%2Fc%3D%3D"));
}

TEST_F(CommandTest, AnUploadCarriesOnlyTheCookieAndUnescapedText) {
  Session::SetId("s1");
  auto& finish = GetApi<FinishedBossEventGame>();
  // Here the same kind of text goes as a part of an upload, not in an escaped form body, so the
  // server must find + and = just as they were set.
  finish.RequestData().result = "a+b/c==";
  finish.RequestData().picture.data = {0, 1, 2};
  finish.RequestData().picture.fileName = "shot.png";
  Send(finish);
  const SeenRequest seen = server.LastRequest();
  EXPECT_EQ(seen.Value("result"), "a+b/c==");
  EXPECT_THAT(seen.keys, ElementsAre("api_code", "return_type", "result", "picture"));
  // The picture is the last part. Its first byte is 0, so a size of 3 shows that the data is
  // counted by length and not cut off at a zero.
  EXPECT_EQ(seen.entry["parts"].Items().back()["size"].AsInt(), 3);
  EXPECT_EQ(seen.Header("Cookie"), "PHPSESSID=s1");
  EXPECT_EQ(seen.Header("DeviceID"), "");
}

TEST_F(CommandTest, RequestsGoOneAtATimeInOrderAsTheyStoodWhenAskedFor) {
  // The delay keeps AI001 unanswered while both push requests are asked for, so that they have to
  // wait in the queue behind it.
  server.Delay("AI001", 200);
  server.Reply("AI903", kOk, 2);
  policy.CompleteMsg = {this, [this] {
                          EXPECT_THAT(server.Codes(), ElementsAre("AI001"));
                          // Set after both push requests were asked for, yet they carry this id:
                          // the cookie is taken when a request is sent, while the form is taken
                          // when it is asked for.
                          Session::SetId("fresh");
                        }};
  policy.Request();
  auto& push = GetApi<SetPushStatus>();
  // One record serves both requests. The statuses arrive as 1 and then 0, joined to "10" below,
  // which needs each Request to keep the form as it stood; read at sending time, it would give
  // "00".
  for (const int status : {1, 0}) {
    push.RequestData().status = status;
    push.Request();
  }
  app->WaitForIdle();
  const auto seen = server.Requests("AI903");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Value("status") + seen[1].Value("status"), "10");
  EXPECT_EQ(seen[0].Header("Cookie"), "PHPSESSID=fresh");
}

TEST_F(CommandTest, HandlersRunOnceMayWaitAnewAndDieWithTheirOwner) {
  auto screen = std::make_unique<Tracked>();
  // Added with screen as its owner, which is destroyed before the reply; the handler has to be
  // dropped with it and not called.
  policy.CompleteMsg.Add({screen.get(), [] { FAIL() << "its owner is gone"; }});
  policy.CompleteMsg.Add({this, [this] {
                            // The command is already out of flight when its handlers run, so a
                            // handler may set a new one and ask again at once.
                            EXPECT_FALSE(policy.IsInFlight());
                            policy.CompleteMsg = {this, [this] { completed += 10; }};
                            policy.Request();
                          }});
  screen.reset();
  Send(policy);
  Send(policy);
  // Three requests are answered: SetUp's handler adds 1, the one set during the first reply adds
  // 10, and the remaining reply finds no handler waiting.
  EXPECT_EQ(completed, 11);
  EXPECT_FALSE(policy.CompleteMsg);
}

TEST_F(CommandTest, AnErrorShowsItsTextAndLeavesTheHandlerWaiting) {
  // The result is compared exactly, so "OK" in capitals is a refusal, and so is an answer with no
  // result at all. Either way the text in result_text is shown.
  for (const char* refusal : {R"({"result": "OK", "result_text": "대문자는 오류", "marketing": []})",
                              R"({"result_text": "결과가 없는 답"})"}) {
    server.Reply("AI001", refusal);
    Send(policy);
    EXPECT_TRUE(app->Sees(Json::Parse(refusal)["result_text"].AsString())) << refusal;
    EXPECT_TRUE(policy.CompleteMsg);
    EXPECT_FALSE(policy.IsInFlight());
    app->Tap("확인");
  }
  // The handler from SetUp outlived both refusals, and this first success uses it.
  Send(policy);
  EXPECT_EQ(completed, 1);
}

TEST_F(CommandTest, AFixedAddressReplacesTheOneThatTheKindOfCommandChooses) {
  SignIn();  // the file server's address comes with the app's configuration
  policy.FixUrl = server.Url() + "/temp/data/qv_api.php";
  server.Reply("AI001", kOk, 2);
  Send(policy);
  EXPECT_EQ(server.LastRequest("AI001").path, "/temp/data/qv_api.php");
  // An empty FixUrl counts as none, so the second send goes back to the address of its kind. The
  // uploader below is of another kind and goes to upload.php.
  policy.FixUrl.clear();
  Send(policy);
  EXPECT_EQ(server.LastRequest("AI001").path, "/api/qv_api.php");

  server.Reply("AI744", kOk);
  Send(GetApi<VideoUploader>());
  EXPECT_EQ(server.LastRequest("AI744").path, "/api/upload.php");
}

// Two screens that wait for the same command at once, each through its own Call.
struct VideoPage : Tracked {
  explicit VideoPage(const std::string& kind) {
    videos.RequestData().data_type = kind;
    // The tests give each reply a different is_page, so the numbers collected in pages tell which
    // replies this page heard.
    videos.CompleteMsg = {this, [this](const GetVideosListResponse& reply) { pages.push_back(reply.is_page); }};
    // Hears the result code of a refusal. The callback passed to Request in Ask counts failures
    // separately, also those that bring no result code, such as a reply that cannot be read.
    videos.ErrorMsg = {this, [this](const std::string& result, const std::string&) { refusals.push_back(result); }};
  }
  void Ask(int32_t page) {
    videos.RequestData().page = page;
    videos.Request({this, [this] { ++failures; }});
  }

  Call<GetVideosList> videos;
  std::vector<uint32_t> pages;
  std::vector<std::string> refusals;
  int failures = 0;
};

TEST_F(CommandTest, EachCallSendsItsOwnRecordAndHearsOnlyItsOwnReply) {
  auto& shared = GetApi<GetVideosList>();
  shared.RequestData().data_type = "follow";
  // Replies to the two Calls must not reach this handler, nor use it up: it is still waiting at
  // the end, and the shared record still says "follow".
  shared.CompleteMsg = {this, [] { FAIL() << "the shared handler heard a caller's reply"; }};
  server.Reply("AI762", R"({"result": "ok", "is_page": 7, "videos": []})");
  server.Reply("AI762", R"({"result": "ok", "is_page": 3, "videos": []})");
  VideoPage latest("latest"), best("best");
  latest.Ask(7);
  best.Ask(3);
  // Requests go out one at a time, but one that waits in the queue already counts as in flight.
  EXPECT_TRUE(latest.videos.IsInFlight() && best.videos.IsInFlight());
  app->WaitForIdle();

  EXPECT_THAT(latest.pages, ElementsAre(7u));
  EXPECT_THAT(best.pages, ElementsAre(3u));
  EXPECT_FALSE(latest.videos.IsInFlight() || best.videos.IsInFlight());
  const auto seen = server.Requests("AI762");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Value("data_type") + seen[0].Value("page"), "latest7");
  EXPECT_EQ(seen[1].Value("data_type") + seen[1].Value("page"), "best3");
  EXPECT_EQ(shared.RequestData().data_type, "follow");
  EXPECT_TRUE(shared.CompleteMsg);
}

TEST_F(CommandTest, ACallAskedAgainCancelledOrGoneDropsItsEarlierReply) {
  // Replies are used in the order of asking: page 1 and page 2 for again, then one each for
  // cancelled and gone.
  server.Reply("AI762", R"({"result": "ok", "is_page": 1, "videos": []})");
  server.Reply("AI762", R"({"result": "ok", "is_page": 2, "videos": []})");
  server.Reply("AI762", R"({"result": "ok", "is_page": 1, "videos": []})", 2);
  VideoPage again("latest"), cancelled("best");
  auto gone = std::make_unique<VideoPage>("follow");
  again.Ask(1);
  // Asking again replaces the earlier wait, so the reply with page 1 is dropped and pages holds 2
  // alone.
  again.Ask(2);
  cancelled.Ask(1);
  cancelled.videos.Cancel();
  EXPECT_FALSE(cancelled.videos.IsInFlight());
  gone->Ask(1);
  // Destroying the page destroys its Call while the request is still out. The reply then has no
  // one to go to and must not touch the dead page.
  gone.reset();
  app->WaitForIdle();

  EXPECT_THAT(again.pages, ElementsAre(2u));
  EXPECT_TRUE(cancelled.pages.empty());
  // All four requests still reach the server: asking again, cancelling and destroying give up the
  // reply, not the request.
  EXPECT_EQ(server.Count("AI762"), 4);
  EXPECT_FALSE(app->Sees(kUnreadableNotice));
}

TEST_F(CommandTest, ACallsRefusalShowsItsTextAndReachesOnlyThatCall) {
  server.Refuse("AI762", "no_videos", "영상이 없습니다");
  server.Reply("AI762", R"({"result": "ok", "is_page": 1, "videos": []})");
  VideoPage refused("latest"), answered("best");
  refused.Ask(1);
  answered.Ask(1);
  app->WaitForIdle();

  EXPECT_TRUE(app->Sees("영상이 없습니다"));
  EXPECT_THAT(refused.refusals, ElementsAre("no_videos"));
  // One refusal is told twice, to ErrorMsg with its code and to the failure callback of Request,
  // while CompleteMsg stays silent.
  EXPECT_EQ(refused.failures, 1);
  EXPECT_TRUE(refused.pages.empty());
  EXPECT_EQ(answered.pages.size(), 1u);
  EXPECT_TRUE(answered.refusals.empty());
  EXPECT_EQ(answered.failures, 0);
}

TEST_F(CommandTest, ACallsReplyOfTheWrongShapeIsANoticeNotACrash) {
  // The result is ok, so this gets past the refusal check and fails while its fields are read:
  // is_page is a word and videos an object where a list belongs.
  server.Reply("AI762", R"({"result": "ok", "is_page": "셋", "videos": {}})");
  VideoPage page("latest");
  page.Ask(1);
  app->WaitForIdle();
  EXPECT_TRUE(page.pages.empty());
  EXPECT_EQ(page.failures, 1);
  EXPECT_FALSE(page.videos.IsInFlight());
  EXPECT_TRUE(app->Sees(kUnreadableNotice));
}

TEST_F(CommandTest, RetriesThreeTimesAndThenOffersOnlyToQuit) {
  // Three faults use up the first attempt and two retries; the third retry is the fourth attempt,
  // and it succeeds.
  server.Fault("AI001", "status", 3);
  Send(policy);
  EXPECT_EQ(completed, 1);

  // Without clearing, the four attempts above would be counted with the four of the next send.
  server.ClearLog();
  server.Fault("AI001", "status", Sandbox::kAlways);
  Send(policy);
  // One first attempt and three retries make 4, after which the notice takes the busy popup's
  // place.
  EXPECT_EQ(server.Count("AI001"), 4);
  EXPECT_TRUE(app->Sees(kNetworkNotice));
  EXPECT_FALSE(app->Sees(kBusy));
  app->Wait(0.3);
  app->Shot("no-network");
  app->Tap("확인");
  EXPECT_TRUE(HasQuit());
}

TEST_F(CommandTest, APurchaseIsResentOnlyWhenNoConnectionWasMade) {
  // A hanging request ends only by its time-out, so the time-outs are cut to keep the test short.
  ShortenTimeOuts(0.3);
  auto& buy = GetApi<BuyCoupon>();
  // In each of these cases the server has received the request and may have carried it out, so
  // sending it again could buy twice.
  for (const char* kind : {"hang", "drop", "status"}) {
    server.ClearLog();
    server.Fault("AI304", kind);
    Send(buy);
    EXPECT_EQ(server.Count("AI304"), 1) << kind;
  }

  // With the server stopped no connection is made, so nothing can have been bought and the usual
  // three retries are allowed. The attempts are counted on this side, because the server sees none
  // of them.
  server.Stop();
  const int before = ExchangeCount();
  Send(buy);
  EXPECT_EQ(ExchangeCount() - before, 4);
}

TEST_F(CommandTest, AnOrderIsNeverSentAgainAndLeavesThePlayerToCheckItsOutcome) {
  ShortenTimeOuts(0.3);
  auto& order = GetApi<WalletWithDraw>();
  order.RequestData().data = Escaped::Of("sealed");
  // An unreadable html answer belongs here too: the order arrived, but its outcome is unknown. The
  // player is told to check, and confirming that notice does not quit the app as the network
  // notice does.
  for (const char* kind : {"hang", "drop", "status", "html"}) {
    server.ClearLog();
    server.Fault("AI602", kind);
    Send(order);
    EXPECT_EQ(server.Count("AI602"), 1) << kind;
    EXPECT_TRUE(app->Sees(kOrderUnsureNotice)) << kind;
    app->Tap("확인");
    EXPECT_FALSE(HasQuit()) << kind;
  }

  server.Stop();
  const int before = ExchangeCount();
  Send(order);
  // Unlike a purchase, an order is not tried again even when no connection was made.
  EXPECT_EQ(ExchangeCount() - before, 1);
}

// White space and line breaks around the answer and between its tokens change none of its values.
TEST_F(CommandTest, AnAnswerAmidWhiteSpaceIsReadAsItsValues) {
  GetPolicyURLResponse heard;
  policy.CompleteMsg = {this, [&](const GetPolicyURLResponse& reply) { heard = reply; }};
  server.Reply("AI001", "\r\n  { \"result\" :  \"ok\" ,\n \"privacy\" : \" a  b \" }\n\t ");
  Send(policy);
  EXPECT_EQ(heard.result, "ok");
  EXPECT_EQ(heard.privacy, " a  b ");
  EXPECT_FALSE(app->Sees(kUnreadableNotice));
}

// A request put to the transport itself, with no command around it and no callback yet.
std::unique_ptr<WebNetData> BareRequest(const std::string& code) {
  auto request = std::make_unique<WebNetData>();
  request->apiCode = code;
  request->Path = GlobalConfig::GetInstance()->GetDataModuleURL();
  request->PostData = Form{{"api_code", code}, {"return_type", "json"}};
  return request;
}

TEST_F(CommandTest, TheTransportHandsOnTheAnswerWrittenOutAgainWithoutItsWhiteSpace) {
  server.Reply("AI001", "\r\n { \"privacy\" : [1, 2.5, \"가 b\"] ,\n \"result\" : \"ok\" }\t\n");
  std::string heard;
  auto request = BareRequest("AI001");
  request->CompleteCallback = {this, [&](const std::string& answer) { heard = answer; }};
  TroviWebNet::Request(std::move(request));
  app->WaitForIdle();
  // Blanks between tokens go, the one inside "가 b" stays, and the keys keep the order in which the
  // server wrote them.
  EXPECT_EQ(heard, R"({"privacy":[1,2.5,"가 b"],"result":"ok"})");
}

TEST_F(CommandTest, AFailureThatNoOneWouldHearOfIsNotTriedAgain) {
  server.Fault("AI001", "status", Sandbox::kAlways);
  // The request has no callback, so one attempt is all it gets although the fault never ends.
  // AI003 coming next shows that the queue moves on.
  TroviWebNet::Request(BareRequest("AI001"));
  Send(GetApi<GetAppConfig>());
  EXPECT_THAT(server.Codes(), ElementsAre("AI001", "AI003"));
}

TEST_F(CommandTest, AnAnswerThatIsNotJsonIsReportedOnceWithoutItsCredentials) {
  // The answer breaks off inside a string, so it cannot be parsed and the credentials have to be
  // masked in the raw text, even the token whose closing quote is missing.
  server.Reply("command", R"({"result":"ok","data":{"sess_id": "SESSION","passwd_token":"TOKEN)", Sandbox::kAlways);
  Send(policy);
  // The report, AI900, gets the same broken answer, and that must not set off a report of its own.
  EXPECT_THAT(server.Codes(), ElementsAre("AI001", "AI900"));
  EXPECT_THAT(server.LastRequest().Value("log_content"),
              HasSubstr(R"(ApiCode = AI001, ResponseMsg = {"result":"ok","data":{"sess_id":***,"passwd_token":***,)"));
  EXPECT_FALSE(app->Logged("SESSION") || app->Logged("TOKEN"));
  EXPECT_TRUE(app->Sees(kUnreadableNotice));
  EXPECT_FALSE(app->Sees(kBusy));
}

TEST_F(CommandTest, AThrowingHandlerStallsNothing) {
  app->ExpectFault("broken handler");
  policy.CompleteMsg = [] { throw std::logic_error("broken handler"); };
  bool failed = false;
  // An exception from the handler counts as a failure of the request: this callback runs, the
  // unreadable notice shows, and the next command is still sent.
  policy.Request({this, [&] { failed = true; }});
  Send(GetApi<GetAppConfig>());
  EXPECT_THAT(server.Codes(), ElementsAre("AI001", "AI003"));
  EXPECT_TRUE(failed && app->Sees(kUnreadableNotice));
  EXPECT_FALSE(app->Sees(kBusy));
}

TEST_F(CommandTest, TheVideoMakerHoldsBackEveryNoticeButALostSession) {
  Provide<VideoMakerPresence>(std::make_shared<OpenVideoMaker>());
  server.Refuse("AI001", "login_changing", "다른 기기");
  Send(policy);
  // Four faults cover the first attempt and its three retries, so this send fails for good and
  // would otherwise bring up the network notice.
  server.Fault("AI001", "status", 4);
  Send(policy);
  server.Fault("AI001", "html");
  Send(policy);
  EXPECT_FALSE(app->Sees("UINoticePopUp") || app->Sees(kBusy));

  server.Refuse("AI001", "not_login", "다시 로그인");
  Send(policy);
  EXPECT_TRUE(app->Sees("다시 로그인"));
  EXPECT_EQ(completed, 0);
}

TEST_F(CommandTest, TheBusyPopupIgnoresTheBackKeyAndTurnsWhileTimeStandsStill) {
  ShowPopup<UIProgressBarPopUp>();
  // Game time stops here, so the wheel can only turn by a clock that does not follow the time
  // scale.
  Time::SetScale(0);
  app->Back();
  EXPECT_TRUE(app->Logged("Escape Test name = UIProgressBarPopUp"));
  EXPECT_TRUE(app->Sees(kBusy));
  const Ref<SceneObject> wheel = app->Find("ProgressBar_Img");
  ASSERT_TRUE(wheel);
  wheel->SetLocalRotation({});
  app->Step(3);
  // The wheel starts from no rotation and turns backwards: 330 degrees is -30, or 10 for each of
  // the three steps on average.
  EXPECT_NEAR(wheel->LocalRotation().EulerAngles().z, 330, 0.1);
  app->Shot("busy");
}

// One waiting look at a time: a list's own spinner and words, and any other spinner, give way to the busy popup.
TEST_F(CommandTest, WhileTheBusyPopupShowsNoOtherSpinnerIsDrawnBesideIt) {
  const Ref<SceneObject> screen = app->Show(R"(Canvas {
    Spinner { objectName: "Own_Spinner" }
    RecycleList { objectName: "Rows"; anchors.fill: parent; loadingText: "불러오는 중" }
  })");
  screen->Child<RecyclingList>("Rows")->ShowLooks({.loading = true});
  const Ref<SceneObject> own = screen->Find("Own_Spinner");
  const Ref<SceneObject> listLook = screen->Find("ListLoading");
  const auto drawn = [&] {
    // A property that is missing reads as yielding, so a spinner without it counts as not drawn,
    // and the first check below would fail.
    return std::pair{!own->Get("yielding").AsBool(true), listLook->Get("opacity").AsFloat() > 0};
  };
  EXPECT_EQ(drawn(), std::pair(true, true));

  ShowPopup<UIProgressBarPopUp>();
  app->Step(1);
  EXPECT_EQ(drawn(), std::pair(false, false));
  // The popup's own wheel is a spinner as well and must not give way to the popup it belongs to.
  EXPECT_FALSE(app->Find("ProgressBar_Img")->Get("yielding").AsBool(true));

  HidePopup<UIProgressBarPopUp>();
  app->Step(1);
  EXPECT_EQ(drawn(), std::pair(true, true));
  // Shown a second time, the popup must silence both looks again, so hiding it may not end their
  // watch for it.
  ShowPopup<UIProgressBarPopUp>();
  app->Step(1);
  EXPECT_EQ(drawn(), std::pair(false, false));
}

TEST_F(CommandTest, TheKeepAliveGetsItsFirstAddressEveryPeriodUntilStopped) {
  SignIn();
  const auto keepAlive = PingCheckManager::Instance();
  keepAlive->Init(server.Url() + "/ping", 30);
  // Ignored, since one is already running; otherwise the pings would go to the other address every
  // second.
  keepAlive->Init(server.Url() + "/elsewhere", 1);
  app->Skip(29);
  EXPECT_EQ(server.Count("/ping"), 0);
  // 29 + 35 = 64 seconds, which takes in the periods that end at 30 and 60: two pings.
  app->Skip(35);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("/ping"), 2);
  const SeenRequest ping = server.LastRequest("/ping");
  EXPECT_EQ(ping.method, "GET");
  EXPECT_EQ(ping.body, "");
  EXPECT_EQ(ping.Header("Cookie"), "PHPSESSID=" + Session::Id());
  for (const char* header : {"Platform", "DeviceID", "ClientVerInfo"}) EXPECT_NE(ping.Header(header), "") << header;
  EXPECT_FALSE(app->Sees("UINoticePopUp"));

  server.LogInElsewhere();
  // This brings the time to 94 and so the third ping, at 90. Its answer tells of the login
  // elsewhere, and unlike the earlier pings it leads to a notice.
  app->Skip(30);
  app->WaitFor("UINoticePopUp");

  keepAlive->DeInit();
  keepAlive->DeInit();  // with none running, nothing happens
  // Neither a period of 0 nor an empty address starts one: the empty address would GET the command address instead.
  const int seen = server.Count("any");
  keepAlive->Init(server.Url() + "/ping", 0);
  keepAlive->Init("", 10);
  app->Skip(100);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("/ping"), 3);
  EXPECT_EQ(server.Count("any"), seen);

  // Stopped, it starts again with the period it is given next.
  keepAlive->Init(server.Url() + "/ping", 10);
  // Counted from the new Init, 25 seconds hold the pings at 10 and 20, which raises the count from
  // 3 to 5.
  app->Skip(25);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("/ping"), 5);

  // Its period is game time, which stands still while the game is stopped.
  Time::SetScale(0);
  app->Skip(30);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("/ping"), 5);
  Time::SetScale(1);
  // The 5 seconds left over from the 25 were kept while time stood still; with these 5 the third
  // period of 10 is full.
  app->Skip(5);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("/ping"), 6);
}

}  // namespace
}  // namespace Trovi
