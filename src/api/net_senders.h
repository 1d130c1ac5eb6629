#pragma once

#include "net/links.h"

// The commands that the network layer itself has to send.
namespace Trovi::API {

class SaveAppLogSender final : public AppLogSender {
 public:
  void SendAppLog(const std::string& content) override;
};

class LogOutProcSender final : public LogOutSender {
 public:
  void LogOut(Action done) override;
};

}  // namespace Trovi::API
