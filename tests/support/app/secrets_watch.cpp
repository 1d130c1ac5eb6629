/*
 * Collects secret values and log lines while a run goes on, and searches the lines and the outbox
 * for the secrets when Check is called. TakeFromForm and TakeFromAnswer pick values by name and
 * hand them to Keep, while OnLine stores lines as they come. Since the comparison waits until
 * Check, a secret learned after it was logged is still found.
 */
#include "support/app/secrets_watch.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/base/json.h"

namespace Trovi {
namespace {

// What the app sends or gets that nobody else may read. Shorter values than this are numbers that could be anything.
constexpr std::array kSecretNames = {"passwd",  "new_passwd", "password",   "passwd_token", "login_token",
                                     "sess_id", "otp_number", "otp_secret", "secret",       "auth_code"};
constexpr size_t kShortest = 6;

bool IsSecretName(std::string_view name) { return std::ranges::find(kSecretNames, name) != kSecretNames.end(); }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "a%2Bb+c" becomes "a+b c". A percent sign without two hex digits after it stays as it is, so
// "100%" is unchanged.
std::string FormDecoded(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      decoded += ' ';
    } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// Goes down through nested objects and arrays, so a secret is found at any depth. Only strings are
// kept.
void Collect(const engine::Json& value, SecretsWatch& into) {
  for (const auto& member : value.Members()) {
    if (member.value.IsString() && IsSecretName(member.key)) into.Keep(member.value.AsString());
    Collect(member.value, into);
  }
  for (const engine::Json& item : value.Items()) Collect(item, into);
}

}  // namespace

SecretsWatch::SecretsWatch() { engine::Log::AddSink(this); }

SecretsWatch::~SecretsWatch() { engine::Log::RemoveSink(this); }

void SecretsWatch::Keep(std::string_view secret) {
  if (secret.size() < kShortest) return;
  // Log lines may come from other threads, so both containers are touched only under this lock.
  const std::lock_guard lock(_mutex);
  _secrets.emplace(secret);
}

void SecretsWatch::TakeFromForm(std::string_view form) {
  while (!form.empty()) {
    const size_t end = std::min(form.find('&'), form.size());
    const std::string_view pair = form.substr(0, end);
    const size_t equals = pair.find('=');
    if (equals != std::string_view::npos && IsSecretName(FormDecoded(pair.substr(0, equals))))
      Keep(FormDecoded(pair.substr(equals + 1)));
    // For "a=1&b=2" the first turn removes four characters, the separator included. The last pair
    // has no separator, and the min keeps the cut within the text.
    form.remove_prefix(std::min(end + 1, form.size()));
  }
}

void SecretsWatch::TakeFromAnswer(std::string_view body) {
  if (const auto answer = engine::Json::TryParse(body)) Collect(*answer, *this);
}

void SecretsWatch::OnLine(engine::Log::Level, std::string_view line) {
  const std::lock_guard lock(_mutex);
  _lines.emplace_back(line);
}

// An outbox file that does not exist reads as empty text and causes no failure.
void SecretsWatch::Check(const std::string& outboxFile) const {
  std::ifstream outbox(outboxFile);
  std::stringstream written;
  written << outbox.rdbuf();
  const std::lock_guard lock(_mutex);
  for (const std::string& secret : _secrets) {
    for (const std::string& line : _lines) {
      if (line.find(secret) != std::string::npos) ADD_FAILURE() << "A secret reached the log: " << line;
    }
    if (written.str().find(secret) != std::string::npos) ADD_FAILURE() << "A secret reached the outbox: " << secret;
  }
}

}  // namespace Trovi
