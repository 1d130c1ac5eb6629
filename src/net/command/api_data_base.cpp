#include "net/command/api_data_base.h"

#include <memory>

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
constexpr char kOrderUnsure[] =
    "응답이 늦어 처리 결과를 확인하지 못했습니다.\n지갑의 거래 내역과 잔액을 확인한 뒤\n필요하면 다시 시도해 주세요.";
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

void ApiDataBase::Request(Action failed) { Send(_ownRecord, nullptr, std::move(failed)); }

void ApiDataBase::RequestFor(const void* record, CallReplies replies) {
  Action failed = replies.failed;
  Send(record, &replies, std::move(failed));
}

// `replies` is null for the shared object, whose own hooks and handlers hear the outcome.
void ApiDataBase::Send(const void* record, const CallReplies* replies, Action failed) {
  const auto held = replies ? std::make_shared<const CallReplies>(*replies) : nullptr;
  std::unique_ptr<WebNetDataBase> request = _codec.makeRequest(record);
  request->apiCode = WireCode(static_cast<int>(_info.type));
  request->Path = Url();
  request->CompleteCallback = {
      this, [this, held, failed](const std::string& answer) { Complete(Json::Parse(answer), held.get(), failed); }};
  request->ErrorCallback = {
      this, [this, held, failed](const std::string& error) { NetworkError(error, held.get(), failed); }};
  request->TimeOut = _info.timeOut;
  request->atMostOnce = Spends() || IsOrder();
  request->resend = !IsOrder();
  request->UnreadableCallback = {this, [this, held, failed] { Unreadable(held.get(), failed); }};

  ++_inFlight;
  if (_info.progressBar) ShowPopup<UIProgressBarPopUp>();
  TroviWebNet::Request(std::move(request));
}

std::string ApiDataBase::Url() const {
  if (!FixUrl.empty()) return FixUrl;
  const auto config = GlobalConfig::GetInstance();
  return _info.urlType == URL_TYPE::API_TYPE ? config->GetDataModuleURL() : config->GetUploadBinaryFileserverURL();
}

void ApiDataBase::End() {
  --_inFlight;
  if (_info.progressBar) HidePopup<UIProgressBarPopUp>();
}

void ApiDataBase::Complete(const Json& answer, const CallReplies* replies, const Action& failed) {
  End();
  bool received = false;
  try {
    received = Dispatch(answer, replies);
  } catch (...) {
    LogHandlingFailure(_info.type);
    Abort(replies);
    // Told, since no handler runs: the screen that asked would otherwise wait without end for a reply already here.
    NotifyUnlessRecording(IsOrder() ? OrderUnsureNotice() : kBadAnswer, nullptr);
  }
  if (!received) failed();
}

// Only a good reply is read into its record: the other members of a refusal can have any shape.
bool ApiDataBase::Dispatch(const Json& answer, const CallReplies* replies) {
  if (!answer.IsObject()) throw JsonError("the answer is not an object");
  const std::string result = answer["result"].AsString();
  const std::string message = answer["result_text"].AsString();
  if (result == LOGIN_CHARGING) {
    Abort(replies);
    NotifyUnlessRecording(message, &Quit);
  } else if (result == NOT_LOGIN) {
    Abort(replies);
    ShowNoticeOnTop(message, &ChangeSplashScene);
  } else if (IsError(result)) {
    Refuse(result, message, replies);
  } else {
    if (replies) {
      replies->received(answer);
    } else {
      _codec.receive(*this, answer);
    }
    return true;
  }
  return false;
}

void ApiDataBase::Refuse(const std::string& result, const std::string& message, const CallReplies* replies) {
  if (!replies) return OnReceiveError(result, message);
  ApiDataBase::OnReceiveError(result, message);
  replies->refused(result, message);
}

void ApiDataBase::Abort(const CallReplies* replies) {
  if (!replies) OnAbort();
}

void ApiDataBase::NetworkError(const std::string& error, const CallReplies* replies, const Action& failed) {
  Abort(replies);
  if (IsOrder()) {
    NotifyUnlessRecording(OrderUnsureNotice(), nullptr);  // the app goes on: the player looks at what it changed
  } else {
    NotifyUnlessRecording(kNoNetwork, &Quit);
  }
  End();
  Log::Debug("::Exception ApiData>NetworkError:" + error);
  failed();
}

void ApiDataBase::Unreadable(const CallReplies* replies, const Action& failed) {
  End();
  Abort(replies);
  // An app log is mostly the report of an answer like this one, of which the player has been told.
  if (IsOrder()) {
    // Quitting would hide whether an order the server took went through: the player checks its outcome instead.
    NotifyUnlessRecording(OrderUnsureNotice(), nullptr);
  } else if (_info.type != API_TYPE::SaveAppLog) {
    NotifyUnlessRecording(kBadAnswer, &Quit);
  }
  failed();
}

const char* ApiDataBase::OrderUnsureNotice() const { return _info.unsureNotice ? _info.unsureNotice : kOrderUnsure; }

bool ApiDataBase::IsError(const std::string& result) const { return result != OK_ERROR; }

void ApiDataBase::OnReceiveError(const std::string&, const std::string& message) { ShowNoticeOnTop(message); }

}  // namespace Trovi
