#pragma once

#include <string>

#include "engine/base/callback.h"
#include "platform/prelude.h"

// What the network layer needs from the floors above it.
namespace Trovi {

// Network notices would cover a recording, so they are held back while the video maker is open.
class VideoMakerPresence {
 public:
  virtual ~VideoMakerPresence() = default;
  virtual bool IsActive() const = 0;
};

class AppLogSender {
 public:
  virtual ~AppLogSender() = default;
  virtual void SendAppLog(const std::string& content) = 0;
};

class LogOutSender {
 public:
  virtual ~LogOutSender() = default;
  virtual void LogOut(Action done) = 0;
};

}  // namespace Trovi
