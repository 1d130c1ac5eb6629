#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/overlay/message_box.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "engine/world/animator.h"
#include "net/data_module/data_module.h"
#include "startup/login/login_cache_data.h"
#include "startup/older/ui_sign_up_page.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using testing::HasSubstr;

constexpr char kId[] = "walk+er@trovi.example";
constexpr char kPassword[] = "p&ss%1word";

struct LoginListener : Component {
  void OnLogin(const LoginEvent& event) { autoLogins.push_back(event.b_autoLogin); }
  std::vector<bool> autoLogins;
};

class OlderLoginTest : public AppTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadTables());
    server.SeedMember(R"({"id": "walk+er@trovi.example", "password": "p&ss%1word", "nickname": "걷는이"})");
  }
  Ref<UISignUpPage> OpenLogin() {
    const auto page = UISignUpPage::GetInstance();
    page->LaunchPanel(UISignUpPage::SIGNUP_TYPE::LOGIN);
    app->Skip(1);
    return page;
  }
  static Ref<LoginListener> ListenForLogins(Ref<UISignUpPage> page) {
    const auto listener = SceneObject::Create("Listener")->AddComponent<LoginListener>();
    page->AddEventListener(UISignUpPage::S_AFTER_LOGIN_EVENT, listener, &LoginListener::OnLogin);
    return listener;
  }
  void LogInByHand(const std::string& id, const std::string& password) {
    LogIn(id, password);
    app->WaitForIdle();
  }
};

// The id goes escaped once and is kept as typed, so that the main login reads the same id back.
TEST_F(OlderLoginTest, ALoginSendsEachValueEscapedOnceAndKeepsTheIdAsTyped) {
  const auto page = OpenLogin();
  const auto listener = ListenForLogins(page);
  EXPECT_FALSE(UISignUpPage::IsLogined());
  LogInByHand(kId, kPassword);
  EXPECT_THAT(listener->autoLogins, testing::ElementsAre(false));
  const auto sent = server.LastRequest("AI103");
  EXPECT_EQ(sent.Value("id"), kId);
  EXPECT_EQ(sent.Value("passwd"), kPassword);
  EXPECT_THAT(sent.body, HasSubstr("id=walk%2Ber%40trovi.example"));
  EXPECT_EQ(LoginCacheData::StoredId(), kId);
  // Enciphered under its hashed name, as the settings keep every part of the login.
  EXPECT_EQ(GlobalConfig::GetInstance()->GetEncryptPrefs(LoginCacheData::LoginIDKey, ""), kId);
  EXPECT_FALSE(UISignUpPage::LoginToken().empty());
  EXPECT_EQ(LoginCacheData::StoredToken(), UISignUpPage::LoginToken());
  EXPECT_TRUE(UISignUpPage::IsLogined());
  EXPECT_FALSE(page->Object()->ActiveSelf());

  page->LaunchPanel(UISignUpPage::SIGNUP_TYPE::LOGIN);
  app->Skip(1);
  EXPECT_TRUE(app->Sees(kId));
}

TEST_F(OlderLoginTest, EmptyFieldsAreToldAndSendNothing) {
  OpenLogin();
  app->Tap("btn_login");
  EXPECT_TRUE(app->SeesText("아이디를 입력하여 주세요 !"));
  app->Tap("OK");
  app->Skip(1);
  app->Type("input_id", kId);
  app->Tap("btn_login");
  EXPECT_TRUE(app->SeesText("비밀번호를 입력하여 주세요 !"));
  EXPECT_EQ(server.Count("AI103"), 0);
}

// The reset popup opens over the page, and its own notices over the popup.
TEST_F(OlderLoginTest, ThePasswordResetAndItsNoticesLieAboveThePage) {
  OpenLogin();
  app->Tap("PasswordFind_Img");
  app->Type("InputField", "12");
  app->Tap("Send_Btn");
  Confirm("휴대폰 번호를 올바르게 입력하세요!");
  EXPECT_TRUE(app->CanTap("Back_Btn"));
}

// The login panel's close button leads to the sign-up wizard; the wizard leaves the login buttons as they were.
TEST_F(OlderLoginTest, TheCloseButtonOpensTheSignUp) {
  const auto page = OpenLogin();
  app->Tap("btn_close");
  EXPECT_EQ(page->CurrentSignupType(), UISignUpPage::SIGNUP_TYPE::SIGNUP);
  EXPECT_TRUE(app->Find("btn_login")->GetComponent<Button>()->Interactable());
}

// The box takes the stored option a moment after the panel is made, and each tap on it is stored at once.
TEST_F(OlderLoginTest, TheAutoLoginBoxShowsTheStoredOptionAndKeepsEachChange) {
  GlobalConfig::GetInstance()->SetAutoLoginOption(true);
  const auto page = UISignUpPage::GetInstance();
  page->LaunchPanel(UISignUpPage::SIGNUP_TYPE::LOGIN);
  const Ref<Toggle> box = page->Child<Toggle>("UISignUpLoginPanel/Panel/chk_autoLogin");
  app->Step();
  ASSERT_FALSE(box->IsOn());  // as the template draws it
  app->WaitUntil([&] { return box->IsOn(); });
  app->Tap("chk_autoLogin");
  EXPECT_FALSE(GlobalConfig::GetInstance()->GetAutoLoginOption());
  app->Tap("chk_autoLogin");
  EXPECT_TRUE(GlobalConfig::GetInstance()->GetAutoLoginOption());
}

TEST_F(OlderLoginTest, APanelOfNoKnownTypeIsTold) {
  UISignUpPage::GetInstance()->LaunchPanel(UISignUpPage::SIGNUP_TYPE::NONE);
  EXPECT_TRUE(app->SeesText("UISignupPage>LaunchPanel exception tran_moveTarget is null !"));
}

// On a screen wider than the canvas's shape the canvas fits by height and is 1440 units wide: a panel enters from a
// whole screen away on the right and leaves by a whole screen to the left.
TEST_F(OlderLoginTest, PanelsSlideByTheScreensWidth) {
  app->Resize({900, 900});
  const auto page = UISignUpPage::GetInstance();
  page->LaunchPanel(UISignUpPage::SIGNUP_TYPE::LOGIN);
  const Ref<SceneObject> login = page->Child("UISignUpLoginPanel");
  EXPECT_NEAR(login->LocalPosition().x, 1440, 0.5);
  app->WaitUntil([&] { return std::abs(login->LocalPosition().x) < 0.5; });

  page->LaunchPanel(UISignUpPage::SIGNUP_TYPE::SIGNUP);
  app->WaitUntil([&] { return std::abs(login->LocalPosition().x + 1440) < 0.5; }, 5);
}

// The title's intro is its animator's: it plays while "AniState" is 1, and its closing event ends it and sets the
// page's "State" to 2, after the slide-in's 1.
TEST_F(OlderLoginTest, TheTitlesIntroEndsByItsAnimationEvent) {
  const auto page = UISignUpPage::GetInstance();
  page->LaunchPanel(UISignUpPage::SIGNUP_TYPE::LOGIN);
  const Ref<Animator> title = page->Title()->Object()->GetComponent<Animator>();
  ASSERT_TRUE(title);
  EXPECT_EQ(title->GetInteger("AniState"), 1);
  EXPECT_EQ(title->GetInteger("State"), 0);
  app->WaitUntil([&] { return title->GetInteger("State") == 1; });
  EXPECT_EQ(title->CurrentState(), "Intro");
  app->WaitUntil([&] { return title->GetInteger("State") == 2; });
  EXPECT_EQ(title->GetInteger("AniState"), 0);
  app->WaitUntil([&] { return title->CurrentState() == "Settled"; });

  page->LaunchPanel(UISignUpPage::SIGNUP_TYPE::SIGNUP);
  EXPECT_FALSE(page->Title()->Object()->ActiveSelf());
  page->LaunchPanel(UISignUpPage::SIGNUP_TYPE::LOGIN);
  app->Step();
  EXPECT_EQ(title->CurrentState(), "Intro");
}

// A refusal is told once, by the request layer.
TEST_F(OlderLoginTest, ARefusedLoginLeavesThePageAndItsButtons) {
  const auto page = OpenLogin();
  const auto listener = ListenForLogins(page);
  LogInByHand(kId, "wrong");
  EXPECT_TRUE(listener->autoLogins.empty());
  const auto boxes = SceneObject::FindAllAnywhere<QuarnoMessageBox_new>();
  EXPECT_EQ(std::ranges::count_if(boxes, [](const auto& box) { return box->Object()->ActiveInHierarchy(); }), 1);
  EXPECT_TRUE(page->Object()->ActiveSelf());
  EXPECT_TRUE(app->Find("btn_login")->GetComponent<Button>()->Interactable());
  EXPECT_FALSE(UISignUpPage::IsLogined());
  EXPECT_EQ(LoginCacheData::StoredToken(), std::nullopt);
}

TEST_F(OlderLoginTest, AutoLoginUsesTheStoredTokenAndLeavesTheStoredId) {
  std::vector<bool> heard;
  const UISignUpPage::LoginDone hear = {this, [&](bool done, const std::string&) { heard.push_back(done); }};
  GlobalConfig::GetInstance()->SetAutoLoginOption(false);
  LoginCacheData::WriteLoginToken("anything");
  UISignUpPage::ChkAutoLogin(hear);
  GlobalConfig::GetInstance()->SetAutoLoginOption(true);
  LoginCacheData::EraseLogin();
  UISignUpPage::ChkAutoLogin(hear);
  EXPECT_THAT(heard, testing::ElementsAre(false, false));
  EXPECT_EQ(server.Count("AI103"), 0);

  OpenLogin();
  LogInByHand(kId, kPassword);
  const auto firstToken = LoginCacheData::StoredToken();
  LoginCacheData::WriteLoginId(kId);
  UISignUpPage::ChkAutoLogin(hear);
  app->WaitForIdle();
  EXPECT_THAT(heard, testing::ElementsAre(false, false, true));
  EXPECT_EQ(server.LastRequest("AI103").Value("passwd"), *firstToken);
  EXPECT_EQ(LoginCacheData::StoredId(), kId);
  EXPECT_NE(LoginCacheData::StoredToken(), firstToken);
}

// A stored token is sent whatever it holds; the server is the one to refuse an empty one.
TEST_F(OlderLoginTest, AutoLoginSendsAnEmptyStoredTokenToo) {
  std::vector<bool> heard;
  GlobalConfig::GetInstance()->SetAutoLoginOption(true);
  LoginCacheData::WriteLoginToken("");
  UISignUpPage::ChkAutoLogin({this, [&](bool done, const std::string&) { heard.push_back(done); }});
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI103"), 1);
  EXPECT_THAT(heard, testing::ElementsAre(false));
}

}  // namespace
}  // namespace Trovi
