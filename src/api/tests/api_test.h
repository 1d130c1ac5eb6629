#pragma once

#include <string>
#include <vector>

#include "net/tests/net_test.h"

namespace Trovi::API {

// The commands with nothing above them: the scenes are blank, and what handlers ask of the features is only noted.
class ApiTest : public NetTest {
 protected:
  using Steps = std::vector<std::string>;

  void SetUp() override;

  // Sends the command and answers it with the result "ok" and these members, which may name another result.
  void Answer(ApiDataBase& command, std::string_view members = "{}");
  void Answer(ApiDataBase& command, const Json& members);
  void Answer(ApiDataBase& command, const char* members) { Answer(command, std::string_view(members)); }
  void Refuse(ApiDataBase& command, const std::string& result);
  // A handler that notes its name among the steps.
  template <class... Args>
  void Note(Handlers<Args...>& handlers, std::string name) {
    handlers = {this, [this, name] { _steps.push_back(name); }};
  }
  // What was asked of the features, and which handlers ran, since the last call.
  Steps TakeSteps() { return std::exchange(_steps, {}); }
  // The messages of the open notices, which it closes without confirming.
  std::vector<std::string> TakeNotices();
  // Waits for any scene switch to end.
  std::string Scene();

  static constexpr char kRefusal[] = "처리할 수 없습니다";

 private:
  Steps _steps;
};

}  // namespace Trovi::API
