/*
 * Lets tests read and change the server's state over HTTP. The method picks the group of commands:
 * POST changes, DELETE clears, and the rest read. Each group returns JSON, or no value for a name
 * it does not know, which becomes a 404; whatever a command throws becomes a 400 with its message.
 * Commands about a member reach it through NamedMember, which brings it up to date first, and they
 * work directly on the world, faults and log that the server itself uses.
 */
#include "server/control.h"

#include "base/calendar.h"
#include "base/refusal.h"
#include "base/text.h"
#include "world/ledger.h"
#include "world/members.h"
#include "world/otp.h"
#include "world/payouts.h"
#include "world/progress.h"
#include "world/sessions.h"

namespace sandbox {
namespace {

Response ControlError(const std::string& message) { return {.status = 400, .body = Dump({{"error", message}})}; }

}  // namespace

Response Control::Answer(const Request& request) {
  // The path must start with kPrefix, which is cut off by its length: "/control/log/unmasked"
  // leaves "log/unmasked".
  const std::string name = request.path.substr(kPrefix.size());
  try {
    std::optional<Json> answer;
    if (request.method == "POST") {
      // A POST without a body counts as an empty object, so each command falls back on its
      // defaults or throws for a key it needs.
      answer = Change(name, request.body.empty() ? Json::object() : Json::parse(request.body));
    } else {
      answer = request.method == "DELETE" ? Clear(name) : Read(name, request);
    }
    return answer ? Response{.body = Dump(*answer)} : NotFound();
  } catch (const std::exception& error) {
    return ControlError(error.what());
  } catch (const Refusal& refusal) {
    return ControlError(refusal.text);
  }
}

std::optional<Json> Control::Read(const std::string& name, const Request& request) {
  // Without "at" the pointer is empty and selects the whole state; a pointer to something absent
  // throws.
  if (name == "state") return _world.State().at(Json::json_pointer(request.Value("at")));
  if (name == "member") return NamedMember(request.Value("id"));
  if (name == "clock") return MoveClock(Json::object());
  if (name == "sms") return _world.State().at("sms_outbox");
  if (name == "otp") return OtpNow(_world, NamedMember(request.Value("id")));
  if (name == "log") {
    const std::string target = request.Value("target");
    return _log.List(target.empty() ? "any" : target, ParseInteger(request.Value("after")).value_or(0));
  }
  if (name == "log/unmasked") {
    using enum RequestLog::Part;
    const int64_t number = ParseInteger(request.Value("number")).value_or(0);
    // The first of header, body and field that applies wins, so a request that gives several gets
    // one part.
    if (!request.Value("header").empty()) return _log.Unmasked(number, Header, request.Value("header"));
    if (!request.Value("body").empty()) return _log.Unmasked(number, Body, "");
    return _log.Unmasked(number, Field, request.Value("field"));
  }
  return std::nullopt;
}

std::optional<Json> Control::Change(const std::string& name, const Json& body) {
  if (name == "member") return SeedMember(body);
  if (name == "clock") return MoveClock(body);
  if (name == "sessions") return Sessions(body);
  if (name == "deposit") return Deposit(body);
  if (name == "otp") return RegisterOtpNow(body);
  if (name == "payout") {
    Json& member = NamedMember(body.value("id", ""));
    EndPayout(_world, member, body.value("action", ""));
    return Payout(member);
  }

  // These commands have nothing to report and share the empty object at the end. An unknown name
  // must return before it, or it would look like a success.
  if (name == "state") {
    _world.Patch(body);
  } else if (name == "activity") {
    CountActivity(_world, NamedMember(body.value("id", "")), body.at("activity"), body.value("count", 1));
  } else if (name == "seed") {
    _world.SeedRandom(body.at("seed"));
  } else if (name == "faults") {
    _faults.Add(body);
  } else if (name == "chaos") {
    _faults.StartChaos(body);
  } else if (name == "push") {
    Json message = {{"title", ""}, {"body", ""}, {"link", ""}, {"data", Json::object()}};
    message.update(body);
    // The "id" says whose queue it is and is no part of the message, but update() has just copied
    // it in.
    message.erase("id");
    Json& queue = NamedMember(body.value("id", ""))["push_queue"];
    // A member without a queue has null here until its first message.
    if (!queue.is_array()) queue = Json::array();
    queue.push_back(message);
  } else {
    return std::nullopt;
  }
  return Json::object();
}

std::optional<Json> Control::Clear(const std::string& name) {
  if (name == "state") {
    _world.Reset();
    // NamedMember falls back on the ready member when a request names none, so that member is
    // added again after the reset.
    AddReadyMember(_world);
  } else if (name == "log") {
    _log.Clear();
  } else if (name == "faults") {
    _faults.Clear();
  } else {
    return std::nullopt;
  }
  return Json::object();
}

Json Control::MoveClock(const Json& body) {
  // Both keys may be given: "set" 1000 with "advance" 60 gives 1060, and "advance" alone counts
  // from now. The default is an int64_t because value() returns the type of its default, and a
  // plain 0 would read the number as an int.
  const int64_t moment = body.value("set", _world.Now()) + body.value("advance", int64_t{0});
  // An empty body only reads the clock. A body with just "frozen" stops or restarts it at the
  // present moment.
  if (!body.empty()) _world.SetClock(moment, body.value("frozen", _world.IsClockFrozen()));
  return {{"now", moment},
          {"text", FormatTime(moment)},
          {"seconds_to_reset", SecondsToMidnight(moment)},
          {"frozen", _world.IsClockFrozen()}};
}

Json Control::SeedMember(Json fields) {
  const std::string id = fields.value("id", "");
  // An unknown id creates the member, while no id means the ready one.
  Json& member = id.empty() || FindMember(_world, "id", id) ? NamedMember(id) : AddMember(_world, id);
  if (fields.contains("password")) SetPassword(member, fields.at("password"));
  // Charging counts from now for the new number of batteries; a "charging_since" among the fields
  // still wins, as it is merged later.
  if (fields.contains("batteries")) member["charging_since"] = _world.Now();
  fields.erase("id");
  // SetPassword has dealt with it, and the merge below would write the plain text into the member.
  fields.erase("password");
  // A merge patch keeps the keys it does not mention and removes those given as null.
  member.merge_patch(fields);
  return member;
}

Json Control::Deposit(const Json& body) {
  const std::optional<Amount> amount = Amount::FromJson(body.at("amount"));
  if (!amount) throw std::invalid_argument("not an amount: " + body.at("amount").dump());
  return DepositTokens(_world, NamedMember(body.value("id", "")), body.at("symbol"), *amount);
}

Json Control::RegisterOtpNow(const Json& body) {
  Json& member = NamedMember(body.value("id", ""));
  const std::string secret = IssueOtpSecret(_world, member);
  // The code is worked out from the secret issued just above, so these two calls cannot change
  // places.
  RegisterOtp(_world, member, secret, OtpNow(_world, member).at("code"));
  member.at("otp")["last_step"] = 0;  // the code used to register it stays free for the test to type
  return OtpNow(_world, member);
}

Json Control::Sessions(const Json& body) {
  Json& member = NamedMember(body.value("id", ""));
  const std::string action = body.at("action");
  if (action == "open") return OpenSession(_world, member, body.value("device", ""));
  if (action == "displace") return OpenSession(_world, member, "another phone");
  // Checked before the sessions end, so that a misspelt action changes nothing.
  if (action != "expire") throw std::invalid_argument("unknown action: " + action);
  EndSessions(_world, member);
  return Json::object();
}

Json& Control::NamedMember(const std::string& id) {
  Json* member = FindMember(_world, "id", id.empty() ? _world.Config().at("ready_member").at("id") : Json(id));
  if (!member) throw std::invalid_argument("no such member: " + id);
  CatchUp(_world, *member);
  return *member;
}

}  // namespace sandbox
