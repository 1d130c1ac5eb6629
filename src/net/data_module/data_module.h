#pragma once

#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/reflect.h"
#include "net/data_module/kept_replies.h"
#include "net/data_module/load_data_api.h"
#include "net/request_cipher.h"
#include "records/form.h"

namespace Trovi {

class DownloadThreadInfo;

struct LoadDataOptions {
  bool showLabel = false;           // the loading overlay, with the call's own text
  bool preventInteraction = false;  // the overlay also blocks touches
  std::optional<Json> secret;       // goes enciphered, as the field `data`
  bool decryptAnswer = false;
  std::optional<std::string> url;  // in place of the command endpoint
  Callback<void(bool success, const Json& answer, const std::string& text, const DownloadThreadInfo&)> extra;
};

// What the completion of one call is told of it.
struct LoadDataExtra {
  LOAD_DATA_API dataType;
  bool b_needDecript = false;
  std::string s_apiCode;  // nothing fills it: the code is in `apiInfo`
  std::string s_dataTypeDesc;
  DATA_API_INFO apiInfo;
};

// The request path of the video-sharing screens: the same server and codes as the commands, but with no queue, one
// retry, "ok" in any letter case, and failures shown in the message box.
//
//   DataModule::GetInstance()->LoadData_new(LOAD_DATA_API::USER_PROFILE, {{"mb_no", number}}, {this, &Page::Loaded},
//                                           {.showLabel = true});
class DataModule final : public Tracked, public RequestCipher, public KeptReplies {
 public:
  using LOAD_DATA_API = Trovi::LOAD_DATA_API;
  using DATA_API_INFO = Trovi::DATA_API_INFO;
  using LoadDataExtra = Trovi::LoadDataExtra;
  // The answer is null when the exchange failed, and an empty object when it could not be read.
  using LoadCallback = Callback<void(bool success, const Json& answer, const std::string& text)>;
  using ExtraCallback = decltype(LoadDataOptions::extra);

  static DataModule* GetInstance();

  DATA_API_INFO GetAPICode(LOAD_DATA_API dataType) const;
  // Sends a copy of the caller's form: changed in place, a form sent a second time would still carry the first call's
  // enciphered `data`, sent again as if it were the second call's.
  void LoadData_new(LOAD_DATA_API dataType, Form param, LoadCallback callback = nullptr, LoadDataOptions options = {});
  // The session of a login made on this path, or else the login cache's.
  const std::string& _s_sessionID() const;

  // Logs out and returns to the splash scene, where login starts again.
  void RetryLogin();
  void IncreaseVideoViewCnt(int64_t videoIdx, LoadCallback callback = nullptr);
  // The video maker's diagnostics, sent both to the log host and to the app log.
  void WriteVideoLog(const std::string& title, const std::string& header, const std::string& content);
  // Logs whether the log host can be reached.
  void LoadingDataTest(int retryCount);

  static bool JsonDataContainsKey(const Json& value, std::string_view key) { return value.Has(key); }
  // A record read from an answer's text; nothing, after a log line, when the text is no JSON or has the wrong shape.
  template <class T>
  static std::optional<T> ConvertJson(const std::string& s_jsonData);

 private:
  struct Outcome;

  void OnCompleteLoadData(const DownloadThreadInfo& info, const LoadDataExtra& extraData,
                          const LoadCallback& callbackFunc, const ExtraCallback& callbackFuncExtra);
  static Outcome ReadAnswer(const std::string& body, const LoadDataExtra& extraData);
  void ReportFailure(const Outcome& outcome, const LoadDataExtra& extraData, const std::string& maskedAnswer);
};

template <class T>
std::optional<T> DataModule::ConvertJson(const std::string& s_jsonData) {
  try {
    return FromJson<T>(Json::Parse(s_jsonData));
  } catch (const JsonError& error) {
    Log::Error(std::string("::Exception DataModule>ConvertJson ") + error.what());
    return std::nullopt;
  }
}

}  // namespace Trovi
