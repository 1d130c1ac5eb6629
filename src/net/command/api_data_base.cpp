#include "net/command/api_data_base.h"

#include "core/config/global_config.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "net/command/ping_check.h"
#include "net/command/ui_progress_bar_popup.h"
#include "net/command/web_net.h"
#include "net/links.h"
#include "platform/application.h"
#include "platform/ciphers.h"

namespace Trovi {
namespace {

constexpr char kNoNetwork[] = "현재 네트워크 가 불안정합니다.\n잠시 후 다시 이용해 주세요";
constexpr char kBadAnswer[] = "현재 네트워크 가 불안정합니다(002).\n잠시 후 다시 이용해 주세요";

void Quit() { Use<Application>().Quit(); }

void ChangeSplashScene() {
  PingCheckManager::Instance()->DeInit();
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::SplashScene_new);
}

void NotifyUnlessRecording(const std::string& message, Action confirmed) {
  const auto* videoMaker = TryUse<VideoMakerPresence>();
  if (!videoMaker || !videoMaker->IsActive()) ShowNoticeOnTop(message, std::move(confirmed));
}

// Call it inside a catch block. Bad data is the server's error; anything else is our fault.
void LogHandlingFailure(API_TYPE type) {
  const std::string where = "::Exception ApiData>Complete " + WireCode(static_cast<int>(type)) + ": ";
  try {
    throw;
  } catch (const JsonError& error) {
    Log::Error(where + error.what());
  } catch (const CipherError& error) {
    Log::Error(where + error.what());
  } catch (...) {
    Log::CurrentException();
  }
}

}  // namespace

void ApiDataBase::Request(Action failed) {
  TroviWebNet::WebNetData request{
      .apiCode = WireCode(static_cast<int>(_info.type)),
      .exchange = {.url = Url(), .timeOut = static_cast<double>(_info.timeOut), .atMostOnce = Spends()},
      .CompleteCallback = {this, [this, failed](const Json& answer) { Complete(answer, failed); }},
      .ErrorCallback = {this, [this, failed](const std::string& error) { NetworkError(error, failed); }},
      .UnreadableCallback = {this, [this, failed] { Unreadable(failed); }}};
  _codec.writeRequest(*this, request.exchange);

  ++_inFlight;
  if (_info.busy) ShowPopup<UIProgressBarPopUp>();
  TroviWebNet::Request(std::move(request));
}

std::string ApiDataBase::Url() const {
  if (!FixUrl.empty()) return FixUrl;
  const auto config = GlobalConfig::GetInstance();
  return _info.urlType == URL_TYPE::API_TYPE ? config->GetDataModuleURL() : config->GetUploadBinaryFileserverURL();
}

void ApiDataBase::End() {
  --_inFlight;
  if (_info.busy) HidePopup<UIProgressBarPopUp>();
}

void ApiDataBase::Complete(const Json& answer, const Action& failed) {
  End();
  bool received = false;
  try {
    received = Dispatch(answer);
  } catch (...) {
    LogHandlingFailure(_info.type);
    OnAbort();
    NotifyUnlessRecording(kBadAnswer, nullptr);
  }
  if (!received) failed();
}

// Only a good reply is read into its record: the other members of a refusal can have any shape.
bool ApiDataBase::Dispatch(const Json& answer) {
  if (!answer.IsObject()) throw JsonError("the answer is not an object");
  const std::string result = answer["result"].AsString();
  const std::string message = answer["result_text"].AsString();
  if (result == LOGIN_CHARGING) {
    OnAbort();
    NotifyUnlessRecording(message, &Quit);
  } else if (result == NOT_LOGIN) {
    OnAbort();
    ShowNoticeOnTop(message, &ChangeSplashScene);
  } else if (IsError(result)) {
    OnReceiveError(result, message);
  } else {
    _codec.receive(*this, answer);
    return true;
  }
  return false;
}

void ApiDataBase::NetworkError(const std::string& error, const Action& failed) {
  End();
  Log::Error("::Exception ApiData>NetworkError:" + error);
  OnAbort();
  NotifyUnlessRecording(kNoNetwork, &Quit);
  failed();
}

void ApiDataBase::Unreadable(const Action& failed) {
  End();
  OnAbort();
  // An app log is mostly the report of an answer like this one, of which the player has been told.
  if (_info.type != API_TYPE::SaveAppLog) NotifyUnlessRecording(kBadAnswer, &Quit);
  failed();
}

bool ApiDataBase::IsError(const std::string& result) const { return result != OK_ERROR; }

void ApiDataBase::OnReceiveError(const std::string&, const std::string& message) { ShowNoticeOnTop(message); }

}  // namespace Trovi
