#pragma once

#include <optional>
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
  // A text that the state keeps, of at most `most` characters.
  const std::string& Text(std::string_view key, size_t most) const;
  int64_t Integer(std::string_view key) const;
  double Real(std::string_view key) const;
  const Field& File(std::string_view key) const;
  // The JSON object that the app enciphered into this field.
  Json Secret(std::string_view key) const;

  // The session id of the request's cookie, empty without one.
  std::string SessionId() const;
  // The member whose session cookie came with the request. Refuses with "not_login" or "login_changing".
  Json& Member();
  // Whether the request's session is the one that the member's registration opened.
  bool FromSignUp();
  // Whether the request asks for the free start of the member's tutorial `tutorial` (a key of its
  // `tutorial_status`). Refuses one whose tutorial the member has already finished, or whose free game was taken.
  bool TutorialStart(std::string_view tutorial);
  // A game's start that the phone sends again, its answer lost, while the game it opened is still unplayed (`open` is
  // the member's open session of that game): the answer it had, and nothing is charged again.
  std::optional<Json> RepeatedStart(const std::string& open);
  // Keeps the answer of a start that opened `session`, so that the same start is charged once.
  Json KeepStart(const std::string& session, Json answer);

  World& world;
  const Request& request;

 private:
  const Field& Require(std::string_view key) const;
  // The code and the fields that make one start the same as another; where the phone stands may move between sends.
  std::string StartKey() const;

  Json* _member = nullptr;
};

}  // namespace sandbox
