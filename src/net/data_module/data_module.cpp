/*
 * Sends the requests of the second request path and turns each ended download into a success flag,
 * an answer and a text for the caller's callbacks. LoadData_new looks up the call, completes the
 * form and starts the download; OnCompleteLoadData then has the body read and, on failure, has the
 * player and the app log told before the callbacks run. That log travels by the same path, so its
 * own failure is not logged there again. A good login stores the session id that later requests
 * carry in their headers.
 */
#include "net/data_module/data_module.h"

#include "core/config/global_config.h"
#include "core/overlay/message_box.h"
#include "core/player/player_info.h"
#include "core/scene/scene_controller.h"
#include "core/util/string_util.h"
#include "core/util/utils.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "net/command/api_data_base.h"
#include "net/data_module/download_thread_info.h"
#include "net/links.h"
#include "net/session.h"
#include "platform/configuration.h"
#include "platform/device_profile.h"

namespace Trovi {
namespace {

// The two are joined as they stand, so the slash between them comes from `path`; both callers
// begin theirs with one.
std::string LogHostUrl(const std::string& path) { return Use<Configuration>().Text("log_host_url") + path; }

// The form is taken by value, so the fields are added to a copy and the caller's own form stays as
// it was.
Form WithAppLog(const std::string& content, Form form = {}) {
  return form.Set("log_content", content).Set("os_type", Use<DeviceProfile>().platformName);
}

}  // namespace

// What one ended request came to. `result` is the server's code, `text` is what the player and the
// callbacks get, and `exception` goes only to the logs.
struct DataModule::Outcome {
  bool success = false;
  Json answer;
  std::string result;
  std::string text;
  std::string exception;
};

DataModule* DataModule::GetInstance() { return &PerRun<DataModule>(); }

const std::string& DataModule::_s_sessionID() const { return Session::SecondPathId(); }

DATA_API_INFO DataModule::GetAPICode(LOAD_DATA_API dataType) const {
  if (auto info = FindCallInfo(dataType)) return *info;
  // An unknown type is announced but does not stop the call: it goes on with the plain entry.
  ShowMessageBox(Format("DataModule>GetAPICode exception load data type not found param :{0}", dataType));
  return PlainCallInfo(dataType);
}

void DataModule::LoadData_new(LOAD_DATA_API dataType, Form param, LoadCallback callback, LoadDataOptions options) {
  const DATA_API_INFO apiInfo = GetAPICode(dataType);
  const LoadDataExtra extra{.dataType = dataType,
                            .b_needDecript = options.decryptAnswer,
                            .s_dataTypeDesc = apiInfo.s_dataTypeDesc,
                            .apiInfo = apiInfo};
  param.Set("api_code", apiInfo.s_apiCode);
  if (options.secret) param.Set("data", EncryptedString(options.secret->Dump()));
  // The session header is read now, so a login that ends later does not change this request. The
  // closure owns its copies of the callbacks and of `extra`, because the locals here end with this
  // call.
  DownloadThreadInfo::MakeDownloadThreadInfo({
      .s_loadingTitle = apiInfo.s_loadingMsg,
      .s_downloadFileURL = options.url.value_or(GlobalConfig::GetInstance()->GetDataModuleURL()),
      .sendParam = std::move(param),
      .sendHeaderParam = Session::IdentityHeaders(_s_sessionID()),
      .b_showLoadingLabel = options.showLabel,
      .b_preventInteractionUnderPanel = options.preventInteraction,
      .callbackFunc = {this,
                       [this, extra, callback = std::move(callback),
                        callbackExtra = std::move(options.extra)](const DownloadThreadInfo& info) {
                         OnCompleteLoadData(info, extra, callback, callbackExtra);
                       }},
  });
}

void DataModule::OnCompleteLoadData(const DownloadThreadInfo& info, const LoadDataExtra& extraData,
                                    const LoadCallback& callbackFunc, const ExtraCallback& callbackFuncExtra) {
  Log::Debug(Format("DataModule>LoadData  isSuccess:{0}", info.b_successFlag));
  // A failed download is never parsed: its error message becomes the text, and `result` stays
  // empty, so it cannot be taken for a login refusal.
  Outcome outcome = info.b_successFlag ? ReadAnswer(ToText(info.bytes), extraData) : Outcome{.text = info.s_errMsg};
  if (!outcome.success) {
    // Filled in before the report, since the message box, the log and the callbacks all use this
    // text.
    if (outcome.text.empty()) outcome.text = extraData.apiInfo.s_failLoadErrMsg;
    // Credentials are starred out of the answer before it is logged or reported; an enciphered one cannot be, so it
    // goes out empty.
    ReportFailure(outcome, extraData, extraData.b_needDecript ? "" : Session::MaskCredentials(ToText(info.bytes)));
  }
  // Both run on success and on failure alike, after any notice has been asked for.
  callbackFunc(outcome.success, outcome.answer, outcome.text);
  callbackFuncExtra(outcome.success, outcome.answer, outcome.text, info);
}

DataModule::Outcome DataModule::ReadAnswer(const std::string& body, const LoadDataExtra& extraData) {
  // Starts as an empty object, so a body that cannot be deciphered or parsed still leaves the
  // callbacks an object to look into.
  Outcome outcome{.answer = Json::Object()};
  try {
    outcome.answer = Json::Parse(extraData.b_needDecript ? DecryptEscaped(body) : body);
    outcome.result = outcome.answer["result"].AsString();
    // Case is ignored here, so "OK" passes as well as "ok".
    const bool ok = EqualsIgnoreCase(outcome.result, ApiDataBase::OK_ERROR);
    // The id is stored before the callbacks run, so a request that a login's callback sends
    // already carries it. `success` is set only after this check, so a login without an id does
    // not count as good.
    if (ok && extraData.dataType == LOAD_DATA_API::LOGIN) {
      const Json& session = outcome.answer["data"]["sess_id"];
      if (session.IsNull()) throw JsonError("the login answer names no session");
      Session::SetSecondPathId(session.AsString());
    }
    outcome.success = ok;
    outcome.text = outcome.answer["result_text"].AsString();
  } catch (const std::runtime_error& error) {
    // A C++ exception carries no stack trace of where it was thrown, so the report names the error by its message.
    outcome.exception = error.what();
    StringUtil::PrintDebugLog("DataModule>OnCompleteLoadData Exception", outcome.exception, "red");
  }
  return outcome;
}

void DataModule::ReportFailure(const Outcome& outcome, const LoadDataExtra& extraData,
                               const std::string& maskedAnswer) {
  StringUtil::PrintLog("::Exception **************b_resultFlag false DataModule>OnCompleteLoadData b_resultFlag:" +
                           outcome.text + "  responseData:" + maskedAnswer,
                       "magenta");
  // This refusal is shown even for a call whose entry hides its errors, because the box's callback
  // is the player's way back to the login.
  if (outcome.result == ApiDataBase::LOGIN_CHARGING) {
    ShowMessageBox(outcome.text, {.a_callbacks = {{this, &DataModule::RetryLogin}}});
  } else if (extraData.apiInfo.b_showErrMsg) {
    ShowMessageBox(outcome.text);
  }
  // Without this stop, a failed log request would send another log request, which could fail in
  // turn, and so on.
  if (extraData.dataType == LOAD_DATA_API::PRINT_APP_LOG) return;
  LoadData_new(LOAD_DATA_API::PRINT_APP_LOG,
               WithAppLog(Format("ApiCode ={0} ResponseMsg={1} s_resultText:{2} exception:{3}",
                                 extraData.apiInfo.s_apiCode, maskedAnswer, outcome.text, outcome.exception)));
}

// The scene change is handed to LogOut instead of being made here, so LogOut decides when it runs.
// The lambda captures nothing and so does not depend on this object.
void DataModule::RetryLogin() {
  Use<LogOutSender>().LogOut([] { SceneController::GetInstance()->ChangeScene(SCENE_GENRE::SplashScene_new); });
}

void DataModule::IncreaseVideoViewCnt(int64_t videoIdx, LoadCallback callback) {
  StringUtil::PrintLog(Format("IncreaseVideoViewCnt i_videoIDX:{0}", videoIdx), "magenta");
  LoadData_new(LOAD_DATA_API::VIDEO_VIEW_COUNT_ADD, {{"idx", videoIdx}}, std::move(callback));
}

// Sends one video log twice: as four fields to the log host, and as a single line, along with
// those fields, to the app log.
void DataModule::WriteVideoLog(const std::string& title, const std::string& header, const std::string& content) {
  const DeviceProfile& device = Use<DeviceProfile>();
  const auto player = PlayerInfo::GetInstnace();
  const std::string fullHeader = Format("{0}__Platform:{1} DeviceID:{2} ClientVerInfo:{3}", header, device.platformName,
                                        device.deviceId, device.appVersion);
  const std::string sender = Format("nick:{0} id:{1} no:{2} systemInfo:{3}", player->_s_userName(), player->_s_id(),
                                    player->_s_no(), Utils::GetSystemInfo());
  const Form form{{"title_log", title}, {"header_log", fullHeader}, {"content_log", content}, {"etc", sender}};
  // No callback is given, so a failure of this copy is not handled here; only the second one goes
  // through ReportFailure.
  DownloadThreadInfo::MakeDownloadThreadInfo({.s_loadingTitle = "WriteVideoLog",
                                              .s_downloadFileURL = LogHostUrl("/temp/data/video_log.php"),
                                              .sendParam = form});

  const std::string line = Format("[[VideoLog]] title_log:{0} headerLog:{1} content_log:{2} playerInfo:{3}", title,
                                  fullHeader, content, sender);
  LoadData_new(LOAD_DATA_API::PRINT_APP_LOG, WithAppLog(line, form), nullptr, {.showLabel = true});
}

// `retryCount` is only passed on to the server and the log; nothing is repeated here, and the
// outcome is just logged.
void DataModule::LoadingDataTest(int retryCount) {
  StringUtil::PrintLog(Format("LoadingDataTest :{0}", retryCount), "green");
  const auto logOutcome = [](const DownloadThreadInfo& worker) {
    Log::Debug(Format("CompleteLoadingDataTest  b_success:{0}", worker.b_successFlag));
  };
  DownloadThreadInfo::MakeDownloadThreadInfo({.s_loadingTitle = "LoadingTest!",
                                              .s_downloadFileURL = LogHostUrl("/temp/data/loading_test.php"),
                                              .sendParam = Form{{"i_retryCnt", retryCount}},
                                              .callbackFunc = logOutcome});
}

}  // namespace Trovi
