/*
 * Opens, finds and ends login sessions, all kept in one table of the saved state under the digest
 * of the session id. OpenSession writes an entry and marks the member's sessions on other devices
 * as displaced; MemberOfSession turns an id back into its member or refuses. Push tokens hang on
 * the same entries, so a token stops reaching anyone when its session expires, is displaced or is
 * erased.
 */
#include "world/sessions.h"

#include "base/calendar.h"
#include "base/refusal.h"
#include "world/members.h"

namespace sandbox {
namespace {

// Counted from login; using a session does not extend it.
constexpr int64_t kSessionLife = 30 * kDay;

// Keyed by the digest of the session id, so that the saved state lets nobody in.
Json::object_t& SessionsOf(World& world) { return world.State().at("sessions").get_ref<Json::object_t&>(); }

}  // namespace

Json OpenSession(World& world, Json& member, const std::string& device, bool sign_up) {
  auto& sessions = SessionsOf(world);
  // Expired entries are cleared only at a login, so every lookup must compare "expires" itself.
  std::erase_if(sessions, [&](const auto& entry) { return entry.second.at("expires") <= world.Now(); });
  for (auto& [key, session] : sessions) {
    // Marked and not erased, so that the other phone is told "login_changing" on its next call.
    // Sessions on the same device stay valid.
    if (session.at("member") == member.at("id") && session.at("device") != device) session["displaced"] = true;
  }
  const std::string session_id = RandomHex(16);
  sessions[Sha256Hex(session_id)] = {{"member", member.at("id")},
                                     {"device", device},
                                     {"expires", world.Now() + kSessionLife},
                                     {"displaced", false},
                                     {"sign_up", sign_up}};
  return {
      {"passwd_token", IssueLoginToken(member)}, {"sess_id", session_id}, {"push_status", member.at("push_status")}};
}

void EndSessions(World& world, const Json& member) {
  // Erased outright, so these sessions are answered with "not_login".
  std::erase_if(SessionsOf(world), [&](const auto& entry) { return entry.second.at("member") == member.at("id"); });
}

bool OpenedBySignUp(World& world, const std::string& session_id) {
  const auto& sessions = SessionsOf(world);
  const auto session = sessions.find(Sha256Hex(session_id));
  return session != sessions.end() && session->second.value("sign_up", false);
}

Json& MemberOfSession(World& world, const std::string& session_id) {
  const auto& sessions = SessionsOf(world);
  const auto session = sessions.find(Sha256Hex(session_id));
  const bool alive = session != sessions.end() && session->second.at("expires") > world.Now();
  // A session whose member can no longer be found is refused like an expired one.
  Json* member = alive ? FindMember(world, "id", session->second.at("member")) : nullptr;
  if (!member) throw Refusal{"not_login", "로그인이 만료되었습니다.\n다시 로그인해 주세요."};
  if (session->second.at("displaced")) {
    throw Refusal{"login_changing", "다른 기기에서 로그인하여\n접속이 종료되었습니다."};
  }
  CatchUp(world, *member);
  return *member;
}

void SetSessionPushToken(World& world, const std::string& session_id, const std::string& token) {
  const std::string key = Sha256Hex(session_id);
  // The whole table is walked to take the token from every other session, so one token belongs to
  // one session at most.
  for (auto& [digest, session] : SessionsOf(world)) {
    if (digest == key) {
      session["push_token"] = token;
    } else if (session.value("push_token", "") == token) {
      session["push_token"] = "";
    }
  }
}

Json* MemberOfPushToken(World& world, const std::string& token) {
  // Sessions without a token read as empty text, so an empty token would otherwise match one of
  // them.
  if (token.empty()) return nullptr;
  for (const auto& [digest, session] : SessionsOf(world)) {
    const bool alive = session.at("expires") > world.Now() && !session.at("displaced");
    if (alive && session.value("push_token", "") == token) return FindMember(world, "id", session.at("member"));
  }
  return nullptr;
}

}  // namespace sandbox
