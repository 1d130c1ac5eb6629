#include "startup/device/qv_push_service_manager.h"

#include "api/login.h"
#include "api/system.h"
#include "engine/base/enum_name.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/scene/routine.h"
#include "net/command/web_net_manager.h"
#include "startup/device/local_notification.h"

namespace Trovi {
namespace {

Ref<QVPushServiceManager>& Slot() { return PerRun<Ref<QVPushServiceManager>>(); }

}  // namespace

Ref<QVPushServiceManager> QVPushServiceManager::Instance() { return Slot(); }

// The splash scene brings one each time it loads; a second would send the token and show each message twice.
void QVPushServiceManager::Awake() {
  if (Slot()) {
    _duplicate = true;
    return Object()->Destroy();
  }
  Slot() = this;
}

void QVPushServiceManager::Start() {
  if (_duplicate) return;
  _events.Add(GetApi<API::LoginProc>().CompleteLoginCallback, this, &QVPushServiceManager::CompleteLogin);
  Object()->KeepAcrossScenes();
  Use<PushService>().CheckAndFixDependencies({this, &QVPushServiceManager::DependenciesChecked});
}

void QVPushServiceManager::OnDestroy() {
  if (_duplicate) return;
  Slot() = nullptr;
  _events.End();
  _loginComplete = false;
}

void QVPushServiceManager::DependenciesChecked(PushDependencyStatus status) {
  dependencyStatus = status;
  if (status != PushDependencyStatus::Available) {
    return Log::Error("Could not resolve all push dependencies: " + EnumName(status));
  }
  InitializePushSdk();
}

void QVPushServiceManager::InitializePushSdk() {
  InitializePushMessaging();
  _events.Add(Use<PushService>().DynamicLinkReceived, this, &QVPushServiceManager::OnDynamicLink);
}

void QVPushServiceManager::InitializePushMessaging() {
  PushService& push = Use<PushService>();
  push.EnableTokenRegistration();
  _events.Add(push.MessageReceived, this, &QVPushServiceManager::OnMessageReceived);
  _events.Add(push.TokenReceived, this, &QVPushServiceManager::OnTokenReceived);
  push.Subscribe(topic, [](const PushTask& task) { LogTaskCompletion(task, "SubscribeAsync"); });
  push.RequestPermission([](const PushTask& task) { LogTaskCompletion(task, "RequestPermissionAsync"); });
}

// The token itself is a credential of this phone, so it stays out of the log.
void QVPushServiceManager::OnTokenReceived(const std::string& token) {
  Log::Info("Received a push registration token");
  StartRoutine(RequestSetPushToke(token));
}

Routine QVPushServiceManager::RequestSetPushToke(std::string pushToken) {
  co_await NextFrame();
  co_await Until([this] { return _loginComplete; });
  auto& api = GetApi<API::SetPushToken>();
  api.RequestData().push_token = pushToken;
  api.Request();
}

void QVPushServiceManager::OnMessageReceived(const PushMessage& message) {
  Log::Info("Received a new message");
  if (message.notification) {
    Log::Info("title: " + message.notification->title);
    Log::Info("body: " + message.notification->body);
    LocalNotification::SendHeadUpNotification(0, 0, message.notification->title, message.notification->body,
                                              Color::White(), true, true, true, "", "", "default");
  }
  if (!message.from.empty()) Log::Info("from: " + message.from);
  if (!message.link.empty()) Log::Info("link: " + message.link);
  if (message.data.empty()) return;
  std::string lines = "data:";
  for (const auto& [key, value] : message.data) lines += "\n  " + key + ": " + value;
  Log::Info(lines);
}

// A link to a shared item reads "…SPC…cid<id>/…"; nothing opens it yet, so only a link without its item is told.
void QVPushServiceManager::OnDynamicLink(const std::string& link) {
  Log::Info(Format("Received dynamic link {0}", link));
  if (link.find("SPC") != std::string::npos && link.find("cid") == std::string::npos) Log::Info("SPC Sprit Error");
}

bool QVPushServiceManager::LogTaskCompletion(const PushTask& task, const std::string& operation) {
  switch (task.outcome) {
    case PushTask::Outcome::Canceled:
      Log::Info(operation + " canceled.");
      return false;
    case PushTask::Outcome::Failed:
      Log::Info(operation + " encounted an error.");
      for (const PushTask::Error& error : task.errors) {
        Log::Info((error.code.empty() ? "" : Format("Error.{0}: ", error.code)) + error.text);
      }
      return false;
    case PushTask::Outcome::Completed:
      Log::Info(operation + " completed");
      return true;
  }
  return false;
}

}  // namespace Trovi
