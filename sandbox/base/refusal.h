#pragma once

#include <string>

#include "base/json.h"

namespace sandbox {

// Thrown to answer a command with a result other than "ok". What the command changed before stays changed.
struct Refusal {
  std::string result;
  std::string text;
  Json fields = Json::object();
};

}  // namespace sandbox
