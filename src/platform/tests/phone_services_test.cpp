#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "platform/address_book.h"
#include "platform/addresses.h"
#include "platform/application.h"
#include "platform/desktop/desktop_browser.h"
#include "platform/desktop/desktop_hints_toast.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/profile_bridge.h"
#include "platform/desktop/time_zone.h"
#include "platform/files.h"
#include "platform/motion.h"
#include "platform/storage.h"
#include "platform/text_messages.h"
#include "support/driver.h"
#include "support/file_modes.h"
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

// The phone's share sheet has no desktop twin: the shared text shows as a toast and goes to the outbox, which is the
// member's alone.
TEST_F(PhoneServices, ASharedTextShowsAsAToastAndGoesToTheOutbox) {
  const OpenMask mask;
  const std::string text = "산책왕님의 영상 https://trovi.example/v/12 & 100% 😀";
  MakeDesktopApplication()->StartActivity(
      {.action = "android.intent.action.SEND",
       .data = Json::Object({{"type", "text/plain"}, {"android.intent.extra.TEXT", text}}).Dump()});
  app.Step(2);
  EXPECT_EQ(app.TextOf("Title_Txt"), "공유했어요");
  EXPECT_EQ(app.TextOf("Message_Txt"), text);
  const std::string outbox = Use<DataFolders>().persistent + "/outbox.jsonl";
  EXPECT_NE(Files::ReadText(outbox).find("android.intent.action.SEND"), std::string::npos);
  EXPECT_EQ(ModeOf(outbox), 0600u);
}

// The composer gets exactly one recipient and the whole body, whatever the contact's number and the server's text hold.
TEST_F(PhoneServices, AnSmsAddressCarriesOneRecipientAndTheWholeBody) {
  const struct {
    std::string number;
    std::string body;
    std::string recipient;
  } cases[] = {
      {"010-1234-5678", "초대합니다 https://trovi.example/i?c=1&d=2#top", "01012345678"},
      {"+82 10-3456-7890", "100% 진짜, 정말?", "+821034567890"},
      {"010,9999?body=spam&x=1#", "a+b=c", "01099991"},
      {" 1+2 ", "", "12"},
  };
  for (const auto& one : cases) {
    const std::string address = SmsAddress(one.number, one.body);
    EXPECT_EQ(ReadSmsAddress(address), (TextMessage{{one.recipient}, one.body})) << address;
    EXPECT_TRUE(OpenURL(address));
  }
  EXPECT_EQ(ReadSmsAddress("sms:1,2?BODY=hi%20there"), (TextMessage{{"1", "2"}, "hi there"}));
  EXPECT_FALSE(ReadSmsAddress("tel:010"));

  // The desktop's composer writes what it was given to the outbox.
  std::vector<Json> sent;
  for (const std::string& line : Split(Files::ReadText(Use<DataFolders>().persistent + "/outbox.jsonl"), '\n')) {
    if (const auto json = Json::TryParse(line); json && (*json)["kind"].AsString() == "sms") sent.push_back(*json);
  }
  ASSERT_EQ(sent.size(), std::size(cases));
  EXPECT_EQ(sent[1]["recipients"].Dump(), R"(["+821034567890"])");
  EXPECT_EQ(sent[1]["body"].AsString(), "100% 진짜, 정말?");
}

// Contacts come only while the permission is granted, with the family name apart, and photos by id.
TEST_F(PhoneServices, TheAddressBookReadsTheDeviceContacts) {
  phone.device->contacts = {{.name = "김하늘", .phone = "010-2345-6789", .photo = Contact::Photo{.file = {1, 2}}},
                            {.name = "", .phone = ""}};
  const auto book = MakeDeviceAddressBook();
  std::optional<AddressBook::Authorization> status;
  std::vector<AddressBook::Entry> entries;
  const auto read = [&] {
    book->ReadAll({this, [&](AddressBook::Authorization given, const std::vector<AddressBook::Entry>& got) {
                     status = given;
                     entries = got;
                   }});
    app.Step(2);
  };
  phone.permissions->answers[std::string(Permissions::kContacts)] = Answer::Denied;
  read();
  EXPECT_EQ(status, AddressBook::Authorization::Denied);
  EXPECT_TRUE(entries.empty());

  phone.permissions->answers.clear();
  read();
  EXPECT_EQ(status, AddressBook::Authorization::Authorized);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].lastName + "|" + entries[0].firstName, "김|하늘");
  EXPECT_EQ(entries[0].phoneNumbers, std::vector<std::string>{"010-2345-6789"});
  EXPECT_TRUE(entries[1].phoneNumbers.empty());

  std::vector<bool> photos;
  for (const int id : {0, 1, 7, -1}) {
    book->FetchPhoto(id, {this, [&](const std::optional<Bytes>& file) { photos.push_back(file.has_value()); }});
  }
  app.Step(2);
  EXPECT_EQ(photos, (std::vector<bool>{true, false, false, false}));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Each hint shows once for the data folder, one after another, and the gyroscope's first use tells how to turn.
TEST_F(PhoneServices, DesktopHintsShowOnceEachInTurn) {
  Provide<DesktopHints>(MakeToastHints());
  HintOnce(DesktopHints::Hint::Walk);
  HintOnce(DesktopHints::Hint::Back);
  HintOnce(DesktopHints::Hint::Walk);
  app.Step();
  EXPECT_TRUE(app.SeesText("방향키로 걸어요"));
  EXPECT_FALSE(app.SeesText("Esc 키가"));
  app.Wait(4.6);
  EXPECT_TRUE(app.SeesText("Esc 키가"));
  app.Wait(5);
  EXPECT_FALSE(app.Sees("HeadUpToast"));

  Provide<DesktopHints>(MakeToastHints());
  HintOnce(DesktopHints::Hint::Walk);
  PhoneAim::Install();
  Use<Gyroscope>().SetEnabled(true);
  app.Step();
  EXPECT_FALSE(app.SeesText("방향키로 걸어요"));
  EXPECT_TRUE(app.SeesText("오른쪽 버튼을 누른 채 끌면"));
  Use<Gyroscope>().SetEnabled(false);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The TZ variable wins; a computer without a zone of its own, or on the universal one, keeps Seoul's time.
TEST(PhoneTimeZone, ComesFromTheSystemOrSeoul) {
  struct Case {
    const char* variable;
    const char* system;
    const char* phone;
  };
  for (const Case& row : {Case{"", "", "Asia/Seoul"}, Case{"", "Etc/UTC", "Asia/Seoul"}, Case{"", "UTC", "Asia/Seoul"},
                          Case{"", "Europe/Berlin", ""}, Case{"", "Asia/Seoul", ""}, Case{"UTC", "Etc/UTC", "UTC"},
                          Case{"America/New_York", "", "America/New_York"}}) {
    EXPECT_EQ(PhoneTimeZone(row.variable, row.system), row.phone) << row.variable << " / " << row.system;
  }
}

}  // namespace
}  // namespace platform
