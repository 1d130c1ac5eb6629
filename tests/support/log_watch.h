#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace engine {

// Keeps the log while it lives, and fails the test for each fault that was not expected or did not come.
class LogWatch : public Log::Sink {
 public:
  LogWatch() { Log::AddSink(this); }
  ~LogWatch() override;

  void ExpectFault(std::string part);
  bool Logged(std::string_view part) const;

 private:
  struct Expected {
    std::string part;
    bool came = false;
  };

  void OnLine(Log::Level level, std::string_view line) override;

  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
  std::vector<Expected> _expected;
};

}  // namespace engine
