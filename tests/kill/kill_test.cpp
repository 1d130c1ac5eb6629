#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "child.h"
#include "member_folder.h"
#include "platform/permissions.h"
#include "platform/settings.h"
#include "support/app/sandbox.h"
#include "support/app/secrets_watch.h"
#include "support/temp_folder.h"

namespace Trovi {
namespace {

using platform::TempFolder;

constexpr double kMarkWait = 90;
constexpr char kPassword[] = "trovi1234!";  // the ready member's
constexpr char kOutside[] = "0x9e1c5b7a3d2f4e6c8a0b1d3f5e7c9a2b4d6f8e0a";
// The order's reply is held this long, so that the app can be killed while the order is out.
constexpr int kHeldMilliseconds = 4000;

// When the app is killed: before it sends the order, at once as the player sends it (the order may or may not have
// left), while the order is out, or once the reply has come.
enum class Moment { BeforeTheOrder, RightAfterTheTap, WhileItIsOut, AfterTheReply };

// One order that a kill must neither lose nor double. The steps walk the app from its home page to the moment just
// before the order goes out; `send` sends it. `done` counts, in the server's state, the times the order happened.
struct Order {
  const char* name;
  const char* code;
  std::function<std::vector<std::string>(const std::string& otpCode)> steps;
  std::string send;
  std::function<int(const Sandbox& server)> done;
  // The steps after a restart that find, on the screen, where things stand in the server's state.
  std::function<std::vector<std::string>(const Sandbox& server)> look;
  // A store's purchase that was paid for and not yet finished is handed over again at the next start, and sent again;
  // the server credits a receipt once.
  bool sentAgainOnStart = false;
};

int Movements(const Json& member, const std::string& kind) {
  int count = 0;
  for (const Json& movement : member["token_history"].Items()) count += movement["kind"].AsString() == kind;
  return count;
}

// Point movements whose reason ends so: " 구매" for a purchase, " 응모" for a raffle entry.
int PointMovements(const Json& member, const std::string& reasonEnd) {
  int count = 0;
  for (const Json& movement : member["point_history"].Items())
    count += movement["reason"].AsString().ends_with(reasonEnd);
  return count;
}

std::string Balance(const Json& member) { return member["tokens"]["QRB"].AsString(); }

// 12500 as the app shows it, "12,500".
std::string Grouped(int64_t number) {
  std::string digits = std::to_string(number);
  for (int at = static_cast<int>(digits.size()) - 3; at > (digits[0] == '-' ? 1 : 0); at -= 3) digits.insert(at, ",");
  return digits;
}

std::vector<std::string> Joined(std::vector<std::string> first, const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// The main scene has no door to the mall (the shopping mission's leads to the news); the gallery's is taken.
const std::vector<std::string> kToTheMall = {"open shop/mall/shop_page"};
// From the home page to the detail of the chicken category's first coupon.
const std::vector<std::string> kToACoupon = Joined(
    kToTheMall, {"tap \"치킨\"", "tap \"황금 후라이드 치킨\"/MoreInfo_Btn", "wait UILeafletMallCouponDetailPopUp"});

std::vector<std::string> ShopLook(const Sandbox& server) {
  const Json member = server.Member();
  return Joined(kToTheMall, {"expect LPPoint_Text " + Grouped(member["points"].AsInt64())});
}

std::vector<std::string> StakingLook(const Sandbox& server) {
  const Json member = server.Member();
  const bool staked = member["staking"]["serialno"].AsInt() != 0;
  return {"tap Staking_Btn",
          std::string("expect UIStakingMainPopUp ") + (staked ? "브론즈" : "아직 가입한 스테이킹이 없어요")};
}

std::function<int(const Sandbox&)> OfMember(std::function<int(const Json&)> count) {
  return [count](const Sandbox& server) { return count(server.Member()); };
}

int BatteryPurchases(const Json& member) { return member["daily"]["battery_purchases"].AsInt(); }

std::vector<std::string> CashMallLook(const Sandbox& server) {
  const Json member = server.Member();
  return {"open shop/mall/cash_mall_tab", "expect ShopPage (" + std::to_string(BatteryPurchases(member)) + "/3)"};
}

std::vector<std::string> WalletLook(const Sandbox& server) {
  const Json member = server.Member();
  return {"tap ElectronicWallet_Toggle", "expect Wallet_List " + Balance(member)};
}

// The camera and the microphone allowed, as a player answered before.
void AllowCameraAndMicrophone(const std::string& phone) {
  platform::Settings settings(phone);
  for (std::string_view permission : {platform::Permissions::kCamera, platform::Permissions::kMicrophone}) {
    settings.SetString("desktop.permission." + std::string(permission), "granted");
  }
}

// The recorder's files: its segments and what is made of them.
std::vector<std::string> MakerFiles(const std::string& phone) {
  std::vector<std::string> files;
  const std::filesystem::path folder = std::filesystem::path(phone) / "MakeVideo";
  if (!std::filesystem::exists(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  }
  return files;
}

const std::vector<std::string> kToTheRecorder = {"tap Video_Toggle", "tap Video/Shot_Btn",
                                                 "wait recoredControlUI/btn_startCapture"};

// An upload's memo, which no other video has.
constexpr char kMemo[] = "#산책 골목에서 찍은 영상";

int Uploads(const Sandbox& server) {
  int count = 0;
  const Json state = server.State();  // the videos are copied into it on first use
  for (const Json& video : state["videos"].Items()) count += video["memo"].AsString() == kMemo;
  return count;
}

std::vector<std::string> VideosLook(const Sandbox& server) {
  if (Uploads(server) == 0) return {"tap Video_Toggle", "wait Video_List"};
  return {"tap Video_Toggle", std::string("expect Video_List ") + kMemo};
}

std::vector<Order> Orders() {
  return {
      {.name = "withdrawal",
       .code = "AI602",
       .steps =
           [](const std::string& code) {
             return std::vector<std::string>{"tap ElectronicWallet_Toggle",
                                             "tap Wallet_List/Transfer_Btn",
                                             "type Count_InputField 100",
                                             std::string("type Address_InputField ") + kOutside,
                                             "tap WithDraw_Btn",
                                             "tap Step_2/Next_Btn",
                                             std::string("type Step_3/Password_InputField ") + kPassword,
                                             "tap Step_3/OK_Btn",
                                             "type Step_4/Code_InputField " + code};
           },
       .send = "tap Step_4/OK_Btn",
       .done = OfMember([](const Json& member) { return Movements(member, "withdrawal"); }),
       .look = WalletLook},
      {.name = "exchange",
       .code = "AI752",
       .steps =
           [](const std::string& code) {
             return std::vector<std::string>{"tap ElectronicWallet_Toggle",
                                             "tap Wallet_List/Exchange_Btn",
                                             "type Exchange_InputField 10",
                                             "tap Step_1/Next_Btn",
                                             std::string("type Step_2/Password_InputField ") + kPassword,
                                             "tap Step_2/OK_Btn",
                                             "type Step_3/Code_InputField " + code};
           },
       .send = "tap Step_3/OK_Btn",
       .done = OfMember([](const Json& member) { return Movements(member, "exchange"); }),
       .look = WalletLook},
      {.name = "staking",
       .code = "AI830",
       .steps =
           [](const std::string& code) {
             return std::vector<std::string>{"tap Staking_Btn",
                                             "tap UIStakingMainPopUp/Join_Btn",
                                             "tap StakingJoinStep_1/Yes_Btn",
                                             "tap StakingJoinStep_2/Join_Btn",
                                             "tap StakingJoinStep_3/Join_Btn",
                                             "tap StakingJoinStep_4/Next_Btn",
                                             std::string("type StakingJoinStep_5/Password_InputField ") + kPassword,
                                             "tap StakingJoinStep_5/Next_Btn",
                                             "type StakingJoinStep_6/OTP_InputField " + code};
           },
       .send = "tap StakingJoinStep_6/Next_Btn",
       .done = OfMember([](const Json& member) { return Movements(member, "staking"); }),
       .look = StakingLook},
      {.name = "purchase",
       .code = "AI304",
       .steps = [](const std::string&) { return Joined(kToACoupon, {"tap UILeafletMallCouponDetailPopUp/Buy_Btn"}); },
       .send = "tap \"예\"",
       .done = OfMember([](const Json& member) { return PointMovements(member, " 구매"); }),
       .look = ShopLook},
      {.name = "raffle",
       .code = "AI309",
       .steps = [](const std::string&) { return Joined(kToACoupon, {"tap UILeafletMallCouponDetailPopUp/Entry_Btn"}); },
       .send = "tap \"예\"",
       .done = OfMember([](const Json& member) { return PointMovements(member, " 응모"); }),
       .look = ShopLook},
      {.name = "store",
       .code = "AI755",
       .steps =
           [](const std::string&) {
             return std::vector<std::string>{"open shop/mall/cash_mall_tab", "tap Cell_1/Buy_Btn", "tap \"예\"",
                                             "wait Pay_Btn"};
           },
       .send = "tap Pay_Btn",
       .done = OfMember(BatteryPurchases),
       .look = CashMallLook,
       .sentAgainOnStart = true},
      {.name = "upload",
       .code = "AI699",
       .steps =
           [](const std::string&) {
             return Joined(kToTheRecorder,
                           {"tap recoredControlUI/btn_startCapture", "wait btn_minimumRecordTimeIcon",
                            "tap recoredControlUI/btn_startCapture", "tap btn_minimumRecordTimeIcon",
                            "tap panel_viewRecordVideo/btn_next", std::string("type input_hashNContent ") + kMemo});
           },
       .send = "tap btn_upload",
       .done = Uploads,
       .look = VideosLook},
  };
}

std::string Here() { return std::filesystem::canonical("/proc/self/exe").parent_path().string(); }

// The real app against the sandbox, with a member who has a wallet and an authenticator, on a frozen clock.
class KillBase : public testing::Test {
 protected:
  // Whatever the runs sent, nothing secret reached the app's whole log or its outbox.
  void TearDown() override {
    secrets.Keep(kPassword);
    secrets.Keep(server.Control("GET", "otp")["secret"].AsString());
    for (const SeenRequest& request : server.Requests("any")) {
      secrets.TakeFromAnswer(request.entry.Dump());
      // The log masks what was sent secret; each such value is asked for as sent.
      for (const auto& [key, value] : request.entry["values"].Members()) {
        if (value.AsString() != "***") continue;
        secrets.TakeFromAnswer(Json::Object({{key, request.Value(key)}}).Dump());
        secrets.TakeFromAnswer(request.Deciphered(key).Dump());
      }
    }
    std::ifstream log(scripts.Path() + "/app.log");
    int lines = 0;
    for (std::string line; std::getline(log, line); ++lines) secrets.Hear(line);
    EXPECT_GT(lines, 0) << "the app logged nothing";
    secrets.Check(phone.Path() + "/outbox.jsonl");
  }

  void SetUp() override {
    server.SeedMember(R"({"wallet_address": "0x1b2d3f4a5c6e7f8091a2b3c4d5e6f708192a3b4c", "has_otp": true,
                          "points": 50000, "tutorial_status": {"main": 1}})");
    server.Control("POST", "otp", Json::Object());
    server.SetClock(server.Now(), true);
    bench::RememberReadyMember(server, phone.Path());
    AllowCameraAndMicrophone(phone.Path());
    server.ClearLog();
  }

  // Starts the app on the member's folder and waits until it has played these steps, after closing the advert that
  // greets a returning player.
  std::unique_ptr<bench::Child> Walk(const std::vector<std::string>& steps) {
    std::vector<std::string> all = Joined({"close AdvertSheet/Close_Btn"}, steps);
    const std::string script = scripts.Path() + "/" + std::to_string(++runs) + ".txt";
    std::ofstream file(script);
    for (const std::string& step : all) file << step << "\n";
    file.close();
    auto app = std::make_unique<bench::Child>(
        std::vector<std::string>{Here() + "/trovi", "--server", server.Url(), "--data-dir", phone.Path()},
        scripts.Path() + "/app.log",
        std::vector<std::string>{"TROVI_SCRIPT=" + script, "QT_QPA_PLATFORM=offscreen", "TROVI_LOG=debug"});
    MarksUpToStep(*app, all.size());
    return app;
  }

  // Throws on a step that could not be done.
  static void MarksUpToStep(bench::Child& app, size_t step) {
    const std::string wanted = "step " + std::to_string(step);
    for (std::string last; last != wanted;) {
      const auto marks = app.MarksUntil("step", kMarkWait);
      if (!marks) throw std::runtime_error("the app ended or stalled before " + wanted);
      if (marks->back().find(" failed: ") != std::string::npos) throw std::runtime_error(marks->back());
      last = marks->back();
    }
  }

  std::string Code() const { return server.Control("GET", "otp")["code"].AsString(); }

  static void WaitUntil(const std::function<bool()>& done, double seconds) {
    for (const double end = bench::Now() + seconds; !done() && bench::Now() < end;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  // With TROVI_SHOTS naming a folder, a step that keeps the screen there.
  static std::vector<std::string> ShotIfAsked() {
    const char* shots = std::getenv("TROVI_SHOTS");
    if (!shots || !*shots) return {};
    std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
    test = test.substr(test.rfind('/') + 1);
    return {"shot " + std::string(shots) + "/kill-" + test + ".png"};
  }

  SecretsWatch secrets;
  TempFolder serverFolder, phone, scripts;
  Sandbox server{serverFolder.Path()};
  int runs = 0;
};

class Kill : public KillBase, public testing::WithParamInterface<std::tuple<size_t, Moment>> {};

TEST_P(Kill, AKilledOrderHappensOnceOrNotAtAllAndTheRestartedAppShowsWhereThingsStand) {
  const auto [index, moment] = GetParam();
  const Order order = Orders()[index];
  const Json before = server.Member();
  const int already = order.done(server);
  std::vector<std::string> steps = order.steps(Code());
  if (moment != Moment::BeforeTheOrder) steps.push_back(order.send);
  // The server does the order at once and holds its answer back.
  if (moment == Moment::WhileItIsOut) server.Delay(order.code, kHeldMilliseconds);
  {
    const auto app = Walk(steps);
    // The server logs an order as it takes it, and holds the answer from then on.
    if (moment == Moment::WhileItIsOut) {
      WaitUntil([&] { return server.Count(order.code) > 0; }, kMarkWait);
      ASSERT_GT(server.Count(order.code), 0) << "the order never went out";
    }
    if (moment == Moment::AfterTheReply) {
      WaitUntil([&] { return order.done(server) > already; }, 30);
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    app->Kill();
  }
  // An order that reached the server as the app died is still done there.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const int sent = server.Count(order.code);
  const int happened = order.done(server) - already;
  if (moment == Moment::RightAfterTheTap) {
    EXPECT_LE(sent, 1);
  } else {
    EXPECT_EQ(sent, moment == Moment::BeforeTheOrder ? 0 : 1);
  }
  EXPECT_EQ(happened, sent);
  if (moment == Moment::BeforeTheOrder) {
    EXPECT_EQ(server.Member()["tokens"].Dump(), before["tokens"].Dump());
  }

  // A store's purchase that was paid for and whose receipt no answer confirmed is handed over at the next start.
  const bool handedOver =
      order.sentAgainOnStart && (moment == Moment::WhileItIsOut || moment == Moment::RightAfterTheTap);
  if (handedOver) {
    const auto app = Walk({});
    WaitUntil([&] { return order.done(server) > already; }, 20);
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  const int finally = handedOver ? 1 : happened;
  EXPECT_EQ(order.done(server) - already, finally) << "a paid purchase was lost";

  // Started again, it sends nothing of that order by itself and shows the server's figures.
  Walk(Joined(order.look(server), ShotIfAsked()));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(server.Count(order.code), sent + (handedOver ? 1 : 0));
  EXPECT_EQ(order.done(server) - already, finally) << "the restarted app did it again";
}

// A recording is the phone's alone: killed while it runs, it leaves a half segment, which the maker clears as it opens
// again, so that no half clip is ever offered or sent.
TEST_F(KillBase, ARecordingKilledWhileItRunsLeavesNoHalfClipOnceTheMakerOpensAgain) {
  {
    const auto app = Walk(Joined(kToTheRecorder, {"tap recoredControlUI/btn_startCapture"}));
    WaitUntil([&] { return !MakerFiles(phone.Path()).empty(); }, 10);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ASSERT_FALSE(MakerFiles(phone.Path()).empty()) << "nothing was being recorded";
    app->Kill();
  }
  const auto app = Walk(Joined(kToTheRecorder, ShotIfAsked()));
  EXPECT_THAT(MakerFiles(phone.Path()), testing::IsEmpty());
}

std::string CaseName(const testing::TestParamInfo<std::tuple<size_t, Moment>>& info) {
  const char* moments[] = {"Before", "RightAfterTheTap", "WhileOut", "After"};
  return std::string(Orders()[std::get<0>(info.param)].name) + "_" + moments[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Orders, Kill,
                         testing::Combine(testing::Range<size_t>(0, Orders().size()),
                                          testing::Values(Moment::BeforeTheOrder, Moment::RightAfterTheTap,
                                                          Moment::WhileItIsOut, Moment::AfterTheReply)),
                         CaseName);

}  // namespace
}  // namespace Trovi
