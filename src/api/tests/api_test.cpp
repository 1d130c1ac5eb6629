/*
 * Gives the command tests their surroundings: doubles for the features that reply handlers call,
 * bare scenes, and helpers that choose the server's answer. Each call on a double adds a line to
 * the test's `_steps`, in the order of the calls, so a test can compare whole sequences. Answer
 * and Refuse set the reply before they send the command. SetUp must run first, since handlers skip
 * the interfaces that nobody provides.
 */
#include "api/tests/api_test.h"

#include "api/needs.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/base/format.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "net/session.h"
#include "records/login.h"
#include "records/mini_game.h"

namespace Trovi::API {
namespace {

template <class... Need>
struct Noting : Need... {
  // Provides the same object once for each interface in the list, so one added to the list is
  // registered too.
  static void ProvideAll(const std::shared_ptr<Noting>& features) { (Provide<Need>(features), ...); }
};

class NotingFeatures : public Noting<LoginKeeper, AccountPopups, PushListener, PlayEnergy, DailyResetTimer, MainScreen,
                                     GameHandOff, RandomBoxStock, StakingTimer, VipCounters, WalletScreens> {
 public:
  explicit NotingFeatures(Callback<void(std::string)> note) : _note(std::move(note)) {}

  void WriteLoginInfo(const LoginData& data, const std::string& id) override {
    _note(Format("keep {0} {1}", id, data.passwd_token));
    // The one double that acts as well as notes: requests after the login need the session in
    // their cookie.
    if (!data.sess_id.empty()) Session::SetId(data.sess_id);
  }
  void WriteLoginToken(const std::string& token) override { _note("keep " + token); }
  void EraseLogin() override { _note("erase login"); }
  void OpenLogin() override { _note("open login"); }
  void CloseLogin() override { _note("close login"); }
  void CloseChangePassword() override { _note("close password"); }
  void CloseChangeNickName() override { _note("close nickname"); }
  void Stop() override { _note("stop push"); }
  void RequestStatus() override { _note("ask energy"); }
  void Spend(Game game) override { _note(game == Game::BasketBall ? "spend on basketball" : "spend on tokens"); }
  void Start(int seconds) override { _note(Format("reset in {0}", seconds)); }
  void ShowMissionBadge(bool lit) override { _note(lit ? "badge on" : "badge off"); }
  void RequestAllMissionStatus() override { _note("ask missions"); }
  void ShowHomePage() override { _note("home"); }
  void RequestWalletList() override { _note("ask wallets"); }
  void PrepareTokenFinding(const std::string& session) override { _note("mine " + session); }
  void PrepareBasketball(const SummonPibboResponse& reply) override { _note(Format("play {0}", reply.limit_time)); }
  void RequestBoxes() override { _note("ask boxes"); }
  // This is StakingTimer's; the overload with seconds above belongs to DailyResetTimer.
  void Start() override { _note("check staking"); }
  void SetGradeUpValue(GRADE_UP_TYPE type, uint32_t value, bool effectPlay) override {
    // BATTERY_BUY with value 5 and no effect gives "vip 2=5 later".
    _note(Format("vip {0}={1} {2}", static_cast<int>(type), value, effectPlay ? "now" : "later"));
  }
  void OpenWithdrawPanel() override { _note("open withdraw"); }
  void CloseWithdrawPopup() override { _note("close withdraw"); }
  void CloseOtpSettingPopup() override { _note("close otp"); }
  void ResetTokenPopup() override { _note("reset token popup"); }

 private:
  Callback<void(std::string)> _note;
};

}  // namespace

void ApiTest::SetUp() {
  NotingFeatures::ProvideAll(std::make_shared<NotingFeatures>(
      Callback<void(std::string)>(this, [this](std::string step) { _steps.push_back(std::move(step)); })));
  // Each scene gets a bare template with just a popup manager, so that a handler can change scene
  // and open popups.
  for (const SCENE_GENRE scene : {SCENE_GENRE::SplashScene_new, SCENE_GENRE::MainScene,
                                  SCENE_GENRE::PibboForQuillvane_PLAYAR, SCENE_GENRE::PibboForQuillvane_FINDAR}) {
    app->Template(R"(Group { Group { objectName: "Popups"; script: "UIPopupManager" } })",
                  "scenes/" + SceneController::SceneName(scene));
  }
}

void ApiTest::Answer(ApiDataBase& command, std::string_view members) { Answer(command, Json::Parse(members)); }

void ApiTest::Answer(ApiDataBase& command, const Json& members) {
  Json answer = Json::Object({{"result", "ok"}});
  // Members are set after "ok", so a "result" among them takes its place; Refuse depends on this.
  for (const auto& [key, value] : members.Members()) answer.Set(key, value);
  server.Reply(WireCode(static_cast<int>(command.GetInfo().type)), answer.Dump());
  Send(command);
}

void ApiTest::Refuse(ApiDataBase& command, const std::string& result) {
  Answer(command, Json::Object({{"result", result}, {"result_text", kRefusal}}));
}

std::vector<std::string> ApiTest::TakeNotices() {
  std::vector<std::string> messages;
  // Hiding each notice once it is read lets the next be found and ends the loop, so a second call
  // returns nothing.
  while (const auto notice = FindOpenPopup<UINoticePopUp>()) {
    messages.push_back(notice->Child<Text>("Message_Text")->Value());
    HidePopup<UINoticePopUp>();
  }
  return messages;
}

std::string ApiTest::Scene() {
  // Without the wait, a switch under way could still report the scene being left.
  app->WaitUntil([] { return !SceneController::GetInstance()->IsSwitching(); });
  return Scenes::CurrentName();
}

}  // namespace Trovi::API
