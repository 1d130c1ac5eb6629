#include "net/session.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "platform/device_profile.h"

namespace Trovi::Session {
namespace {

// A server's error page can run to megabytes, which would go whole into every log line and app-log report.
constexpr int kLoggedLength = 2000;
constexpr std::string_view kMask = "***";

struct Ids {
  std::string cached;
  std::string secondPath;
};

bool NamesCredential(std::string_view key) {
  const std::string name = ToLower(key);
  return name.ends_with("token") || Contains(name, "passw") || Contains(name, "sess") || Contains(name, "secret");
}

// Just past the closing quote of the string that opens at `start`, or the end of a text that was cut inside it.
size_t EndOfString(std::string_view text, size_t start) {
  size_t at = start + 1;
  while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
  return std::min(at + 1, text.size());
}

size_t EndOfValue(std::string_view text, size_t start) {
  start = text.find_first_not_of(" \t\r\n", start);
  if (start == text.npos) return text.size();
  return text[start] == '"' ? EndOfString(text, start) : std::min(text.find_first_of(",}", start), text.size());
}

// Looks back from each colon, so that a stray quote in a web page around the JSON cannot put it out of step.
std::string MaskMembers(std::string_view text) {
  std::string masked;
  for (size_t colon = text.find(':'); colon != text.npos; colon = text.find(':')) {
    const std::string before = TrimEnd(text.substr(0, colon));
    const std::string_view key = std::string_view(before).substr(0, before.size() - 1);
    const bool secret = before.ends_with('"') && NamesCredential(key.substr(key.rfind('"') + 1));
    masked += text.substr(0, colon + 1);
    if (secret) masked += kMask;
    text.remove_prefix(secret ? EndOfValue(text, colon + 1) : colon + 1);
  }
  return masked.append(text);
}

}  // namespace

const std::string& Id() { return PerRun<Ids>().cached; }
// A new session of the login cache also ends the second path's own one, which would now speak for an old login.
void SetId(std::string id) { PerRun<Ids>() = {.cached = std::move(id)}; }

const std::string& SecondPathId() { return PerRun<Ids>().secondPath.empty() ? Id() : PerRun<Ids>().secondPath; }
void SetSecondPathId(std::string id) { PerRun<Ids>().secondPath = std::move(id); }

std::vector<HttpHeader> CookieHeaders(const std::string& sessionId) {
  if (sessionId.empty()) return {};
  return {{"Cookie", "PHPSESSID=" + sessionId}};
}

std::vector<HttpHeader> IdentityHeaders(const std::string& sessionId) {
  const DeviceProfile& device = Use<DeviceProfile>();
  std::vector<HttpHeader> headers = CookieHeaders(sessionId);
  headers.push_back({"Platform", device.platformName});
  headers.push_back({"DeviceID", device.deviceId});
  headers.push_back({"ClientVerInfo", device.appVersion});
  return headers;
}

std::string MaskCredentials(std::string_view answer) {
  // A server's error page may quote the cookie. Four bytes hold any character.
  std::string text(answer.substr(0, 4 * kLoggedLength));
  for (const std::string& id : {Id(), SecondPathId()}) {
    if (!id.empty()) text = Replace(text, id, kMask);
  }
  return Substring(MaskMembers(text), 0, kLoggedLength);
}

}  // namespace Trovi::Session
