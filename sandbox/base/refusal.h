#pragma once

#include <string>

#include "base/json.h"

namespace sandbox {

// Thrown to answer a command with a result other than "ok". What the command changed before is undone, unless the
// refusal `stands`: a wrong guess that is counted, a result that ends its game all the same.
struct Refusal {
  std::string result;
  std::string text;
  Json fields = Json::object();
  bool stands = false;
};

}  // namespace sandbox
