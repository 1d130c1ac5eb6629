#include <chrono>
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
#include "support/app/sandbox.h"
#include "support/temp_folder.h"

namespace Trovi {
namespace {

using platform::TempFolder;

constexpr double kMarkWait = 90;
constexpr char kPassword[] = "trovi1234!";  // the ready member's
constexpr char kOutside[] = "0x9e1c5b7a3d2f4e6c8a0b1d3f5e7c9a2b4d6f8e0a";
// The order's reply is held this long, so that the app can be killed while the order is out.
constexpr int kHeldMilliseconds = 4000;

// When the app is killed: before it sends the order, while the order is out, or once the reply has come.
enum class Moment { BeforeTheOrder, WhileItIsOut, AfterTheReply };

// One order that a kill must neither lose nor double. The steps walk the app from its home page to the moment just
// before the order goes out; `send` sends it. `done` counts, in the server's state, the times the order happened.
struct Order {
  const char* name;
  const char* code;
  std::function<std::vector<std::string>(const std::string& otpCode)> steps;
  std::string send;
  std::function<int(const Json& member)> done;
  // What the app shows after a restart, and the text of it that tells where things stand.
  std::function<std::vector<std::string>(const Json& member)> look;
};

int Movements(const Json& member, const std::string& kind) {
  int count = 0;
  for (const Json& movement : member["token_history"].Items()) count += movement["kind"].AsString() == kind;
  return count;
}

std::string Balance(const Json& member) { return member["tokens"]["QRB"].AsString(); }

std::vector<std::string> WalletLook(const Json& member) {
  return {"tap ElectronicWallet_Toggle", "expect Wallet_List " + Balance(member)};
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
       .done = [](const Json& member) { return Movements(member, "withdrawal"); },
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
       .done = [](const Json& member) { return Movements(member, "exchange"); },
       .look = WalletLook},
  };
}

std::string Here() { return std::filesystem::canonical("/proc/self/exe").parent_path().string(); }

// The real app against the sandbox, with a member who has a wallet and an authenticator, on a frozen clock.
class Kill : public testing::TestWithParam<std::tuple<size_t, Moment>> {
 protected:
  void SetUp() override {
    server.SeedMember(R"({"wallet_address": "0x1b2d3f4a5c6e7f8091a2b3c4d5e6f708192a3b4c", "has_otp": true})");
    server.Control("POST", "otp", Json::Object());
    server.SetClock(server.Now(), true);
    bench::RememberReadyMember(server, phone.Path());
    server.ClearLog();
  }

  // Starts the app on the member's folder, playing these steps.
  std::unique_ptr<bench::Child> Start(const std::vector<std::string>& steps) {
    const std::string script = scripts.Path() + "/" + std::to_string(++runs) + ".txt";
    std::ofstream file(script);
    for (const std::string& step : steps) file << step << "\n";
    file.close();
    return std::make_unique<bench::Child>(
        std::vector<std::string>{Here() + "/trovi", "--server", server.Url(), "--data-dir", phone.Path()},
        scripts.Path() + "/app.log", std::vector<std::string>{"TROVI_SCRIPT=" + script, "QT_QPA_PLATFORM=offscreen"});
  }

  // The marks up to that step's; fails on a step that could not be done.
  static std::vector<std::string> MarksUpToStep(bench::Child& app, size_t step) {
    std::vector<std::string> all;
    const std::string wanted = "step " + std::to_string(step);
    while (all.empty() || all.back() != wanted) {
      const auto marks = app.MarksUntil("step", kMarkWait);
      if (!marks) throw std::runtime_error("the app ended or stalled before " + wanted);
      for (const std::string& mark : *marks) {
        if (mark.starts_with("script-error")) throw std::runtime_error(mark);
      }
      all.insert(all.end(), marks->begin(), marks->end());
    }
    return all;
  }

  std::string Code() const { return server.Control("GET", "otp")["code"].AsString(); }

  static void WaitUntil(const std::function<bool()>& done, double seconds) {
    for (const double end = bench::Now() + seconds; !done() && bench::Now() < end;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }

  TempFolder serverFolder, phone, scripts;
  Sandbox server{serverFolder.Path()};
  int runs = 0;
};

TEST_P(Kill, AKilledOrderHappensOnceOrNotAtAllAndTheRestartedAppShowsWhereThingsStand) {
  const auto [index, moment] = GetParam();
  const Order order = Orders()[index];
  const Json before = server.Member();
  const int already = order.done(before);
  std::vector<std::string> steps = order.steps(Code());
  if (moment == Moment::WhileItIsOut) server.Delay(order.code, kHeldMilliseconds);
  const size_t walked = steps.size();
  if (moment != Moment::BeforeTheOrder) steps.push_back(order.send);
  {
    const auto app = Start(steps);
    MarksUpToStep(*app, steps.size());
    if (moment == Moment::WhileItIsOut) std::this_thread::sleep_for(std::chrono::milliseconds(kHeldMilliseconds / 4));
    if (moment == Moment::AfterTheReply) WaitUntil([&] { return order.done(server.Member()) > already; }, 30);
    if (moment == Moment::AfterTheReply) std::this_thread::sleep_for(std::chrono::seconds(1));
    app->Kill();
  }
  // A held reply still takes effect on the server; let it.
  if (moment == Moment::WhileItIsOut) std::this_thread::sleep_for(std::chrono::milliseconds(kHeldMilliseconds));
  const int sent = server.Count(order.code);
  EXPECT_EQ(sent, moment == Moment::BeforeTheOrder ? 0 : 1) << "after " << walked << " steps";

  // Started again, it sends nothing of that order by itself and shows the server's figures.
  const Json after = server.Member();
  const std::vector<std::string> look = order.look(after);
  const auto app = Start(look);
  MarksUpToStep(*app, look.size());
  EXPECT_EQ(order.done(after) - already, moment == Moment::BeforeTheOrder ? 0 : 1);
  EXPECT_EQ(server.Count(order.code), sent);
  if (moment == Moment::BeforeTheOrder) {
    EXPECT_EQ(after["tokens"].Dump(), before["tokens"].Dump());
  }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<size_t, Moment>>& info) {
  const char* moments[] = {"Before", "WhileOut", "After"};
  return std::string(Orders()[std::get<0>(info.param)].name) + "_" + moments[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Orders, Kill,
                         testing::Combine(testing::Range<size_t>(0, Orders().size()),
                                          testing::Values(Moment::BeforeTheOrder, Moment::WhileItIsOut,
                                                          Moment::AfterTheReply)),
                         CaseName);

}  // namespace
}  // namespace Trovi
