/*
 * Turns the fields of one request into typed values, throwing a Refusal when one does not fit, so
 * a caller never goes on with a bad value. The member is found through the session cookie and then
 * shared by the methods that deal with game starts. For a start the order is RepeatedStart,
 * TutorialStart, KeepStart: the last stores in the member what the next RepeatedStart compares.
 */
#include "server/call.h"

#include <charconv>
#include <cmath>

#include "base/text.h"
#include "world/sessions.h"

namespace sandbox {
namespace {

Refusal BadField(std::string_view key) {
  return {"bad_request", "요청 값이 올바르지 않습니다. (" + std::string(key) + ")"};
}

std::string SessionCookie(const Request& request) {
  constexpr std::string_view kName = "PHPSESSID=";
  const std::string cookies = request.Header("Cookie");
  const size_t name = cookies.find(kName);
  if (name == std::string::npos) return "";
  const size_t value = name + kName.size();
  // Without a later ';' the length is still far too large after the subtraction, and substr cuts
  // it at the end of the text.
  return cookies.substr(value, cookies.find(';', value) - value);
}

}  // namespace

const Field& Call::Require(std::string_view key) const {
  const Field* field = request.Find(key);
  if (!field) throw BadField(key);
  return *field;
}

const std::string& Call::Text(std::string_view key) const { return Require(key).value; }

const std::string& Call::Text(std::string_view key, size_t most) const {
  const std::string& text = Text(key);
  if (CountCharacters(text) > most) throw BadField(key);
  return text;
}

int64_t Call::Integer(std::string_view key) const {
  const auto number = ParseInteger(Text(key));
  if (!number) throw BadField(key);
  return *number;
}

double Call::Real(std::string_view key) const {
  const std::string_view text = Text(key);
  double number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // from_chars accepts "inf" and "nan", and stops without an error at the "x" of "1.5x", so both
  // cases are tested for here.
  if (error != std::errc() || end != text.end() || !std::isfinite(number)) throw BadField(key);
  return number;
}

const Field& Call::File(std::string_view key) const {
  const Field& field = Require(key);
  if (field.file_name.empty() || field.value.empty()) throw BadField(key);
  return field;
}

Json Call::Secret(std::string_view key) const {
  // With exceptions off, broken JSON becomes a discarded value, which is no object and so meets
  // the same refusal as a list or a number.
  Json secret = Json::parse(world.RequestCipher().Decrypt(Text(key)).value_or(""), nullptr, false);
  if (!secret.is_object()) throw BadField(key);
  return secret;
}

std::string Call::SessionId() const { return SessionCookie(request); }

Json& Call::Member() {
  if (!_member) _member = &MemberOfSession(world, SessionId());
  return *_member;
}

bool Call::FromSignUp() {
  Member();
  return OpenedBySignUp(world, SessionCookie(request));
}

// The phone's own 114 alone would leave the free game open for ever, so the server counts it itself: once taken, only
// a start sent again for that same open game (RepeatedStart, checked before this) gets it.
bool Call::TutorialStart(std::string_view tutorial) {
  if (Integer("tutorial_flag") != 1) return false;
  Json& member = Member();
  if (member.at("tutorial_status").value(tutorial, 0) != 0) {
    throw Refusal{"tutorial_done", "이미 완료한 튜토리얼입니다."};
  }
  Json& taken = member["tutorial_free_starts"];
  if (!taken.is_object()) taken = Json::object();
  if (taken.contains(tutorial)) throw Refusal{"tutorial_played", "튜토리얼 게임은 한 번만 무료로 할 수 있습니다."};
  // Marked before the caller learns of the grant, so a second call for this tutorial throws.
  taken[std::string(tutorial)] = world.Now();
  return true;
}

std::string Call::StartKey() const {
  Json key = Json::object();
  for (const Field& field : request.fields) {
    // A field sent twice counts with its last value, as in Request::Find.
    if (field.key != "user_lat" && field.key != "user_lng" && field.key != "return_type") key[field.key] = field.value;
  }
  return Dump(key);
}

std::optional<Json> Call::RepeatedStart(const std::string& open) {
  const Json& kept = Member().value("kept_start", Json());
  // The type is tested first, because at() throws on a member that has kept no start yet.
  if (open.empty() || !kept.is_object() || kept.at("session") != open || kept.at("key") != StartKey()) {
    return std::nullopt;
  }
  return kept.at("answer");
}

Json Call::KeepStart(const std::string& session, Json answer) {
  // There is one slot per member: a new start replaces the one kept before.
  Member()["kept_start"] = {{"key", StartKey()}, {"session", session}, {"answer", answer}};
  return answer;
}

}  // namespace sandbox
