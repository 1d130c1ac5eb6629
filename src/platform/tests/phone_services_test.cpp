#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/desktop/desktop_browser.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/profile_bridge.h"
#include "platform/files.h"
#include "platform/storage.h"
#include "support/driver.h"
#include "support/scripted_phone.h"

namespace platform {
namespace {

using namespace engine;
using Answer = Permissions::Answer;

class PhoneServices : public testing::Test, public Tracked {
 protected:
  std::optional<Answer> Ask(std::string_view permission, std::vector<std::string_view> taps = {}) {
    std::optional<Answer> answer;
    sheet->Request(permission, {this, [&](Answer given) { answer = given; }});
    for (const std::string_view tap : taps) app.Tap(tap);
    app.Step(2);
    return answer;
  }

  Driver app;
  ScriptedPhone phone;
  std::shared_ptr<Permissions> sheet = MakeSheetPermissions();
};

// An answer on the sheet holds for later questions and later runs; only "never" stops the asking.
TEST_F(PhoneServices, PermissionAnswersPersist) {
  EXPECT_EQ(Ask(Permissions::kCamera, {"거부"}), Answer::Denied);
  EXPECT_EQ(Ask(Permissions::kCamera, {"허용"}), Answer::Granted);
  EXPECT_EQ(Ask(Permissions::kCamera), Answer::Granted);
  EXPECT_EQ(Ask(Permissions::kMicrophone, {"다시 묻지 않음", "거부"}), Answer::DontAskAgain);

  phone.Provide();
  sheet = MakeSheetPermissions();
  EXPECT_TRUE(sheet->IsGranted(Permissions::kCamera));
  EXPECT_EQ(Ask(Permissions::kMicrophone), Answer::DontAskAgain);
  EXPECT_FALSE(app.Sees("PermissionSheet"));
}

// A desktop without a browser, or an address for the phone's store app, still shows the player what was opened, and
// every address reaches the outbox.
TEST_F(PhoneServices, AnOpenedAddressShowsAsAToastAndGoesToTheOutbox) {
  std::vector<std::string> browsed;
  bool hasBrowser = false;
  Provide<AddressOpener>(MakeDesktopBrowser([&](const std::string& address) {
    browsed.push_back(address);
    return hasBrowser;
  }));
  const struct {
    std::string address;
    bool browser;
    std::string_view title;
  } cases[] = {
      {"https://mall.trovi.example/qrb", false, "이 기기에서 열 수 없는 주소예요"},
      {"https://exchange.trovi.example/", true, "브라우저에서 열었어요"},
      {"market://details?id=example.trovi", true, "이 기기에서 열 수 없는 주소예요"},
  };
  for (const auto& one : cases) {
    hasBrowser = one.browser;
    EXPECT_TRUE(OpenURL(one.address));
    app.Step(2);
    EXPECT_EQ(app.TextOf("Title_Txt"), one.title) << one.address;
    EXPECT_EQ(app.TextOf("Message_Txt"), one.address);
    EXPECT_TRUE(app.CanTap("Toast")) << "over everything, " << one.address;
    app.Shot("address-toast");
  }
  EXPECT_EQ(browsed, (std::vector<std::string>{"https://mall.trovi.example/qrb", "https://exchange.trovi.example/"}));
  const std::string outbox = Files::ReadText(Use<DataFolders>().persistent + "/outbox.jsonl");
  for (const auto& one : cases) EXPECT_NE(outbox.find(one.address), std::string::npos) << one.address;
  app.Wait(4.5);
  EXPECT_FALSE(app.Sees("HeadUpToast"));
}

// The phone's share sheet has no desktop twin: the shared text shows as a toast and goes to the outbox.
TEST_F(PhoneServices, ASharedTextShowsAsAToastAndGoesToTheOutbox) {
  const std::string text = "산책왕님의 영상 https://trovi.example/v/12 & 100% 😀";
  MakeDesktopApplication()->StartActivity(
      {.action = "android.intent.action.SEND",
       .data = Json::Object({{"type", "text/plain"}, {"android.intent.extra.TEXT", text}}).Dump()});
  app.Step(2);
  EXPECT_EQ(app.TextOf("Title_Txt"), "공유했어요");
  EXPECT_EQ(app.TextOf("Message_Txt"), text);
  const std::string outbox = Files::ReadText(Use<DataFolders>().persistent + "/outbox.jsonl");
  EXPECT_NE(outbox.find("android.intent.action.SEND"), std::string::npos);
}

}  // namespace
}  // namespace platform
