/*
 * Runs DataModule against the sandbox server and checks its cipher, its table of calls, the forms
 * and cookies it sends, its retries and failure reports, and the map data it keeps. The tests that
 * need an answer queue it first and then go through Load, which sends one call and waits for the
 * single outcome that its callback delivers. All of them use the one shared DataModule instance,
 * so a login or map data stays in it for the calls that follow within a test.
 */
#include "net/data_module/data_module.h"

#include <set>

#include "engine/base/reflect.h"
#include "engine/scene/time.h"
#include "net/session.h"
#include "net/tests/net_test.h"
#include "platform/ciphers.h"

namespace Trovi {
namespace {

using enum LOAD_DATA_API;

// The text a call ends with when both of its attempts brought an answer too short to be read.
constexpr char kNoConnection[] = "인터넷 연결 상태를 확인해 주십시오";

class DataModuleTest : public NetTest {
 protected:
  struct Outcome {
    bool success;
    Json answer;
    std::string text;
  };

  // A callback that comes twice fails the count, and one that never comes makes at(0) throw
  // instead of giving a made-up outcome.
  Outcome Load(LOAD_DATA_API call, Form form = {}, LoadDataOptions options = {}) {
    std::vector<Outcome> outcomes;
    const auto keep = [&](bool success, const Json& answer, const std::string& text) {
      outcomes.push_back({success, answer, text});
    };
    module.LoadData_new(call, std::move(form), {this, keep}, std::move(options));
    app->WaitUntil([&] { return !outcomes.empty(); }, 1000);
    // Waiting on after the first outcome gives a second callback the chance to show itself, and
    // lets the report that follows a failure reach the server before the test counts requests.
    app->WaitForIdle();
    EXPECT_EQ(outcomes.size(), 1u);
    return outcomes.at(0);
  }

  DataModule& module = *DataModule::GetInstance();
};

// The expected texts come from `openssl enc -aes-256-cbc -a` with the sandbox's pass phrase and vector.
TEST_F(DataModuleTest, TheCipherAgreesWithOpenSsl) {
  EXPECT_EQ(DataModule::EncryptedString(""), "eXlCvrKbppFUjduFOXTmVA==");
  // Sixteen bytes fill a cipher block exactly, so the padding takes a whole second block: 32
  // bytes, or 44 characters of Base64.
  EXPECT_EQ(DataModule::EncryptedString("0123456789abcdef"), "xV0V2JObfdjQ/9U9dlsEc1Ljf0shwPNkAZtF4aJvNbo=");
  EXPECT_EQ(DataModule::DecryptVideoURL("4iyeJPW/GjfRQNxe0ScfPw=="), "a???b");  // "a한b": one for each byte
  // Deciphering gives one ? for each byte outside ASCII, and here there is a single one, so
  // EncryptedString had already put one byte in place of the whole character. Such text does not
  // survive the round trip.
  EXPECT_EQ(DataModule::DecryptVideoURL(DataModule::EncryptedString("a한b")), "a?b");
  for (const char* damaged : {"AAAAAAAAAAAAAAAAAAAAAAAAAAA=", "not base64!", "AAAAAAAAAAAAAAAAAAAAAA=="}) {
    EXPECT_THROW(DataModule::DecryptVideoURL(damaged), CipherError) << damaged;
  }
}

// A key longer than 32 bytes serves by its first 32; a shorter one is refused.
TEST_F(DataModuleTest, TheCipherTakesTheFirst32BytesOfItsKey) {
  Bytes key(40, 0x11);
  const Bytes iv(16, 0x22);
  const std::string sealed = DataModule::EncryptString("hello", key, iv);
  key.resize(32);
  // The same text from 40 bytes and from 32 shows that the last eight played no part in
  // enciphering.
  EXPECT_EQ(DataModule::EncryptString("hello", key, iv), sealed);
  // Grows the key back to 40 bytes with a different tail, 32 to 39, to show that deciphering
  // passes over the tail as well.
  for (int byte = 32; byte < 40; ++byte) key.push_back(byte);
  EXPECT_EQ(DataModule::DecryptString(sealed, key, iv), "hello");
  key.resize(31);
  EXPECT_THROW(DataModule::EncryptString("hello", key, iv), CipherError);
}

TEST_F(DataModuleTest, EachCallNamesItsCodeTextsAndFailureText) {
  constexpr char kGeneral[] = "네트워크 상태가 원할하지 못합니다. 잠시 후 다시 시도해 주세요.";
  struct Case {
    LOAD_DATA_API call;
    const char* code;
    const char* loading;
    const char* description;
    bool showsError;
    std::string failure;
  };
  // The first three calls fail with the general text as it stands; the others add their
  // description to it in brackets. A view count alone among these does not show its error.
  for (const Case& c : {
           Case{MAIN_DATA, "AI201", "데이터 로딩 중", "메인데이터 로드", true, kGeneral},
           Case{PRINT_APP_LOG, "AI900", "로그 데이터 저장 중", "앱내 로그 저장", true, kGeneral},
           Case{SAVE_USER_LOCATION, "AI901", "", "회원 위치 로그 저장", true, kGeneral},
           Case{VIDEO_VIEW_COUNT_ADD, "AI736", "", "조회수 증가", false, kGeneral + std::string("(조회수 증가)")},
           Case{COMMENT_SEND, "AI724", "댓글 입력 중", "댓글 입력", true, kGeneral + std::string("(댓글 입력)")},
           Case{RECEIVE_AD_REWARDED_LP, "AI751", "AD 적립 처리 중", "AD 적립 처리", true,
                kGeneral + std::string("(AD 적립 처리)")},
       }) {
    const DATA_API_INFO info = module.GetAPICode(c.call);
    EXPECT_EQ(info.s_apiCode, c.code);
    EXPECT_EQ(info.s_loadingMsg, c.loading) << c.code;
    EXPECT_EQ(info.s_dataTypeDesc, c.description) << c.code;
    EXPECT_EQ(info.b_showErrMsg, c.showsError) << c.code;
    EXPECT_EQ(info.s_failLoadErrMsg, c.failure) << c.code;
  }
  EXPECT_EQ(module.GetAPICode(MAP_RELATED_DATA).s_loadingMsg, "지도 데이터를 불러오고 있습니다");

  // A value outside the list does not throw: it is reported in a text and still gives usable info,
  // with the code AI999, empty texts and the general failure text.
  const DATA_API_INFO unknown = module.GetAPICode(static_cast<LOAD_DATA_API>(999));
  app->WaitForText("DataModule>GetAPICode exception load data type not found param :999");
  EXPECT_EQ(unknown.s_apiCode, "AI999");
  EXPECT_EQ(unknown.s_loadingMsg + unknown.s_dataTypeDesc, "");
  EXPECT_TRUE(unknown.b_showErrMsg);
  EXPECT_EQ(unknown.s_failLoadErrMsg, kGeneral);
}

// A form sent again without a secret goes without the first call's `data`.
TEST_F(DataModuleTest, SendsItsOwnCodeAndTheSecretAndTakesOkInAnyCase) {
  // Here "OK" in capitals is a success, whereas the commands sent through GetApi take it for a
  // refusal.
  server.Reply("AI724", R"({"result": "OK", "result_text": "됐어요", "idx": 7})");
  // The form brings an api_code of its own, which is overwritten where it stands: the reply queued
  // for AI724 comes back, and the keys show the field once, in its old place.
  const Form form{{"content", "1+1=2 & 100%"}, {"api_code", "AI304"}};
  const Outcome outcome = Load(COMMENT_SEND, form, {.secret = Json::Object({{"n", 5}})});
  EXPECT_TRUE(outcome.success);
  EXPECT_EQ(outcome.answer["idx"].AsInt(), 7);
  EXPECT_EQ(outcome.text, "됐어요");
  const SeenRequest seen = server.LastRequest();
  EXPECT_THAT(seen.keys, ElementsAre("content", "api_code", "data"));
  EXPECT_EQ(seen.Value("content"), "1+1=2 & 100%");
  EXPECT_EQ(seen.entry["deciphered"]["data"]["n"].AsInt(), 5);

  server.Reply("AI724", R"({"result": "ok"})");
  // The same form object again: the first call must have added its data field to a copy.
  Load(COMMENT_SEND, form);
  EXPECT_THAT(server.LastRequest().keys, ElementsAre("content", "api_code"));
}

TEST_F(DataModuleTest, ItsOwnLoginOutranksTheCacheOnlyUntilTheSessionChanges) {
  Session::SetId("cached");
  server.Reply("AI103", R"({"result": "ok", "data": {"sess_id": "own"}})");
  // The answer's sess_id is kept by the module and from now on goes before the "cached" id.
  Load(LOGIN);
  Load(OPEN_VIEW_PAGE_LINK);
  EXPECT_EQ(server.LastRequest().Header("Cookie"), "PHPSESSID=own");
  // Setting the session drops the module's own id, even when the new one is empty, so no cookie is
  // sent at all.
  Session::SetId("");
  Load(OPEN_VIEW_PAGE_LINK);
  EXPECT_EQ(server.LastRequest().Header("Cookie"), "");

  // A login that says ok but brings no sess_id is a failure, as there would be no session to go on
  // with.
  server.Reply("AI103", R"({"result": "ok", "data": {}})");
  EXPECT_FALSE(Load(LOGIN).success);
}

TEST_F(DataModuleTest, AFailureIsShownAndReportedWithoutSecrets) {
  // An answer without a result is a failure. It is reported with its text, in which the token has
  // to be masked.
  server.Reply("AI724", R"({"passwd_token": "HIDDEN"})");
  EXPECT_FALSE(Load(COMMENT_SEND).success);
  EXPECT_TRUE(app->SeesText("잠시 후 다시 시도해 주세요.(댓글 입력)"));
  EXPECT_THAT(server.LastRequest("AI900").Value("log_content"), HasSubstr("ApiCode =AI724 ResponseMsg={"));

  const std::string refusal = DataModule::EncryptedString(R"({"result": "no", "result_text": "No", "x": "HIDDEN"})");
  // The answer is enciphered, written in Base64 and then escaped for the wire; decryptAnswer
  // undoes all of it before the result is read.
  server.Reply("AI729", Escaped::Of(refusal).Wire());
  EXPECT_EQ(Load(REQUEST_OTP_SECRETKEY, {}, {.decryptAnswer = true}).text, "No");

  // One report for each of the two failures. The second must not give away the deciphered x
  // either.
  EXPECT_EQ(server.Count("AI900"), 2);
  for (const SeenRequest& report : server.Requests("AI900")) EXPECT_THAT(report.body, Not(HasSubstr("HIDDEN")));
  EXPECT_FALSE(app->Logged("HIDDEN"));
}

// A server that ends its body with a line break still gives a readable enciphered answer.
TEST_F(DataModuleTest, AnEncipheredAnswerMayEndInALineBreak) {
  const std::string answer = DataModule::EncryptedString(R"({"result": "ok", "result_text": "", "secret": "S"})");
  server.Reply("AI729", Escaped::Of(answer).Wire() + "\r\n");
  const Outcome outcome = Load(REQUEST_OTP_SECRETKEY, {}, {.decryptAnswer = true});
  EXPECT_TRUE(outcome.success);
  EXPECT_EQ(outcome.answer["secret"].AsString(), "S");
}

TEST_F(DataModuleTest, AViewCountFailsQuietlyUnlessTheAccountWasTakenOver) {
  server.Refuse("AI736", "not_login", "조용히");
  Load(VIDEO_VIEW_COUNT_ADD);
  EXPECT_FALSE(app->SeesText("조용히"));
  // Nothing is shown to the player, but the failure is still reported.
  EXPECT_EQ(server.Count("AI900"), 1);

  // This refusal is shown even for a quiet call, and confirming it sends AI104 once.
  server.Refuse("AI736", "login_changing", "다른 기기");
  Load(VIDEO_VIEW_COUNT_ADD);
  app->Tap("OK");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI104"), 1);
}

TEST_F(DataModuleTest, RetriesOnceAndDoesNotReportAFailedReport) {
  server.Reply("command", "123456789", Sandbox::kAlways);
  const Outcome outcome = Load(USER_PROFILE, {}, {.showLabel = true});
  EXPECT_EQ(outcome.text, kNoConnection);
  EXPECT_TRUE(outcome.answer.IsNull());
  // The call and its report both get two attempts. The failed report ends there; if it were
  // reported in turn, the chain would never stop, since this answer is given always.
  EXPECT_THAT(server.Codes(), ElementsAre("AI726", "AI726", "AI900", "AI900"));
  EXPECT_FALSE(app->Sees("ProgressLoadingObj"));
}

// Nine bytes are too few to be an answer; ten go on to be read, though they are no reply.
TEST_F(DataModuleTest, TakesAnAnswerOfTenBytesButNotOneOfNine) {
  server.Reply("command", "123456789", Sandbox::kAlways);
  EXPECT_EQ(Load(USER_PROFILE).text, kNoConnection);
  // The nine-byte answer was queued for good and would otherwise go on being used.
  server.ClearFaults();
  server.Reply("command", "1234567890", Sandbox::kAlways);
  EXPECT_THAT(Load(USER_PROFILE).text, testing::AllOf(Not(kNoConnection), Not("")));
}

// The address is refused before anything is sent, so the reason is the client's own, twice, with no exchange.
TEST_F(DataModuleTest, AnAddressThatCannotBeUsedGivesItsOwnReason) {
  EXPECT_EQ(Load(USER_PROFILE, {}, {.url = "ftp://127.0.0.1/command"}).text, "Unsupported protocol");
  EXPECT_EQ(server.Count("AI726"), 0);
}

TEST_F(DataModuleTest, GivesUpAnAttemptAfterThirtySecondsOfGameTime) {
  // At 60 times the speed, the thirty seconds of an attempt pass in half a real second.
  Time::SetScale(60);
  server.Fault("AI001", "hang");
  EXPECT_TRUE(Load(OPEN_VIEW_PAGE_LINK).success);
  // One hang above cost only the first attempt and the second succeeded; two hangs use up both,
  // and the text tells of the time-out.
  server.Fault("AI001", "hang", 2);
  EXPECT_THAT(Load(OPEN_VIEW_PAGE_LINK).text, HasSubstr("(time out)"));
}

TEST_F(DataModuleTest, TheVideoLogGoesToBothHosts) {
  module.WriteVideoLog("제목", "머리", "a&b");
  // The object is there while the direct post is under way, so this has to be checked before
  // waiting for idle.
  EXPECT_TRUE(SceneObject::FindAnywhere("DownloadThreadInfo_WriteVideoLog"));
  app->WaitForIdle();
  const SeenRequest direct = server.LastRequest("/temp/data/video_log.php");
  EXPECT_THAT(direct.keys, ElementsAre("title_log", "header_log", "content_log", "etc"));
  // The direct post carries no DeviceID header; in the AI900 report, device details such as the
  // platform are written into the text after the header log.
  EXPECT_EQ(direct.Header("DeviceID"), "");
  EXPECT_THAT(server.LastRequest("AI900").Value("log_content"),
              HasSubstr("[[VideoLog]] title_log:제목 headerLog:머리__Platform:"));
}

TEST_F(DataModuleTest, PicksABannerOnlyFromATypeEventsThatAreNotSetAside) {
  EXPECT_FALSE(module.GetRandomATypeBannerLeafletData());
  // The type is matched in either case, so events 1 and 3 qualify. Event 2 is of type B, and
  // leaflet 4 names an event that is not in the list.
  module.DataProvider_mapRelatedData(FromJson<API::GetMapDataResponse>(Json::Parse(R"({
      "eventList": [{"id": 1, "bannerType": "a", "storeId": 9}, {"id": 2, "bannerType": "B"},
                    {"id": 3, "bannerType": "A"}],
      "storeList": [{"id": 9, "name": "가게"}],
      "leafletList": [{"eventId": 1}, {"eventId": 2}, {"eventId": 3}, {"eventId": 4}]})")));
  std::set<uint64_t> picked;
  // With two candidates, fifty even picks leave one out about twice in 2^50 runs.
  for (int i = 0; i < 50; ++i) picked.insert(module.GetRandomATypeBannerLeafletData()->eventId);
  EXPECT_THAT(picked, ElementsAre(1, 3));
  module.AddRemoveEventList("1");
  module.AddRemoveEventList("3");
  EXPECT_FALSE(module.GetRandomATypeBannerLeafletData());
  // Setting an event aside keeps it from the banner pick only; its store is still found. Event 2
  // names no store, so nothing comes back for it.
  EXPECT_EQ(module.FindStoreDataFromEventId("1")->name, "가게");
  EXPECT_FALSE(module.FindStoreDataFromEventId("2"));
}

TEST_F(DataModuleTest, ConvertsAnAnswersTextOrLogsWhyNot) {
  const auto reply = DataModule::ConvertJson<API::GetMapDataResponse>(R"({"storeList": [{"id": 9, "name": "가게"}]})");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->storeList.at(0).name, "가게");
  // The first text is not JSON at all; the second is, but has a number where a list belongs. Both
  // give an empty result and a log line, not an exception.
  for (const char* text : {"<html>", R"({"storeList": 5})"}) {
    EXPECT_FALSE(DataModule::ConvertJson<API::GetMapDataResponse>(text)) << text;
  }
  EXPECT_TRUE(app->Logged("::Exception DataModule>ConvertJson "));
}

}  // namespace
}  // namespace Trovi
