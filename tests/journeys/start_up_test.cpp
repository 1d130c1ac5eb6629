#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "net/tables/data_table_downloader.h"
#include "net/tables/data_table_manager.h"
#include "net/tables/table_lists.h"
#include "platform/files.h"
#include "shop/purchase/iap_manager.h"
#include "startup/login/login_cache_data.h"
#include "startup/splash/splash_scene_manager.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kReadyId[] = "walker@trovi.example";

class StartUp : public AppTest {
 protected:
  void Launch() { Scenes::Load("SplashScene_new"); }
  void WaitForMainScene() {
    app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; });
  }

  void OpenPersonalPage() {
    Launch();
    app->Tap("회원가입하고 시작하기");
    app->Tap("모두 동의합니다");
    app->Tap("다음");
  }

  void FillPersonalPage() {
    app->Type("Nickname_InputField", " 새싹 ");
    app->Tap("NicknameCheck_Btn");
    app->Type("Email_InputField", "new+1@trovi.example");
    app->Tap("EmailCheck_Btn");
    app->Type("Password_InputField", "a&b+c%20d!");
    app->Type("RePassword_InputField", "a&b+c%20d!");
    app->Type("Birthday_InputField", "950205");
    app->Tap("여성");
    app->WaitFor("EmailCompleteBG");
    app->Shot("sign-up-details");
    app->Tap("다음");
  }

  void AskForCode(const std::string& phoneNumber) {
    app->Type("input_cellphone", phoneNumber);
    app->Tap("인증번호 받기");
    Confirm("전송받은 인증번호를 입력해 주세요");
  }

  void Certify(const std::string& phoneNumber) {
    AskForCode(phoneNumber);
    app->Type("input_validCellphone", server.LastSmsCode());
    app->Tap("인증하기");
    Confirm("인증완료!");
  }
};

TEST_F(StartUp, AFreshInstallSignsUpAndARestartLogsInByItself) {
  server.Delay("AI002", 200);
  Launch();
  app->WaitFor("앱 버젼 체크 중...");
  EXPECT_EQ(app->TextOf("PercentText"), "20 %");
  app->Shot("splash");
  app->WaitFor("회원가입하고 시작하기");
  EXPECT_THAT(server.Codes(), ElementsAre("AI002", "AI003", "AI006"));
  EXPECT_EQ(server.Count("/tables/"), 18);

  app->Tap("회원가입하고 시작하기");
  app->Tap("모두 동의합니다");
  app->Tap("toggle_Marketing");
  app->WaitForIdle();  // the policies' addresses, which the page asks for as it opens
  app->Tap("btn_Privacy");
  EXPECT_EQ(phone.browser->opened.size(), 1u);
  // The wizard opens with its first page alone; the others are made as it comes to them.
  EXPECT_FALSE(SceneObject::FindAnywhere("page1_PersonalInformation"));
  app->Tap("다음");
  FillPersonalPage();
  AskForCode("01099998888");
  app->Type("input_validCellphone", server.LastSmsCode());
  app->Shot("sign-up-code");
  app->Tap("인증하기");
  Confirm("인증완료!");
  app->Tap("다음");
  app->Tap("가입 완료");
  WaitForMainScene();

  const SeenRequest sent = server.LastRequest("AI101");
  const std::pair<const char*, const char*> expected[] = {
      {"id", "new+1@trovi.example"}, {"passwd", "a&b+c%20d!"}, {"nickname", "새싹"}, {"gender", "F"},
      {"birthday", "950205"},        {"phone", "01099998888"}, {"policy_flag", "Y"}, {"marketing_flag", "N"}};
  for (const auto& [key, value] : expected) EXPECT_EQ(sent.Value(key), value) << key;

  Restart();
  server.ClearLog();
  Launch();
  WaitForMainScene();
  EXPECT_EQ(server.LastRequest("AI103").Value("id"), "new+1@trovi.example");
  EXPECT_NE(server.LastRequest("AI103").Value("passwd"), "a&b+c%20d!");
  std::vector<std::string> tables;
  for (const SeenRequest& request : server.Requests("/tables/")) tables.push_back(request.path);
  EXPECT_THAT(tables, ElementsAre("/tables/StakingTextDataTable.json", "/tables/TutorialURLDataTable.json"));
}

// The all-agree box turns every term on and goes off when one of them does, but never turns on by itself.
TEST_F(StartUp, TheAllAgreeBoxFollowsTheTerms) {
  Launch();
  app->Tap("회원가입하고 시작하기");
  const auto isOn = [](const char* name) { return SceneObject::FindAnywhere(name)->Require<Toggle>()->IsOn(); };
  const char* terms[] = {"toggle_Service", "toggle_Privacy", "toggle_GPS", "toggle_Marketing"};
  app->Tap("모두 동의합니다");
  for (const char* term : terms) EXPECT_TRUE(isOn(term)) << term;
  app->Tap("toggle_GPS");
  EXPECT_FALSE(isOn("toggle_allAgree"));
  for (const char* term : terms) EXPECT_EQ(isOn(term), term != std::string_view("toggle_GPS")) << term;
  app->Tap("다음");
  Confirm("위치기반 서비스에 동의하셔야 합니다");
  app->Tap("toggle_GPS");
  EXPECT_FALSE(isOn("toggle_allAgree"));
  // The back key leaves the wizard alone; only its own back button closes it.
  app->Back();
  app->WaitForIdle();
  EXPECT_TRUE(app->Sees("toggle_allAgree"));
  app->Tap("btn_back");
  app->WaitUntilGone("UISignUpPopUp");
  EXPECT_TRUE(app->Sees("회원가입하고 시작하기"));
}

// Filled in one answer at a time, the first two pages name the first thing still missing, in their order.
TEST_F(StartUp, EachNextButtonNamesTheFirstThingMissing) {
  Launch();
  app->Tap("회원가입하고 시작하기");
  const std::pair<const char*, const char*> terms[] = {{"toggle_Service", "서비스 이용약관에 동의하셔야 합니다"},
                                                       {"toggle_Privacy", "개인정보 처리방침에 동의하셔야 합니다"},
                                                       {"toggle_GPS", "위치기반 서비스에 동의하셔야 합니다"}};
  for (const auto& [term, complaint] : terms) {
    app->Tap("다음");
    Confirm(complaint);
    app->Tap(term);
  }
  app->Tap("다음");

  const std::tuple<const char*, const char*, const char*> answers[] = {
      // field, its text, what the next button says then
      {"Nickname_InputField", "", "닉네임을 입력하세요 !"},
      {"Nickname_InputField", "새싹", "이메일을 입력하세요 !"},
      {"Email_InputField", "new.trovi.example", "이메일 주소를 올바르게 입력하세요 !"},
      {"Email_InputField", "new@trovi.example", "패스워드를 입력하세요 !"},
      {"Password_InputField", "  ", "패스워드를 입력하세요 !"},
      {"Password_InputField", "pass1", "패스워드 확인을 입력하세요 !"},
      {"RePassword_InputField", "Pass1", "패스워드 확인이 일치하지 않습니다"},
      {"RePassword_InputField", "pass1", "생일을 입력하세요 !"},
      {"Birthday_InputField", "951305", "생년월일을 올바르게 입력하세요!\n(예 950205)"},
      {"Birthday_InputField", "950231", "닉네임 중복확인을 해주세요!"},
  };
  for (const auto& [field, text, complaint] : answers) {
    app->Type(field, text);
    app->Tap("다음");
    Confirm(complaint);
  }
  app->Tap("NicknameCheck_Btn");
  app->WaitFor("NicknameCompleteBG");
  app->Tap("다음");
  Confirm("이메일 중복확인을 해주세요!");
  app->Tap("EmailCheck_Btn");
  app->WaitFor("EmailCompleteBG");
  app->Tap("다음");
  app->WaitFor("input_cellphone");
}

TEST_F(StartUp, ADuplicateCheckVouchesOnlyForTheTextItWasAskedAbout) {
  OpenPersonalPage();
  // A name of blanks is asked about as the registration would send it, and still counts as no name.
  app->Type("Nickname_InputField", "   ");
  app->Tap("NicknameCheck_Btn");
  app->WaitFor("NicknameCompleteBG");
  EXPECT_EQ(server.LastRequest("AI107").Value("check_data"), "");
  app->Tap("다음");
  Confirm("닉네임을 입력하세요 !");

  // Two checks under way at once, and the first one's field is edited meanwhile.
  app->Type("Nickname_InputField", "새싹");
  app->Type("Email_InputField", kReadyId);
  server.Delay("AI107", 1500);
  app->Tap("NicknameCheck_Btn");
  app->Tap("EmailCheck_Btn");
  app->Type("Nickname_InputField", "산책왕");
  Confirm("이미 가입된 아이디입니다.");
  EXPECT_FALSE(app->Sees("NicknameCompleteBG"));
  EXPECT_FALSE(app->Sees("EmailCompleteBG"));

  app->Type("Nickname_InputField", "새싹");
  app->Tap("NicknameCheck_Btn");
  app->WaitFor("확인완료");
  app->Type("Nickname_InputField", "새싹2");
  EXPECT_FALSE(app->Sees("확인완료"));
}

TEST_F(StartUp, ThePhonePageAsksAfreshAfterItsTimeLimit) {
  OpenPersonalPage();
  FillPersonalPage();
  AskForCode("01099998888");
  EXPECT_EQ(app->TextOf("label_limitTime"), "03:00");
  app->Skip(1);
  app->WaitUntil([&] { return app->TextOf("label_limitTime") == "02:59"; });
  app->Type("input_validCellphone", "1");
  app->Tap("인증하기");
  app->Tap("확인");
  app->Tap("다음");
  app->Skip(174);
  EXPECT_TRUE(app->TextOf("label_limitTime").starts_with("00:0"));
  Confirm("입력 유효한 시간이 지났습니다");
  AskForCode("01099998888");
  EXPECT_EQ(server.LastRequest("AI108").Value("cert_no"), "");
}

// The number may still be edited while the server checks it: the code goes to the number in the field when the check
// answers, and is confirmed for the number in the field then.
TEST_F(StartUp, TheCodeGoesToTheNumberInTheFieldAsTheCheckAnswers) {
  OpenPersonalPage();
  FillPersonalPage();
  server.Delay("AI107", 1500);
  app->Type("input_cellphone", "01011112222");
  app->Tap("인증번호 받기");
  app->Type("input_cellphone", "01099998888");
  Confirm("전송받은 인증번호를 입력해 주세요");
  EXPECT_EQ(server.LastRequest("AI107").Value("check_data"), "01011112222");
  EXPECT_EQ(server.LastRequest("AI108").Value("receiver_hp"), "01099998888");
  app->Type("input_validCellphone", server.LastSmsCode());
  app->Tap("인증하기");
  Confirm("인증완료!");
  EXPECT_EQ(server.LastRequest("AI108").Value("receiver_hp"), "01099998888");
}

// A code confirmed just before the time limit certifies its number even when the answer comes after it: the number,
// freed for editing by the time limit, goes back to the one certified and is locked again.
TEST_F(StartUp, ALateCertificationKeepsTheNumberItWasFor) {
  OpenPersonalPage();
  FillPersonalPage();
  AskForCode("01099998888");
  app->Type("input_validCellphone", server.LastSmsCode());
  app->Skip(178);
  server.Delay("AI108", 5000);
  app->Tap("인증하기");
  app->Skip(3);
  Confirm("입력 유효한 시간이 지났습니다");
  app->Type("input_cellphone", "01055556666");
  Confirm("인증완료!");
  EXPECT_EQ(app->TextOf("input_cellphone"), "01099998888");
  EXPECT_FALSE(app->Sees("인증번호 받기"));
  app->Tap("다음");
  app->Tap("가입 완료");
  WaitForMainScene();
  EXPECT_EQ(server.LastRequest("AI101").Value("phone"), "01099998888");
}

// The next button of the phone page moves on only after a certification since the page was last entered.
TEST_F(StartUp, ThePhonePageWantsAFreshCertificationOnEachVisit) {
  OpenPersonalPage();
  FillPersonalPage();
  app->Tap("다음");
  EXPECT_TRUE(app->Sees("input_cellphone"));
  Certify("01099998888");
  app->Tap("btn_back");
  app->Tap("다음");
  EXPECT_EQ(SceneObject::FindAnywhere("input_cellphone")->Require<InputField>()->Text(), "");
  EXPECT_TRUE(app->Sees("인증번호 받기"));
  EXPECT_FALSE(app->Sees("obj_validArea"));
  app->Tap("다음");
  EXPECT_FALSE(app->Sees("가입 완료"));
  Certify("01099998888");
  app->Tap("다음");
  app->WaitFor("가입 완료");
}

// The last page's button marks the app as used before the server answers, so a refused registration leaves it marked,
// and the wizard stays on that page.
TEST_F(StartUp, ARefusedRegistrationStillMarksTheAppAsUsed) {
  OpenPersonalPage();
  FillPersonalPage();
  Certify("01099998888");
  app->Tap("다음");
  ASSERT_TRUE(GlobalConfig::GetInstance()->CheckFirstUsingUser());
  server.Refuse("AI101", "fail", "가입할 수 없는 번호입니다.");
  app->Tap("가입 완료");
  Confirm("가입할 수 없는 번호입니다.");
  EXPECT_FALSE(GlobalConfig::GetInstance()->CheckFirstUsingUser());
  EXPECT_TRUE(app->Sees("input_recommend"));
  EXPECT_EQ(server.Count("AI103"), 0);
}

TEST_F(StartUp, AForgottenPasswordIsResetByTextMessage) {
  Launch();
  app->Tap("이미 계정이 있어요");
  LogIn(kReadyId, "forgotten");
  app->Tap("확인");
  app->Shot("login");
  app->Tap("비밀번호 찾기");
  app->Type("InputField", "01012345678");
  app->Tap("인증번호 받기");
  app->WaitFor("03:00");
  app->Pause(181);
  Confirm("입력 시간을 초과 하였습니다.");

  app->Tap("인증번호 받기");
  app->WaitFor("03:00");
  app->Type("InputField", server.LastSmsCode());
  app->Tap("인증하기");
  app->WaitFor(kReadyId);
  app->Type("Password_InputField", "new &+% pass");
  app->Type("Password_Confirm_InputField", "new &+% pass");
  app->Shot("new-password");
  app->Tap("비밀번호 변경");
  Confirm("비밀번호 변경 완료");
  LogIn(kReadyId, "new &+% pass");
  WaitForMainScene();
}

// The fifth wrong password locks the login, and the notice says for how long; the right one waits it out too.
TEST_F(StartUp, FiveWrongPasswordsLockTheLoginForTenMinutes) {
  Launch();
  app->Tap("이미 계정이 있어요");
  for (int wrong = 0; wrong < 4; ++wrong) {
    LogIn(kReadyId, "guess");
    Confirm("아이디 또는 비밀번호가 올바르지 않습니다.");
  }
  LogIn(kReadyId, "guess");
  app->WaitForText("비밀번호를 5회 잘못 입력했습니다.");
  app->Shot("login-locked");
  app->Tap("확인");
  LogIn(kReadyId, "trovi1234!");
  Confirm("10분 후에 다시 로그인해 주세요.");
  EXPECT_NE(Scenes::CurrentName(), "MainScene");
  server.AdvanceClock(600);
  LogIn(kReadyId, "trovi1234!");
  WaitForMainScene();
}

// The fifth wrong code locks the number's codes, and the notice says for how long; the right code waits it out too.
TEST_F(StartUp, FiveWrongCodesLockThePhoneNumbersCodes) {
  OpenPersonalPage();
  FillPersonalPage();
  AskForCode("01099998888");
  for (int wrong = 0; wrong < 4; ++wrong) {
    app->Type("input_validCellphone", "1");
    app->Tap("인증하기");
    Confirm("인증번호가 일치하지 않습니다.");
  }
  app->Type("input_validCellphone", "1");
  app->Tap("인증하기");
  Confirm("인증번호를 5회 잘못 입력했습니다.");
  app->Type("input_validCellphone", server.LastSmsCode());
  app->Tap("인증하기");
  Confirm("10분 후에 인증번호를 다시 받아 주세요.");
}

TEST_F(StartUp, WithoutAutomaticLoginARestartAsksAgain) {
  Launch();
  app->Tap("이미 계정이 있어요");
  app->Tap("자동 로그인");
  LogIn(kReadyId, "trovi1234!");
  WaitForMainScene();
  Restart();
  server.ClearLog();
  Launch();
  app->WaitFor("btn_login");
  app->Back();
  EXPECT_TRUE(app->CanTap("btn_login"));
  EXPECT_EQ(server.Count("AI103"), 0);
}

// The fields are checked in order and nothing goes before both are filled; then they go as typed. The toggle is kept
// at once, though no login follows.
TEST_F(StartUp, TheLoginPanelSendsItsFieldsAsTypedOnceBothAreFilled) {
  Launch();
  app->Tap("이미 계정이 있어요");
  app->Tap("자동 로그인");
  EXPECT_FALSE(GlobalConfig::GetInstance()->GetAutoLoginOption());
  const std::pair<const char*, const char*> emptyFields[] = {{"", "아이디를 입력하여 주세요 !"},
                                                             {" walker ", "비밀번호를 입력하여 주세요 !"}};
  for (const auto& [id, notice] : emptyFields) {
    app->Type("input_id", id);
    app->Tap("btn_login");
    Confirm(notice);
  }
  EXPECT_EQ(server.Count("AI103"), 0);
  app->Type("input_pw", " pass ");
  app->Tap("btn_login");
  app->WaitUntil([&] { return server.Count("AI103") == 1; });
  EXPECT_EQ(server.LastRequest("AI103").Value("id"), " walker ");
  EXPECT_EQ(server.LastRequest("AI103").Value("passwd"), " pass ");
}

// The stored token goes even without the id it was stored with; its refusal leaves the player at the login popup.
TEST_F(StartUp, ARefusedAutomaticLoginOpensTheLoginPopupBehindItsNotice) {
  LoginCacheData::WriteLoginToken("old-token");
  server.Refuse("AI103", "fail", "로그인 정보가 만료되었습니다");
  Launch();
  Confirm("로그인 정보가 만료되었습니다");
  EXPECT_EQ(server.LastRequest("AI103").Value("id"), "");
  EXPECT_EQ(server.LastRequest("AI103").Value("passwd"), "old-token");
  EXPECT_TRUE(app->Sees("UILoginPopUp"));
}

TEST_F(StartUp, AnOutdatedAppStopsAtTheUpdateNotice) {
  server.PatchState(R"({"content": {"rules": {"app_version": "1.10.0"}}})");
  Launch();
  Confirm("앱이 업데이트 되었습니다 !");
  EXPECT_THAT(phone.browser->opened, ElementsAre(testing::StartsWith("market://details?id=")));
  EXPECT_TRUE(HasQuit());
  EXPECT_THAT(server.Codes(), ElementsAre("AI002"));
}

TEST_F(StartUp, ADeadServerGetsFourAttemptsAndTheNotice) {
  server.Stop();
  Launch();
  Confirm("현재 네트워크 가 불안정합니다.");
  // Four attempts of the version check, and the one load of the rewarded video that the splash starts.
  EXPECT_EQ(ExchangeCount(), 5);
  EXPECT_TRUE(HasQuit());
}

TEST_F(StartUp, ATableThatCannotBeReadEndsInTheNotice) {
  server.Reply("/tables/VipDataTable.json", "[1, 2]", Sandbox::kAlways);
  Launch();
  app->WaitForText("현재 네트워크 가 불안정합니다.");
  EXPECT_THAT(server.Requests("AI103"), IsEmpty());
  EXPECT_FALSE(app->Sees("UILoginPopUp"));
}

// A table whose cache file cannot be written is left out, and the downloads after it go on: the last one still takes
// start-up to the login, whose popup opens above the write notice that is still waiting for its confirm.
TEST_F(StartUp, ATableThatCannotBeWrittenIsLeftOutAndTheLastStillMovesOn) {
  Files::CreateFolder(DataTableManager::GetLoadPath() + "PlayerDataTable.bytes");
  Launch();
  app->WaitFor("FirstLogin_Btn");
  EXPECT_TRUE(app->SeesText("데이터 쓰기 실패 앱 권환 및 저장소 용량 확인 바랍니다."));
  EXPECT_THAT(Rows<PlayerDataTable>(), IsEmpty());
  EXPECT_THAT(Rows<RandomBoxProbabilityDataTable>(), testing::Not(IsEmpty()));
}

// Tables that are all current are not fetched and no downloader is made, yet start-up still opens the store with the
// held products on its way to the login; with no product held it goes on to the login without the store.
TEST_F(StartUp, CurrentTablesAreNotFetchedAndTheStoreOpensOnlyWithProducts) {
  server.Reply("AI006", R"({"result": "ok"})");
  Launch();
  app->WaitFor("FirstLogin_Btn");
  EXPECT_THAT(server.Requests("/tables/"), IsEmpty());
  EXPECT_FALSE(SceneObject::FindAnywhere<DataTableDownLoader>());
  EXPECT_FALSE(IAPManager::Instance()->IsInitialized());
}

TEST_F(StartUp, CurrentTablesStillOpenTheStoreWithTheHeldProducts) {
  ASSERT_TRUE(LoadTables());
  server.ClearLog();
  Launch();
  app->WaitFor("FirstLogin_Btn");
  EXPECT_THAT(server.Codes(), testing::Contains("AI006"));
  EXPECT_THAT(server.Requests("/tables/"), IsEmpty());
  EXPECT_FALSE(SceneObject::FindAnywhere<DataTableDownLoader>());
  app->WaitUntil([] { return IAPManager::Instance()->IsInitialized(); });
}

// Each figure is written after its state's entry has returned, so the check that passes at once leaves the version
// check's own figure standing while its reply is awaited; a refused check goes no further.
TEST_F(StartUp, ARefusedVersionCheckStopsTheSequenceAtTwentyPercent) {
  server.Fault("AI002", "result", 1, Json::Object({{"text", "점검 중입니다"}}));
  Launch();
  Confirm("점검 중입니다");
  EXPECT_EQ(app->TextOf("TitleText"), "앱 버젼 체크 중...");
  EXPECT_EQ(app->TextOf("PercentText"), "20 %");
  EXPECT_TRUE(app->Sees("LoadingInfoPanel"));
  EXPECT_THAT(server.Codes(), ElementsAre("AI002"));
}

// The logo waits on the welcome panel, slides up with the login panel and is then held in its place.
TEST_F(StartUp, TheLoginPanelSlidesTheLogoUpAndHoldsItThere) {
  Launch();
  app->WaitFor("FirstLogin_Btn");
  EXPECT_FALSE(app->Sees("LoadingInfoPanel"));
  const Ref<SceneObject> logo = app->Find("LogoRect");
  const Vector3 start = logo->LocalPosition();
  app->Wait(0.6);
  EXPECT_EQ(logo->LocalPosition(), start);
  app->Tap("이미 계정이 있어요");
  app->WaitUntil([&] { return logo->LocalPosition() == Vector3(0, 480); }, 2);
  logo->SetLocalPosition(Vector3(0, 100));
  app->Step(2);
  EXPECT_EQ(logo->LocalPosition(), Vector3(0, 480));
}

// Each step adds its own frame's time before it waits, so a move started just before the clock stops still goes one
// step: that frame's time, twice over, of the whole way.
TEST_F(StartUp, TheLogoMoveCountsTheFrameItStartsIn) {
  Launch();
  app->WaitFor("FirstLogin_Btn");
  const Ref<SceneObject> logo = app->Find("LogoRect");
  const Vector3 start = logo->LocalPosition();
  ASSERT_LT(start.y, 480);
  const auto splash = SplashSceneManager::Instance();
  splash->StartRoutine(splash->MoveUpLogoPanel());
  const double frame = Time::Delta();
  ASSERT_GT(frame, 0);
  Time::SetScale(0);
  app->Step(2);
  EXPECT_NEAR(logo->LocalPosition().y, start.y + (480 - start.y) * frame * 2, 0.01);
  Time::SetScale(1);
}

}  // namespace
}  // namespace Trovi
