#pragma once

#include <optional>
#include <string>

namespace Trovi {

namespace API {
struct LoginData;
}

// The login that one run leaves for the next. The id is an enciphered setting; the token and the session id are
// credentials.
// The session id of the run is kept by the transport (net/session.h), which sends it as the cookie and sits on a floor
// below this one; nothing reads the token back in memory, so only the stored one is kept.
class LoginCacheData {
 public:
  // Each is stored under the digest of its name.
  static constexpr char LoginTokenKey[] = "loginToken";
  static constexpr char LoginIDKey[] = "loginID";
  static constexpr char SessionIDKey[] = "sessionID";

  // With `autoLogin` the stored id is left as it is. A reply without a session keeps the present one.
  static void WriteLoginInfo(const API::LoginData& data, const std::string& emailValue, bool autoLogin);
  static void WriteLoginId(const std::string& id);
  static void WriteLoginToken(const std::string& token);
  static void SetSessionID(const std::string& sessionID);
  // Forgets the token and the session, stored and in memory. The id stays.
  static void EraseLogin();

  static std::string StoredId();
  static std::optional<std::string> StoredToken();
};

}  // namespace Trovi
