#include <gmock/gmock.h>

#include "core/overlay/message_box.h"
#include "engine/ui/toggle.h"
#include "startup/older/ui_sign_up_input_pages.h"
#include "startup/older/ui_sign_up_page.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

constexpr char kEmail[] = "new+walker@trovi.example";

struct LoginHeard : Component {
  void OnLogin() { ++heard; }
  int heard = 0;
};

class OlderSignUpTest : public AppTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadTables());
    UISignUpPage::GetInstance()->LaunchPanel(UISignUpPage::SIGNUP_TYPE::SIGNUP);
    app->Wait(0.8);
    wizard = app->Find("UISignUpInputPages")->GetComponent<UISignUpInputPages>();
  }
  void Next() {
    app->Tap("btn_next");
    app->WaitForIdle();
    app->Wait(0.6);
  }
  void CloseMessage() {
    app->Tap("OK");
    app->Wait(0.6);
  }
  // Agreed, named and born, on the phone page unless the nickname was refused.
  void ToThePhone(const std::string& nickname) {
    app->Tap("모두 동의합니다");
    Next();
    app->Type("input_nickName", nickname);
    Next();
    if (wizard->PanelIndex() != 2) return;
    app->Type("input_birthday", "950230");
    Next();
  }
  void SendThePhone() {
    app->Type("input_cellphone", "01055556666");
    app->Tap("인증번호 받기");
    app->WaitForIdle();
    CloseMessage();
  }
  void ThroughThePhone(const std::string& nickname) {
    ToThePhone(nickname);
    if (wizard->PanelIndex() != 3) return;
    SendThePhone();
    app->Type("input_validCellPhone", server.LastSmsCode());
    app->Tap("확인");
    app->WaitForIdle();
    CloseMessage();  // the server's word on the code
  }
  void Account() {
    app->Type("input_email", kEmail);
    app->Type("input_pw", "pass&word1");
    app->Type("input_confirmPW", "pass&word1");
    Next();
  }

  Ref<UISignUpInputPages> wizard;
};

TEST_F(OlderSignUpTest, SevenPagesRegisterTheMemberAndTheLastOneLogsIn) {
  ThroughThePhone(" 새걸음 ");
  ASSERT_EQ(wizard->PanelIndex(), 4);
  Account();
  EXPECT_EQ(wizard->PanelIndex(), 5);
  const auto registered = server.LastRequest("AI101");
  EXPECT_EQ(registered.Value("id"), kEmail);
  EXPECT_EQ(registered.Value("nickname"), " 새걸음 ");
  EXPECT_EQ(registered.Value("birthday"), "950230");
  EXPECT_EQ(registered.Value("gender"), "F");
  EXPECT_EQ(registered.Value("policy_flag"), "Y");
  Next();
  EXPECT_EQ(server.Count("AI106"), 0);  // no recommender, no request
  const auto listener = SceneObject::Create("Listener")->AddComponent<LoginHeard>();
  const Ref<UISignUpPage> page = UISignUpPage::GetInstance();
  page->AddEventListener(UISignUpPage::S_AFTER_LOGIN_EVENT, listener, &LoginHeard::OnLogin);
  app->Tap("시작하기");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI103").Value("id"), kEmail);
  EXPECT_EQ(server.LastRequest("AI103").Value("passwd"), "pass&word1");
  EXPECT_TRUE(UISignUpPage::IsLogined());
  // The new member goes on as after a login by hand, rather than stay on the wizard's last page.
  EXPECT_FALSE(page->Object()->ActiveSelf());
  EXPECT_EQ(listener->heard, 1);
}

// The recommender is named with the session that the registration opened, which the server takes as the new member's.
TEST_F(OlderSignUpTest, ARecommenderIsNamedForTheNewMember) {
  ThroughThePhone("새걸음");
  Account();
  ASSERT_EQ(wizard->PanelIndex(), 5);
  app->Type("input_recommend", "walker@trovi.example");
  Next();
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI106").result, "ok");
  EXPECT_EQ(server.LastRequest("AI106").Value("mb_id"), kEmail);
}

TEST_F(OlderSignUpTest, ATakenNicknameStopsTheWizard) {
  ThroughThePhone("산책왕");
  EXPECT_EQ(wizard->PanelIndex(), 1);
  EXPECT_TRUE(app->SeesText("이미 사용 중인 닉네임입니다."));
}

TEST_F(OlderSignUpTest, OnceRegisteredBackOnTheRecommenderPageDoesNothing) {
  ThroughThePhone("새걸음");
  Account();
  app->Tap("btn_back");
  app->Wait(0.6);
  EXPECT_EQ(wizard->PanelIndex(), 5);
  Next();
  EXPECT_EQ(server.Count("AI101"), 1);
}

TEST_F(OlderSignUpTest, ChecksRefuseWithTheirMessagesAndTheWarning) {
  Next();
  EXPECT_TRUE(app->SeesText("서비스 이용약관에 동의하셔야 합니다"));
  CloseMessage();
  for (const char* agreement : {"서비스 이용약관 (필수)", "개인정보 처리방침 (필수)", "위치기반 서비스 (필수)"})
    app->Tap(agreement);
  EXPECT_FALSE(app->Find("toggle_allAgress")->GetComponent<Toggle>()->IsOn());
  app->Tap("마케팅 정보 수신 (선택)");
  EXPECT_TRUE(app->Find("toggle_allAgress")->GetComponent<Toggle>()->IsOn());
  app->Tap("마케팅 정보 수신 (선택)");
  EXPECT_FALSE(app->Find("toggle_allAgress")->GetComponent<Toggle>()->IsOn());
  EXPECT_TRUE(app->Find("toggle_termOfUsed")->GetComponent<Toggle>()->IsOn());
  Next();
  app->Type("input_nickName", "   ");
  Next();
  EXPECT_TRUE(app->SeesText("닉네임을 입력하세요 !"));
  CloseMessage();
  app->Type("input_nickName", "새걸음");
  Next();
  for (const char* birthday : {"951305", "9502", "950200"}) {
    app->Type("input_birthday", birthday);
    Next();
    EXPECT_EQ(wizard->PanelIndex(), 2) << birthday;
    CloseMessage();
  }
}

// The code is good for three minutes; once they are up the number can be sent again, and the count starts over.
TEST_F(OlderSignUpTest, AnExpiredCodeLetsTheNumberBeSentAgain) {
  ToThePhone("새걸음");
  ASSERT_EQ(wizard->PanelIndex(), 3);
  SendThePhone();
  EXPECT_TRUE(app->SeesText("03:00"));
  app->Skip(181);
  EXPECT_TRUE(app->SeesText("입력 유효한 시간이 경화 하였습니다"));
  EXPECT_FALSE(app->Sees("obj_validArea"));
  SendThePhone();
  EXPECT_TRUE(app->Sees("obj_validArea"));
  EXPECT_TRUE(app->SeesText("03:00"));
}

// A page slides by the screen's width in the canvas's units: 720 on a screen of the canvas's shape, more on a wider one
// that the canvas fits by height. Going on, the page that enters comes from a screen away on the right and the one that
// leaves ends a screen away on the left; going back, the other way round. So the two pass side by side, and never stand
// over each other.
TEST_F(OlderSignUpTest, PagesSlideAWholeScreenWidthEachWay) {
  const Ref<SceneObject> first = wizard->Child("Page_0");
  const Ref<SceneObject> second = wizard->Child("Page_1");
  const float firstRest = first->LocalPosition().x;
  const float secondRest = second->LocalPosition().x;
  // The farthest the entering page stands from its place, until the leaving one has gone.
  const auto slide = [&](const Ref<SceneObject>& entering, float rest, const Ref<SceneObject>& leaving) {
    float farthest = 0;
    app->WaitUntil([&] {
      const float offset = entering->LocalPosition().x - rest;
      if (std::abs(offset) > std::abs(farthest)) farthest = offset;
      return !leaving->ActiveSelf();
    });
    return farthest;
  };

  app->Tap("모두 동의합니다");
  for (const auto& [screen, width] : {std::pair(Vector2{450, 900}, 720.f), std::pair(Vector2{900, 900}, 1440.f)}) {
    app->Resize(screen);
    app->Tap("btn_next");
    EXPECT_GT(slide(second, secondRest, first), width / 2);  // its first frame has already brought it closer
    EXPECT_NEAR(first->LocalPosition().x - firstRest, -width, 0.5) << width;
    EXPECT_NEAR(second->LocalPosition().x, secondRest, 0.5);

    app->Tap("btn_back");
    EXPECT_LT(slide(first, firstRest, second), -width / 2);
    EXPECT_NEAR(second->LocalPosition().x - secondRest, width, 0.5) << width;
    EXPECT_NEAR(first->LocalPosition().x, firstRest, 0.5);
  }
}

// Each launch starts from fresh pages, but a page that was on show when the wizard was left stands in its place at
// once when it is shown again, without a second slide.
TEST_F(OlderSignUpTest, TheFirstPageLeftOnShowReturnsInItsPlace) {
  const Ref<SceneObject> first = wizard->Child("Page_0");
  const float rest = first->LocalPosition().x;
  app->Tap("모두 동의합니다");
  app->Tap("btn_back");
  app->WaitUntil([] { return UISignUpPage::GetInstance()->CurrentSignupType() == UISignUpPage::SIGNUP_TYPE::LOGIN; });

  UISignUpPage::GetInstance()->LaunchPanel(UISignUpPage::SIGNUP_TYPE::SIGNUP);
  EXPECT_TRUE(first->ActiveInHierarchy());
  EXPECT_NEAR(first->LocalPosition().x, rest, 0.5);
  EXPECT_FALSE(first->Child<Toggle>("toggle_allAgress")->IsOn());
}

TEST_F(OlderSignUpTest, BackOnTheFirstPageReturnsToTheLogin) {
  app->Tap("btn_back");
  app->Wait(0.8);
  EXPECT_EQ(UISignUpPage::GetInstance()->CurrentSignupType(), UISignUpPage::SIGNUP_TYPE::LOGIN);
  EXPECT_TRUE(app->Sees("btn_login"));
}

}  // namespace
}  // namespace Trovi
