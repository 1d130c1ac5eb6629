#pragma once

#include <string>
#include <string_view>

#include "base/json.h"
#include "base/refusal.h"
#include "server/http.h"
#include "world/world.h"

namespace sandbox {

// One command being answered. Reading a field that is missing or malformed refuses it with "bad_request".
class Call {
 public:
  Call(World& world, const Request& request) : world(world), request(request) {}

  const std::string& Text(std::string_view key) const;
  int64_t Integer(std::string_view key) const;
  double Real(std::string_view key) const;
  const Field& File(std::string_view key) const;
  // The JSON object that the app enciphered into this field.
  Json Secret(std::string_view key) const;

  // The member whose session cookie came with the request. Refuses with "not_login" or "login_changing".
  Json& Member();
  // Whether the request asks for the free start of the member's tutorial `tutorial` (a key of its
  // `tutorial_status`). Refuses one whose tutorial the member has already finished.
  bool TutorialStart(std::string_view tutorial);

  World& world;
  const Request& request;

 private:
  const Field& Require(std::string_view key) const;

  Json* _member = nullptr;
};

}  // namespace sandbox
