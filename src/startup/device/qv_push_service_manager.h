#pragma once

#include <string>

#include "engine/base/subscription.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"
#include "platform/push.h"

namespace Trovi {

// Registers the phone's push token with the server once the player has logged in, subscribes to the broadcast topic,
// turns pushes into head-up notifications and listens for deep links. It lives for the run from its first scene on;
// a logout destroys it, and a manager that wakes while another lives removes itself: the splash scene brings one each
// time it loads, and two would show every push twice and send the token twice.
class QVPushServiceManager final : public Component {
 public:
  static Ref<QVPushServiceManager> Instance();

  void CompleteLogin() { _loginComplete = true; }

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void DependenciesChecked(PushDependencyStatus status);
  void InitializePushSdk();
  void InitializePushMessaging();
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessage& message);
  void OnDynamicLink(const std::string& link);
  Routine RequestSetPushToke(std::string pushToken);
  // How a request to the push service ended, in the log; true when it completed.
  static bool LogTaskCompletion(const PushTask& task, const std::string& operation);

  PushDependencyStatus dependencyStatus = PushDependencyStatus::Unavailable;
  std::string topic = "TestTopic";
  bool _loginComplete = false;
  Subscription _events;
  bool _duplicate = false;
};

}  // namespace Trovi
