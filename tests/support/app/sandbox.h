#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"
#include "platform/prelude.h"

namespace Trovi {

class Sandbox;

// One request as the server saw it. The log masks passwords, codes, tokens and cookies; these ask the server for the
// one value as sent.
struct SeenRequest {
  // A form value or text part, decoded once. Throws when it was not sent.
  std::string Value(std::string_view key) const;
  // Empty when it was not sent.
  std::string Header(std::string_view name) const;
  // What the app enciphered into the field, as JSON.
  Json Deciphered(std::string_view key) const;
  // The body as sent.
  std::string UnmaskedBody() const;

  std::string method;
  std::string path;
  std::string code;               // "AI103"
  std::vector<std::string> keys;  // in the order sent
  std::string body;               // as sent, credentials masked
  std::string result;             // the result word of the answer
  Json entry;                     // all of it, `deciphered` and `parts` included, credentials masked
  const Sandbox* server = nullptr;

 private:
  Json Unmasked(std::string_view kind, std::string_view name) const;
};

// A sandbox server of this test's own, and its control address; sandbox/README.md describes the targets and the state.
// Every call blocks, and throws when the server refuses it. JSON is given as text: R"({"points": 0})".
class Sandbox {
 public:
  static constexpr int kAlways = -1;

  explicit Sandbox(const std::string& dataFolder);
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;
  ~Sandbox() { Stop(); }

  // "http://127.0.0.1:PORT"
  const std::string& Url() const { return _url; }
  // From now on connections are refused.
  void Stop();
  // Stops it and starts it again on the same address and saved state, as after a crash.
  void Restart();

  // State. An empty id means the ready member.

  Json State(const std::string& jsonPointer = {}) const;
  void PatchState(std::string_view mergePatch);
  Json Member(const std::string& id = {}) const;
  // Patches the ready member, or the one that "id" names, who is made if new.
  Json SeedMember(std::string_view fields);
  void SeedDice(int seed);
  void Push(std::string_view message);

  // Gives `sess_id` and `passwd_token`.
  Json OpenSession(const std::string& device, const std::string& id = {});
  void ExpireSessions(const std::string& id = {});
  void LogInElsewhere(const std::string& id = {});

  // The clock, in Unix seconds.

  int64_t Now() const;
  void AdvanceClock(int64_t seconds);
  void SetClock(int64_t moment, bool frozen = false);
  // Moves a running clock on by the app's frame time, so that the games the app plays in stepped time take as long
  // on the server as they did in the app. A frozen clock stays where its test puts it. The time is passed on in whole
  // seconds before anything asks the server (the app's requests call CatchUp, control requests catch up themselves), so
  // that a day stepped a second a frame costs no more than the requests it makes.
  void KeepUpWith(double frameSeconds);
  void CatchUp() const;

  // Reading what happened.

  Json SmsOutbox() const;
  std::string LastSmsCode() const;
  std::vector<SeenRequest> Requests(const std::string& target = "command") const;
  // Throws when there is none.
  SeenRequest LastRequest(const std::string& target = "command") const;
  int Count(const std::string& target) const { return static_cast<int>(Requests(target).size()); }
  // The codes of the commands received, in order.
  std::vector<std::string> Codes() const;
  void ClearLog();

  // Canned answers and faults, each for the next `count` requests to the target.

  // Answers with this text as it stands, JSON or not.
  void Reply(const std::string& target, std::string_view body, int count = 1);
  // The real reply, with a merge patch applied.
  void PatchReply(const std::string& target, std::string_view mergePatch, int count = 1);
  void Refuse(const std::string& target, const std::string& result, const std::string& text, int count = 1);
  void Delay(const std::string& target, int milliseconds, int count = 1);
  // "hang", "drop", "status", "empty", "cut" or "html"; `options` adds members such as "status" or "skip".
  void Fault(const std::string& target, const std::string& kind, int count = 1, Json options = {});
  void ClearFaults();

  // Any other control request: Control("POST", "activity", body).
  Json Control(const std::string& method, const std::string& name, const Json& body = {}) const;

 private:
  void Start(const std::string& port);
  Json Sessions(const std::string& action, const std::string& id, const std::string& device = {});
  Json Ask(const std::string& method, const std::string& name, const Json& body) const;

  std::string _dataFolder;
  int _pid = 0;
  int _output = -1;
  std::string _url;
  std::string _controlToken;  // the header that the control address asks for, as printed at start
  bool _clockFrozen = false;
  mutable double _clockBehind = 0;  // the app's time not yet passed on
};

}  // namespace Trovi
