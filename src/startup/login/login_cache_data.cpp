#include "startup/login/login_cache_data.h"

#include "core/config/global_config.h"
#include "engine/base/per_run.h"
#include "net/session.h"
#include "platform/credentials.h"
#include "records/login.h"

namespace Trovi {
namespace {

std::string Stored(std::string_view key) { return GlobalConfig::GetEncryptKeyString(key); }

}  // namespace

void LoginCacheData::WriteLoginInfo(const API::LoginData& data, const std::string& emailValue, bool autoLogin) {
  if (!autoLogin) WriteLoginId(emailValue);
  WriteLoginToken(data.passwd_token);
  GlobalConfig::GetInstance()->SetNotiOption(data.push_status != 0);
  if (!data.sess_id.empty()) SetSessionID(data.sess_id);
}

void LoginCacheData::WriteLoginId(const std::string& id) {
  GlobalConfig::GetInstance()->SetEncryptPrefs(LoginIDKey, id);
}
void LoginCacheData::WriteLoginToken(const std::string& token) { Use<Credentials>().Set(Stored(LoginTokenKey), token); }

void LoginCacheData::SetSessionID(const std::string& sessionID) {
  Session::SetId(sessionID);
  Use<Credentials>().Set(Stored(SessionIDKey), sessionID);
}

void LoginCacheData::EraseLogin() {
  Session::SetId({});
  Use<Credentials>().Remove(Stored(LoginTokenKey));
  Use<Credentials>().Remove(Stored(SessionIDKey));
}

std::string LoginCacheData::StoredId() { return GlobalConfig::GetInstance()->GetEncryptPrefs(LoginIDKey, ""); }

std::optional<std::string> LoginCacheData::StoredToken() {
  if (!Use<Credentials>().Has(Stored(LoginTokenKey))) return std::nullopt;
  return Use<Credentials>().Get(Stored(LoginTokenKey));
}

}  // namespace Trovi
