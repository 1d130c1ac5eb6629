/*
 * Fetches push messages over HTTP and raises them as the events of a push service.
 * EnableTokenRegistration announces the installation's token and starts a routine that calls Poll
 * at each interval. Poll sends the request, and Arrived turns the answer's items into messages and
 * links. The _polling flag keeps requests from overlapping.
 */
#include "platform/desktop/polled_push.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/background.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "platform/ciphers.h"
#include "platform/configuration.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace platform {

using namespace engine;

namespace {

constexpr char kTokenKey[] = "desktop.pushToken";

std::string PushAddress() { return Use<Configuration>().Get("push_url").AsString(); }

// Made once for this installation, as a phone's token is.
std::string InstallToken() {
  Settings& settings = Use<Settings>();
  // The 32 random bytes become 64 hexadecimal digits, stored on first use and read back from then
  // on.
  if (settings.GetString(kTokenKey).empty()) settings.SetString(kTokenKey, ToHex(SecureRandomBytes(32)));
  return settings.GetString(kTokenKey);
}

PushMessage ToMessage(const Json& item, const std::string& topic) {
  PushMessage message{.from = "/topics/" + topic, .link = item["link"].AsString()};
  const std::string title = item["title"].AsString();
  const std::string body = item["body"].AsString();
  // An item with neither title nor body stays without a notification and carries just its data and
  // link.
  if (!title.empty() || !body.empty()) message.notification = PushMessage::Notification{title, body};
  // The dump is the fallback for a value that is not a string, so the number 5 arrives as "5".
  for (const auto& [key, value] : item["data"].Members()) message.data[key] = value.AsString(value.Dump());
  return message;
}

class IntervalPush final : public PolledPush {
 public:
  explicit IntervalPush(double pollSeconds) : _pollSeconds(pollSeconds) {}
  // The polling routine lives on _poller and uses this object, so it must not outlast it.
  ~IntervalPush() override {
    _call.Cancel();
    if (_poller) _poller->Destroy();
  }

  void CheckAndFixDependencies(Callback<void(PushDependencyStatus)> done) override {
    const PushDependencyStatus status =
        PushAddress().empty() ? PushDependencyStatus::Unavailable : PushDependencyStatus::Available;
    CallNextFrame({this, [done, status] { done(status); }});
  }

  void EnableTokenRegistration() override {
    CallNextFrame({this, [this] { TokenReceived(InstallToken()); }});
    // The token is announced on each call, but the poller is made only once. An interval of 0 or
    // less makes none and leaves the asking to callers of Poll.
    if (_poller || _pollSeconds <= 0) return;
    _poller = SceneObject::Create("PushPolling");
    _poller->KeepAcrossScenes();
    _poller->AddComponent<Component>()->StartRoutine(PollEvery());
  }

  void Subscribe(const std::string& topic, TaskDone done) override {
    // The latest topic replaces the one before. It is not sent to the server; it only fills in the
    // sender of arriving messages.
    _topic = topic;
    Complete(std::move(done));
  }
  // A desktop shows its notifications without asking.
  void RequestPermission(TaskDone done) override { Complete(std::move(done)); }

  void Poll() override {
    if (_polling) return;
    _polling = true;
    // The server hands out the messages of the member whose session registered this token.
    _call = Http::Client().Send(
        {.url = PushAddress(), .headers = {{"Authorization", "Bearer " + InstallToken()}}, .timeOut = 10},
        {this, &IntervalPush::Arrived});
  }

 private:
  void Complete(TaskDone done) {
    CallNextFrame({this, [done] { done(PushTask{}); }});
  }

  Routine PollEvery() {
    while (true) {
      // The wait comes first, so with an interval of 3 the first request goes out 3 seconds after
      // registration.
      co_await RealSeconds(_pollSeconds);
      Poll();
    }
  }

  void Arrived(const HttpResponse& response) {
    // Cleared before the checks, so that a failed or unreadable answer does not block the next
    // poll.
    _polling = false;
    if (!response.Ok()) return Log::Debug("No push messages: " + response.error);
    const std::optional<Json> answer = Json::TryParse(response.Text());
    if (!answer) return Log::Warning("The push address answered with something that is not JSON");
    for (const Json& item : (*answer)["messages"].Items()) {
      const PushMessage message = ToMessage(item, _topic);
      MessageReceived(message);
      if (!message.link.empty()) DynamicLinkReceived(message.link);
    }
  }

  double _pollSeconds;
  std::string _topic;
  Ref<SceneObject> _poller;
  HttpCall _call;
  bool _polling = false;
};

}  // namespace

std::shared_ptr<PolledPush> MakePolledPush(double pollSeconds) { return std::make_shared<IntervalPush>(pollSeconds); }

}  // namespace platform
