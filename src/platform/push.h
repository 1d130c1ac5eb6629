#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "engine/base/callback.h"

namespace platform {

struct PushMessage {
  struct Notification {
    std::string title;
    std::string body;
  };

  std::optional<Notification> notification;
  std::string from;
  std::string link;
  std::map<std::string, std::string> data;
};

// How a request to the push service ended.
struct PushTask {
  enum class Outcome { Completed, Canceled, Failed };
  struct Error {
    std::string code;  // empty unless the error is the service's own
    std::string text;
  };

  Outcome outcome = Outcome::Completed;
  std::vector<Error> errors;
};

BOOST_DEFINE_ENUM_CLASS(PushDependencyStatus, Available, Unavailable)

// Push messages and deep links: `Use<PushService>()`. Answers and events come on the main thread, in a later frame.
class PushService : public engine::Tracked {
 public:
  using TaskDone = engine::Callback<void(const PushTask&)>;

  virtual void CheckAndFixDependencies(engine::Callback<void(PushDependencyStatus)> done) = 0;
  // Each call is followed by a TokenReceived.
  virtual void EnableTokenRegistration() = 0;
  virtual void Subscribe(const std::string& topic, TaskDone done) = 0;
  // For showing notifications.
  virtual void RequestPermission(TaskDone done) = 0;

  engine::Event<void(const std::string& token)> TokenReceived;
  engine::Event<void(const PushMessage&)> MessageReceived;
  engine::Event<void(const std::string& link)> DynamicLinkReceived;
};

}  // namespace platform
