#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "net/command/api_type.h"
#include "records/record_bases.h"

namespace engine {
class Json;
}

namespace Trovi {

struct WebNetDataBase;

// What every server command does whatever its records: sending, the busy popup, the session results and the failures.
class ApiDataBase : public Tracked {
 public:
  enum class URL_TYPE { API_TYPE, UPLOAD_TYPE, PING_TYPE, MAX_TYPE };

  static constexpr int DEFAULT_TIME_OUT = 10;
  static constexpr std::string_view OK_ERROR = "ok";
  static constexpr std::string_view LOGIN_CHARGING = "login_changing";
  static constexpr std::string_view NOT_LOGIN = "not_login";
  // The notice of a game's start, which spends batteries, entries or plays, when its answer is lost.
  static constexpr char START_UNSURE[] =
      "응답이 늦어 게임 시작 여부를 확인하지 못했습니다.\n배터리와 남은 참여 횟수를 확인한 뒤\n필요하면 다시 시도해 "
      "주세요.";

  // Each command class states these as `static constexpr Info kInfo`.
  struct Info {
    API_TYPE type;
    bool progressBar = false;  // the busy popup shows while it is in flight
    // It costs points or tokens, or uses up something of the member's (a coupon, a code, the day's box), so it is sent
    // again only when no connection was made.
    bool spends = false;
    // An order that moves tokens and carries no id by which the server could know it again: it is sent once and
    // never again by itself, and when its answer does not come the player is told to check what became of it.
    bool order = false;
    // What an order's player is told when its outcome is unknown; the wallet's notice when null.
    const char* unsureNotice = nullptr;
    int timeOut = DEFAULT_TIME_OUT;
    URL_TYPE urlType = URL_TYPE::API_TYPE;
  };

  ApiDataBase() = default;
  ApiDataBase(const ApiDataBase&) = delete;
  ApiDataBase& operator=(const ApiDataBase&) = delete;

  // Queues the request record as it stands now. The reply never comes within this frame, so handlers may be set just
  // before or just after. `failed` runs if this very request ends in anything but a good reply: a screen that shows
  // it is waiting would otherwise wait without end, since no handler hears a failure.
  void Request(Action failed = nullptr);
  // From Request until its outcome, whichever that is. Already false inside the handlers.
  bool IsInFlight() const { return _inFlight > 0; }
  const Info& GetInfo() const { return _info; }

  // When not empty, it replaces the address that the URL type chooses.
  std::string FixUrl;

  // Who hears the outcome of one caller's own request (see Call in net/command/call.h). Exactly one of `received`
  // and `refused` is called for an answer that reaches them; `failed` follows every end but a good reply.
  struct CallReplies {
    Callback<void(const Json& answer)> received;                                    // read it with ReadReply
    Callback<void(const std::string& result, const std::string& message)> refused;  // after the notice
    Action failed;
  };
  // Sends `record`, of this command's request type, as it stands now. The command's own hooks and handlers hear
  // nothing of it: the busy popup, the session results and the notices are as for Request.
  void RequestFor(const void* record, CallReplies replies);
  // Reads a good answer into `reply`, of this command's response type. Throws JsonError on the wrong shape.
  void ReadReply(const Json& answer, void* reply) const { _codec.readReply(answer, reply); }

 protected:
  // For a command of which only some requests cost something.
  virtual bool Spends() { return _info.spends; }
  // Whether this request is an order: `Info::order` unless the command says it by what it asks.
  virtual bool IsOrder() { return _info.order; }
  virtual bool IsError(const std::string& result) const;
  // Shows the message in the notice popup.
  virtual void OnReceiveError(const std::string& result, const std::string& message);
  // The request ended without a reply for the other hooks: a session result, a network failure, an unreadable answer.
  // It runs before the notice, so that a popup it opens lies below that. It is for a command whose caller would
  // otherwise be left at a dead end, with no answer and no way on (the splash scene's login, the first battery count).
  virtual void OnAbort() {}

 private:
  friend class CommandCodec;

  // The part that depends on the records, compiled once where the command is registered.
  struct Codec {
    std::unique_ptr<WebNetDataBase> (*makeRequest)(const void* record) = nullptr;
    void (*receive)(ApiDataBase&, const Json&) = nullptr;
    void (*readReply)(const Json&, void* reply) = nullptr;
  };

  void Send(const void* record, const CallReplies* replies, Action failed);
  std::string Url() const;
  void End();
  void Complete(const Json& answer, const CallReplies* replies, const Action& failed);
  // The dispatch of an answer. Not named Callback: a member of that name would hide the Callback template here.
  bool Dispatch(const Json& answer, const CallReplies* replies);
  void Refuse(const std::string& result, const std::string& message, const CallReplies* replies);
  void Abort(const CallReplies* replies);
  void NetworkError(const std::string& error, const CallReplies* replies, const Action& failed);
  void Unreadable(const CallReplies* replies, const Action& failed);
  const char* OrderUnsureNotice() const;

  Info _info{};
  Codec _codec;
  const void* _ownRecord = nullptr;  // the shared object's request record
  int _inFlight = 0;
};

}  // namespace Trovi
