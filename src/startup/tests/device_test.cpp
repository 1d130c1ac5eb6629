#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gmock/gmock.h>

#include "api/login.h"
#include "api/system.h"
#include "net/command/web_net_manager.h"
#include "platform/android_bridge.h"
#include "platform/contacts_file.h"
#include "platform/device_profile.h"
#include "platform/files.h"
#include "platform/permissions.h"
#include "startup/device/custom_android_native.h"
#include "startup/device/local_notification.h"
#include "startup/device/plugin_manager.h"
#include "startup/device/qv_push_service_manager.h"
#include "startup/device/ui_push_noti.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class Contacts : public AppTest {
 protected:
  void SetUp() override {
    SceneObject::Create(std::string(AndroidBridge::kPluginObject))->AddComponent<PluginManager>();
    PluginManager::Instance()->PhoneNumberInfoResponseMsg = {this, [this](const auto* list) {
                                                               answered = true;
                                                               if (list)
                                                                 received = *list;
                                                               else
                                                                 received.reset();
                                                             }};
  }
  static std::string FilePath() { return Use<DataFolders>().persistent + PluginManager::PHONE_NUMBER_FILE_NAME; }

  bool answered = false;
  std::optional<std::vector<PluginManager::UserPhoneNumberInfo>> received;
};

TEST_F(Contacts, ThePluginWritesThePhonesContactsOnceThePlayerAllowsIt) {
  phone.device->contacts = {{.name = "김하늘", .phone = "010-2345-6789"}, {.name = "이도윤", .phone = "+82 10 3456"}};
  PluginManager::Instance()->RequestPhoneNumberInfo();
  app->WaitUntil([&] { return answered; });
  ASSERT_TRUE(received);
  ASSERT_EQ(received->size(), 2u);
  EXPECT_EQ((*received)[0].FullName, "김하늘");
  EXPECT_EQ((*received)[1].Phone, "+82 10 3456");
}

TEST_F(Contacts, ARefusalGivesNull) {
  phone.permissions->answers[std::string(Permissions::kContacts)] = Permissions::Answer::Denied;
  PluginManager::Instance()->RequestPhoneNumberInfo();
  app->WaitUntil([&] { return answered; });
  EXPECT_FALSE(received);
}

// The invitation popup waits behind its overlay, so every answer must reach it.
TEST_F(Contacts, AMissingOrDamagedFileGivesNull) {
  const Bytes whole = WriteContactsFile({{.name = "박서연", .phone = "01045678901"}});
  for (const std::optional<Bytes>& file :
       {std::optional<Bytes>(), std::optional(Bytes(whole.begin(), whole.end() - 3))}) {
    Files::Remove(FilePath());
    if (file) Files::Write(FilePath(), *file);
    answered = false;
    received.emplace();
    PluginManager::Instance()->PhoneNumberInfoResponse("true");
    EXPECT_TRUE(answered);
    EXPECT_FALSE(received);
  }
}

// A count of none or less is a list without contacts, not a refusal.
TEST_F(Contacts, ACountOfNoneOrLessGivesAnEmptyList) {
  for (const Bytes& file : {Bytes{0, 0, 0, 0}, Bytes{0xFF, 0xFF, 0xFF, 0xFF}}) {
    Files::Write(FilePath(), file);
    received.reset();
    PluginManager::Instance()->PhoneNumberInfoResponse("true");
    ASSERT_TRUE(received);
    EXPECT_TRUE(received->empty());
  }
}

// A photo that claims to be vast and is not a picture allocates nothing, and leaves the contact without one.
TEST_F(Contacts, AnUndecodablePhotoGivesNoThumbnail) {
  Bytes file = WriteContactsFile({{.name = "최민준",
                                   .phone = "01056789012",
                                   .photo = Contact::Photo{1 << 30, 1 << 30, ToBytes("not a picture")}}});
  file[4 + 4 + 9 + 4 + 11] = 2;  // any flag but 0 means a photo
  Files::Write(FilePath(), file);
  PluginManager::Instance()->PhoneNumberInfoResponse("true");
  ASSERT_TRUE(received);
  ASSERT_EQ(received->size(), 1u);
  EXPECT_EQ((*received)[0].FullName, "최민준");
  EXPECT_EQ((*received)[0].Thumnail, nullptr);
}

// The picture's own size wins over the one the file claims beside it.
TEST_F(Contacts, APhotoBecomesAThumbnailOfItsOwnSize) {
  const TexturePtr photo = Texture::Create(3, 2);
  Files::Write(FilePath(),
               WriteContactsFile(
                   {{.name = "정유나", .phone = "01067890123", .photo = Contact::Photo{64, 64, photo->EncodePng()}}}));
  PluginManager::Instance()->PhoneNumberInfoResponse("true");
  ASSERT_TRUE(received);
  ASSERT_EQ(received->size(), 1u);
  const TexturePtr& thumbnail = (*received)[0].Thumnail;
  ASSERT_TRUE(thumbnail);
  EXPECT_EQ(std::pair(thumbnail->Width(), thumbnail->Height()), std::pair(3, 2));
}

// Without a listener the answer is still read, and goes to nobody.
TEST_F(Contacts, AnAnswerWithoutAListenerIsReadForNobody) {
  PluginManager::Instance()->PhoneNumberInfoResponseMsg = nullptr;
  phone.device->contacts = {{.name = "한지우", .phone = "01078901234"}};
  PluginManager::Instance()->RequestPhoneNumberInfo();
  app->WaitUntil([&] { return app->Logged("PhoneNumberInfo 5"); });
  EXPECT_FALSE(answered);
}

// Texts are decoded as UTF-8: Korean comes out unchanged, and a broken sequence reads as one replacement character.
TEST_F(Contacts, NamesAreDecodedAsTheDefaultTextEncoding) {
  Files::Write(FilePath(), WriteContactsFile({{.name = "김\xFF하늘", .phone = "010\xE3\x80"}}));
  PluginManager::Instance()->PhoneNumberInfoResponse("true");
  ASSERT_TRUE(received);
  ASSERT_EQ(received->size(), 1u);
  EXPECT_EQ((*received)[0].FullName, "김\uFFFD하늘");
  EXPECT_EQ((*received)[0].Phone, "010\uFFFD");
}

// The file's numbers are signed, 32 bits and big-endian.
TEST(PhoneNumberFile, NumbersAreSignedAndBigEndian) {
  struct Case {
    std::array<uint8_t, 4> bytes;
    int32_t value;
  };
  for (const Case& c : {Case{{0, 0, 0, 1}, 1}, Case{{0, 0, 1, 0}, 256}, Case{{0x12, 0x34, 0x56, 0x78}, 0x12345678},
                        Case{{0xFF, 0xFF, 0xFF, 0xFF}, -1}, Case{{0x80, 0, 0, 0}, INT32_MIN}}) {
    EXPECT_EQ(PluginManager::byteArrayToInt(c.bytes), c.value) << c.value;
  }
}

// Any flag but 0 is followed by a photo block: the record after it is read from where the block ends.
TEST(PhoneNumberFile, AnyNonZeroPhotoFlagIsFollowedByAPhotoBlock) {
  for (const uint8_t flag : {uint8_t{1}, uint8_t{2}, uint8_t{0xFF}}) {
    const Bytes file{0, 0, 0, 2,                                                // two contacts
                     0, 0, 0, 1, 'a', 0, 0, 0, 1, '1', flag,                    // name, phone, flag
                     0, 0, 0, 4, 0,   0, 0, 4, 0, 0,   0,    3, 'x', 'y', 'z',  // width, height, photo
                     0, 0, 0, 1, 'b', 0, 0, 0, 1, '2', 0};
    const auto contacts = PluginManager::ReadPhoneNumberFile(file);
    ASSERT_TRUE(contacts) << int{flag};
    ASSERT_EQ(contacts->size(), 2u);
    ASSERT_TRUE((*contacts)[0].photo) << int{flag};
    EXPECT_EQ((*contacts)[0].photo->file, (Bytes{'x', 'y', 'z'}));
    EXPECT_EQ((*contacts)[1].name, "b");
    EXPECT_FALSE((*contacts)[1].photo);
  }
}

class Push : public AppTest {
 protected:
  static void StartManager() { SceneObject::Create("QVPushServiceManager")->AddComponent<QVPushServiceManager>(); }
  static void LogInCompletes() { GetApi<API::LoginProc>().CompleteLoginCallback(); }
  // The server sends a member's pushes to the phone whose token that member's session registered.
  void StartSignedIn() {
    SignIn();
    StartManager();
    app->WaitForIdle();
    LogInCompletes();
    app->WaitForIdle();
    ASSERT_EQ(server.Count("AI904"), 1);
  }
};

// A second manager, from a later load of its scene, must not register a second time.
TEST_F(Push, TheTokenIsSentOnceAfterTheLoginWhateverManagersWake) {
  SignIn();
  StartManager();
  StartManager();
  app->WaitUntil([&] { return app->Logged("Received a push registration token"); });
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI904"), 0);
  LogInCompletes();
  app->WaitForIdle();
  ASSERT_EQ(server.Count("AI904"), 1);
  EXPECT_EQ(server.Member()["push_token"].AsString(), server.LastRequest("AI904").Value("push_token"));
  EXPECT_FALSE(app->Logged(server.LastRequest("AI904").Value("push_token")));
}

// Every token waits for the login; a logout ends the manager, and a new one waits for the next login.
TEST_F(Push, EachTokenIsSentAfterTheLoginThatFollowsIt) {
  SignIn();
  StartManager();
  app->WaitForIdle();
  Use<PushService>().TokenReceived("second-token");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI904"), 0);
  LogInCompletes();
  app->WaitForIdle();
  ASSERT_EQ(server.Count("AI904"), 2);
  EXPECT_EQ(server.LastRequest("AI904").Value("push_token"), "second-token");

  GetApi<API::LogOutProc>().Request();
  app->WaitUntil([] { return !QVPushServiceManager::Instance(); });
  SignIn();  // which clears the server's log
  StartManager();
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI904"), 0);
  LogInCompletes();
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI904"), 1);
}

TEST_F(Push, APushShowsAsAHeadUpToast) {
  StartSignedIn();
  server.Push(R"({"title": "보스 출현!", "body": "시청 앞에 도깨비가 나타났어요", "link": "", "data": {"evt": "7"}})");
  phone.push->Poll();
  app->WaitFor("보스 출현!");
  EXPECT_TRUE(app->Logged("evt: 7"));
}

// A push without a notification part shows nothing. Of deep links, only one under "SPC" that names no "cid" is told
// as an error; the error comes last, as the log keeps every line, and no link begins another.
TEST_F(Push, ADeepLinkIsOnlyLogged) {
  StartSignedIn();
  for (const auto& [link, error] :
       std::vector<std::pair<std::string, bool>>{{"https://trovi.example/share/video7", false},
                                                 {"https://trovi.example/SPC/share/cid42/x", false},
                                                 {"https://trovi.example/SPC/event7", true}}) {
    server.Push(R"({"title": "", "body": "", "link": ")" + link + R"(", "data": {}})");
    phone.push->Poll();
    app->WaitUntil([&] { return app->Logged("Received dynamic link " + link); });
    EXPECT_TRUE(app->Logged("link: " + link));
    EXPECT_EQ(app->Logged("SPC Sprit Error"), error) << link;
  }
  EXPECT_TRUE(app->Logged("from: /topics/TestTopic"));
  EXPECT_FALSE(app->Sees("HeadUpToast"));
}

// A push service whose dependency check and requests end as the test says, at once.
struct ScriptedPush final : PushService {
  void CheckAndFixDependencies(Callback<void(PushDependencyStatus)> done) override { done(status); }
  void EnableTokenRegistration() override { ++registrations; }
  void Subscribe(const std::string&, TaskDone done) override { done(subscribed); }
  void RequestPermission(TaskDone done) override { done(permitted); }

  PushDependencyStatus status = PushDependencyStatus::Available;
  PushTask subscribed, permitted;
  int registrations = 0;
};

// Failed requests to the service are only logged, each inner error on a line of its own, with the service's code
// where it gave one.
TEST_F(Push, TheServicesFailuresAreOnlyLogged) {
  const auto push = std::make_shared<ScriptedPush>();
  push->subscribed = {PushTask::Outcome::Failed, {{"7", "토픽을 찾을 수 없음"}, {"", "네트워크 끊김"}}};
  push->permitted = {PushTask::Outcome::Canceled, {}};
  Provide<PushService>(push);
  StartManager();
  app->WaitUntil([&] { return app->Logged("RequestPermissionAsync canceled."); });
  EXPECT_TRUE(app->Logged("SubscribeAsync encounted an error."));
  EXPECT_TRUE(app->Logged("Error.7: 토픽을 찾을 수 없음"));
  EXPECT_TRUE(app->Logged("네트워크 끊김"));
  EXPECT_FALSE(app->Logged("Error.: "));
  EXPECT_EQ(push->registrations, 1);
  EXPECT_FALSE(app->SeesText("네트워크 끊김"));

  push->permitted = {};
  Restart();
  Provide<PushService>(push);
  StartManager();
  app->WaitUntil([&] { return app->Logged("RequestPermissionAsync completed"); });
}

// Without its dependencies the service is left alone for the run: no token, no topic, no links.
TEST_F(Push, WithoutItsDependenciesTheManagerStaysIdle) {
  const auto push = std::make_shared<ScriptedPush>();
  push->status = PushDependencyStatus::Unavailable;
  Provide<PushService>(push);
  StartManager();
  app->WaitForIdle();
  EXPECT_TRUE(app->Logged("Could not resolve all push dependencies: Unavailable"));
  EXPECT_EQ(push->registrations, 0);
  EXPECT_FALSE(app->Logged("SubscribeAsync"));
  push->DynamicLinkReceived("https://trovi.example/SPC/event7");
  EXPECT_FALSE(app->Logged("Received dynamic link"));
}

// Hears the plugins' calls, and answers nothing.
struct RecordingBridge final : AndroidBridge {
  void CallStatic(std::string_view javaClass, std::string_view method, const Json& arguments) override {
    calls.push_back({std::string(javaClass) + "." + std::string(method), arguments});
  }
  void CallActivity(std::string_view) override {}
  std::string AskSystemService(std::string_view, std::string_view) override { return {}; }
  void RequestAdvertisingId(AdvertisingIdCallback) override {}

  std::vector<std::pair<std::string, Json>> calls;
};

// The plugin takes fifteen arguments in its own order: the message twice (the second is the ticker), the sound name
// before vibration, a fixed small icon, the colour as one RGB number and the actions as a list, or null without any.
TEST_F(AppTest, AHeadUpNotificationGivesThePluginItsArgumentsInItsOrder) {
  const auto bridge = std::make_shared<RecordingBridge>();
  Provide<AndroidBridge>(bridge);
  EXPECT_EQ(LocalNotification::SendHeadUpNotification(7, 1500, "보스 출현!", "시청 앞", Color::White(), true, false,
                                                      true, "big_icon", "ding", "default"),
            7);
  LocalNotification::SendHeadUpNotification(8, 0, "t", "m", Color{1, 0.5f, 0, 1}, false, true, false, "", "", "event",
                                            {{"open", "열기"}});
  ASSERT_EQ(bridge->calls.size(), 2u);
  EXPECT_EQ(bridge->calls[0].first, "com.Velkor.TroviNative.LocalNotificationManager.SetHeadUpNotification");
  const std::string package = Use<DeviceProfile>().packageName;
  EXPECT_EQ(bridge->calls[0].second.Dump(),
            Json::Array({7, 1500, "보스 출현!", "시청 앞", "시청 앞", true, "ding", false, true, "big_icon",
                         "notify_icon_small", 16777215, package, "default", nullptr})
                .Dump());
  EXPECT_EQ(bridge->calls[1].second.Dump(),
            Json::Array({8, 0, "t", "m", "m", false, "", true, false, "", "notify_icon_small", 255 * 65536 + 128 * 256,
                         package, "event", Json::Array({Json::Object({{"identifier", "open"}, {"title", "열기"}})})})
                .Dump());
}

// The banner is made once; a message slides it down with its title and body, and a tap slides it away and hides it.
TEST_F(AppTest, ThePushBannerShowsAMessageUntilItIsTapped) {
  const Ref<UIPushNoti> banner = UIPushNoti::GetInstance();
  ASSERT_TRUE(banner);
  EXPECT_EQ(UIPushNoti::GetInstance(), banner);
  EXPECT_FALSE(app->SeesText("출석 체크"));
  banner->OnNotification("출석 체크", "보상을 받아 가세요");
  app->WaitForText("출석 체크 : 보상을 받아 가세요");
  app->Tap("Content");
  app->WaitUntilGone("Content");
  banner->OnNotification("보스 출현", "도깨비");
  app->WaitForText("보스 출현 : 도깨비");
}

// The sandbox blocks "example.fake.location"; names are compared exactly.
TEST_F(AppTest, AppsThatFakeTheLocationAreReportedOrEndTheApp) {
  struct Case {
    std::vector<std::string> installed;
    bool reported;
    bool blocked;
  };
  for (const Case& scan :
       {Case{{}, false, false}, Case{{"some.mock.gps"}, true, false}, Case{{"Example.Fake.Location"}, true, false},
        Case{{"some.mock.gps", "example.fake.location"}, false, true}}) {
    Restart();
    SignIn();
    phone.device->mockLocationApps = scan.installed;
    CustomAndroidNative::GetInstance()->areThereMockPermissionApps();
    app->WaitForIdle();
    const std::string apps = scan.installed.empty() ? "none" : scan.installed.back();
    EXPECT_EQ(server.Count("AI004"), scan.installed.empty() ? 0 : 1) << apps;
    ASSERT_EQ(server.Count("AI900"), scan.reported ? 1 : 0) << apps;
    if (scan.reported) {
      EXPECT_EQ(server.LastRequest("AI900").Value("log_code"), "L001");
      EXPECT_EQ(server.LastRequest("AI900").Value("log_content"), apps);
      EXPECT_EQ(server.LastRequest("AI900").Value("isUsedBlock"), "false");
    }
    EXPECT_EQ(app->SeesText("위치조작 툴이 감지 되었습니다"), scan.blocked) << apps;
    if (!scan.blocked) continue;
    app->Back();
    app->Tap("OK");
    EXPECT_TRUE(HasQuit());
  }
}

// The block-list command's answer is the list that a scan's finds are judged by; its auto-clickers are another list.
TEST_F(AppTest, TheBlockListCommandGivesTheScansTheirList) {
  SignIn();
  const auto native = CustomAndroidNative::GetInstance();
  EXPECT_FALSE(native->IsExistAbusingApp({"example.blocked.app"}));
  server.Reply(
      "AI004",
      R"({"result": "ok", "app_list": ["example.blocked.app"], "app_list_auto_clicker": ["example.clicker"]})");
  GetApi<API::GetAppBlockList>().Request();
  app->WaitForIdle();
  EXPECT_TRUE(native->IsExistAbusingApp({"example.blocked.app"}));
  EXPECT_FALSE(native->IsExistAbusingApp({"example.clicker"}));
}

// The reports of found apps, apart from the app logs that the refusals themselves send.
std::vector<std::string> FindsReported(const Sandbox& server) {
  std::vector<std::string> finds;
  for (const auto& log : server.Requests("AI900")) {
    if (std::ranges::count(log.keys, "log_code") && log.Value("log_code") == "L001") {
      finds.push_back(log.Value("log_content"));
    }
  }
  return finds;
}

// Three attempts at the block list in all; after them it stays empty, so even a blocked app is only reported, and the
// list is not asked for again.
TEST_F(AppTest, AnUnreachableBlockListIsTriedThreeTimesThenFindsAreOnlyReported) {
  SignIn();
  server.Refuse("AI004", "error", "목록이 없습니다", Sandbox::kAlways);
  phone.device->mockLocationApps = {"example.fake.location"};
  CustomAndroidNative::GetInstance()->areThereMockPermissionApps();
  app->WaitUntil([&] { return server.Count("AI004") == 3; });
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI004"), 3);
  EXPECT_TRUE(FindsReported(server).empty());

  CustomAndroidNative::GetInstance()->areThereMockPermissionApps();
  app->WaitUntil([&] { return !FindsReported(server).empty(); });
  EXPECT_THAT(FindsReported(server), testing::ElementsAre("example.fake.location"));
  EXPECT_EQ(server.Count("AI004"), 3);
  EXPECT_FALSE(app->SeesText("위치조작 툴이 감지 되었습니다"));
}

// A second answer that comes while the list loads meets it empty and is reported; the first is judged once it is in.
TEST_F(AppTest, AnAnswerDuringTheBlockListsLoadIsOnlyReported) {
  SignIn();
  server.Delay("AI004", 3000);
  phone.device->mockLocationApps = {"example.fake.location"};
  CustomAndroidNative::GetInstance()->areThereMockPermissionApps();
  app->WaitUntil([&] { return server.Count("AI004") == 1; });
  CustomAndroidNative::GetInstance()->areThereMockPermissionApps();
  app->WaitUntil([&] { return !FindsReported(server).empty(); });
  app->WaitUntil([&] { return app->SeesText("위치조작 툴이 감지 되었습니다"); });
  EXPECT_THAT(FindsReported(server), testing::ElementsAre("example.fake.location"));
  EXPECT_EQ(server.Count("AI004"), 1);
}

TEST_F(AppTest, TheDeviceIdIsAskedForAndNeverLogged) {
  const std::string phoneState(Permissions::kPhoneState);
  phone.permissions->answers[phoneState] = Permissions::Answer::Denied;
  bool permission = true;
  EXPECT_EQ(CustomAndroidNative::GetInstance()->GetDeviceIMEI(permission), phone.device->deviceId);
  EXPECT_FALSE(permission);
  EXPECT_EQ(phone.permissions->asked[phoneState], 1);
  phone.permissions->answers.clear();
  EXPECT_EQ(CustomAndroidNative::GetInstance()->GetDeviceIMEI(permission), phone.device->telephonyId);
  EXPECT_TRUE(permission);
  EXPECT_FALSE(app->Logged(phone.device->telephonyId));
}

// A permission service that fails when asked.
struct FailingPermissions final : Permissions {
  bool IsGranted(std::string_view /*permission*/) const override { throw std::runtime_error("no permission service"); }
  void Request(std::string_view /*permission*/, Answered /*answered*/) override {}
  bool OpenSettings() override { return false; }
};

TEST_F(AppTest, ADeviceIdThatCannotBeAskedForFallsBackToTheEnginesId) {
  Provide<Permissions>(std::make_shared<FailingPermissions>());
  bool permission = true;
  EXPECT_EQ(CustomAndroidNative::GetInstance()->GetDeviceIMEI(permission), phone.device->deviceId);
  EXPECT_FALSE(permission);
  EXPECT_TRUE(app->Logged("no permission service"));
}

// Android opens its share chooser; a profile that is no phone stands for the editor and shows the text; an iPhone has
// no Android chooser, so nothing opens.
TEST_F(AppTest, ATextIsSharedThroughTheChooserOnAndroidOnly) {
  struct Case {
    const char* platform;
    bool chooser;
    bool shown;
  };
  for (const Case& each :
       {Case{"Android", true, false}, Case{"IPhonePlayer", false, false}, Case{"WindowsPlayer", false, true}}) {
    phone.device->platformName = each.platform;
    phone.application->intents.clear();
    AndroidManager::LetsShare("제목", "내용");
    app->Step();
    ASSERT_EQ(phone.application->intents.size(), each.chooser ? 1u : 0u) << each.platform;
    if (each.chooser) {
      const Intent& intent = phone.application->intents[0];
      EXPECT_EQ(intent.action, "android.intent.action.SEND");
      const Json data = Json::Parse(intent.data);
      EXPECT_EQ(data["type"].AsString(), "text/plain");
      EXPECT_EQ(data["android.intent.extra.SUBJECT"].AsString(), "제목");
      EXPECT_EQ(data["android.intent.extra.TEXT"].AsString(), "내용");
      EXPECT_EQ(data["chooser"].AsString(), "Share your high score");
    }
    EXPECT_EQ(app->SeesText("제목\n내용"), each.shown) << each.platform;
    if (each.shown) app->Tap("OK");
  }
  phone.device->platformName = "Android";
}

// As the system lists them: by their index. Read from the system's own files, not through the code under test.
std::string FirstInterfaceAddressOnFile() {
  int lowest = 0;
  std::string address;
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net")) {
    int index = 0;
    std::ifstream(entry.path() / "ifindex") >> index;
    if (lowest != 0 && index >= lowest) continue;
    lowest = index;
    std::ifstream(entry.path() / "address") >> address;
  }
  std::erase(address, ':');
  std::ranges::transform(address, address.begin(), [](unsigned char c) { return std::toupper(c); });
  return address;
}

TEST_F(AppTest, TheMacAddressComesFromTheWifiServiceOnAndroidAndTheFirstInterfaceOnAnIPhone) {
  for (const auto& [platform, expected] :
       std::vector<std::pair<std::string, std::string>>{{"Android", phone.device->macAddress},
                                                        {"IPhonePlayer", FirstInterfaceAddressOnFile()},
                                                        {"WindowsPlayer", ""}}) {
    phone.device->platformName = platform;
    EXPECT_EQ(CustomAndroidNative::GetInstance()->GetDeviceMac(), expected) << platform;
  }
  phone.device->platformName = "Android";
}

}  // namespace
}  // namespace Trovi
