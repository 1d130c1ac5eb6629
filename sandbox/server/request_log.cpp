/*
 * Describe does the costly hashing and deciphering without touching the log, Add then numbers the
 * entry and evicts old ones, and Finish adds what the reply gave. Entries stay as sent: List hands
 * out copies that went through Masked, while Unmasked reads one raw value. Numbers run without
 * gaps, which Finish relies on to find its entry. Only Describe may run unlocked, since the others
 * share the queue, its byte total and the counter.
 */
#include "server/request_log.h"

#include <algorithm>
#include <cctype>

#include "server/faults.h"
#include "server/routes.h"

namespace sandbox {
namespace {

// Needed beside kLoggedTotal, which leaves out paths and headers: requests with no body or fields
// add 0 bytes and would pile up without end.
constexpr size_t kLongestLog = 5000;
// What an entry keeps of its body and of each value: any form that a command takes whole, and the start of anything
// longer, which is then not deciphered.
constexpr size_t kLoggedBytes = 16 << 10;
// The most that the kept bodies and values take together; the oldest entries make room.
constexpr size_t kLoggedTotal = 32 << 20;

Json DescribePart(const Field& field) {
  return {{"name", field.key},
          {"file_name", field.file_name},
          {"content_type", field.content_type},
          {"size", field.value.size()},
          {"sha256", Sha256Hex(field.value)}};
}

constexpr std::string_view kMask = "***";

std::string ToLower(std::string text) {
  // The parameter is unsigned because std::tolower is undefined for negative values, which UTF-8
  // bytes become where char is signed.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

bool NamesCredential(const std::string& name) {
  const std::string key = ToLower(name);
  // A store's receipt token or transaction identifier spends a purchase as a password would.
  return name.ends_with("Token") || key.ends_with("passwd") || key.find("password") != std::string::npos ||
         key.ends_with("_token") || key == "secret" || key.find("otp") != std::string::npos || key == "cert_no" ||
         key == "number" || key == "cookie" || key == "originaltransactionidentifier" || key == "access_key" ||
         key == "authorization";
}

// Whether the field is, or was enciphered from, something that names a credential.
bool HoldsCredential(const Json& entry, const std::string& key) {
  if (NamesCredential(key)) return true;
  // Null when the value did not decipher to an object. Otherwise the inner names count too: "data"
  // holding {"passwd": "x"} is a credential.
  const Json& secret = entry.at("deciphered").value(key, Json());
  return secret.is_object() &&
         std::ranges::any_of(secret.items(), [](const auto& member) { return NamesCredential(member.key()); });
}

// "a=1&passwd=x" as "a=1&passwd=***", for the fields that `masked` names.
std::string MaskForm(const std::string& body, const Json& masked) {
  std::string out;
  for (std::string_view rest = body; !rest.empty();) {
    const std::string_view pair = rest.substr(0, rest.find('&'));
    // The last pair has no '&' after it, and remove_prefix past the end is undefined, hence the
    // minimum.
    rest.remove_prefix(std::min(pair.size() + 1, rest.size()));
    const size_t equals = pair.find('=');
    if (!out.empty()) out += '&';
    // Names are decoded for the lookup because `masked` holds them as parsed.
    out += equals != std::string_view::npos && masked.contains(PercentDecode(pair.substr(0, equals)))
               ? std::string(pair.substr(0, equals + 1)).append(kMask)
               : std::string(pair);
  }
  return out;
}

Json Masked(Json entry) {
  // Collects the field names masked here, so that MaskForm can mask the same ones in the body.
  Json masked = Json::object();
  for (auto& [key, value] : entry.at("values").items()) {
    if (!HoldsCredential(entry, key)) continue;
    value = kMask;
    masked[key] = true;
  }
  for (auto& [key, secret] : entry.at("deciphered").items()) {
    for (auto& [name, value] : secret.items()) {
      if (NamesCredential(name)) value = kMask;
    }
  }
  for (auto& [name, value] : entry.at("headers").items()) {
    if (NamesCredential(name)) value = kMask;
  }
  entry["body"] = MaskForm(entry.at("body"), masked);
  return entry;
}

}  // namespace

RequestLog::Entry RequestLog::Describe(const Request& request, const Cipher& cipher) {
  Entry entry{{{"method", request.method},
               {"path", request.path},
               {"code", CommandCode(request)},
               {"headers", request.headers},
               {"body", request.body.substr(0, kLoggedBytes)},
               {"keys", Json::array()},
               {"values", Json::object()},
               {"parts", Json::array()},
               {"deciphered", Json::object()}},
              std::min(request.body.size(), kLoggedBytes)};
  Json& json = entry.json;
  for (const Field& field : request.fields) {
    // A repeated key is listed each time here, while in "values" the last one wins; `bytes` counts
    // both and may overstate what is kept.
    json["keys"].push_back(field.key);
    if (request.multipart) json["parts"].push_back(DescribePart(field));
    if (!field.file_name.empty()) continue;
    json["values"][field.key] = field.value.substr(0, kLoggedBytes);
    entry.bytes += std::min(field.value.size(), kLoggedBytes);
    if (field.value.size() > kLoggedBytes) continue;
    // With exceptions off, text that is not JSON parses to a discarded value, which is no object,
    // so a plain field just gets no "deciphered" member.
    Json secret = Json::parse(cipher.Decrypt(field.value).value_or(""), nullptr, false);
    if (secret.is_object()) json["deciphered"][field.key] = std::move(secret);
  }
  return entry;
}

int64_t RequestLog::Add(Entry entry, const std::string& fault) {
  entry.json["number"] = ++_count;
  entry.json["fault"] = fault;
  _bytes += entry.bytes;
  _entries.push_back(std::move(entry));
  // Runs after the push, so both limits hold on return. 2,048 pieces of 16 KiB already fill the 32
  // MiB.
  while (_entries.size() > kLongestLog || _bytes > kLoggedTotal) {
    _bytes -= _entries.front().bytes;
    _entries.pop_front();
  }
  return _count;
}

void RequestLog::Finish(int64_t number, const Response& response) {
  // How many entries came after this one. With _count 10 and five entries kept, number 8 gives 2,
  // so index 5 - 1 - 2 = 2. An evicted or cleared number, or the 0 of an unlogged poll, gives at
  // least the size and is ignored. This needs Clear to leave _count running.
  const size_t later = _count - number;
  if (later >= _entries.size()) return;
  Json& entry = _entries[_entries.size() - 1 - later].json;
  entry["status"] = response.status;
  if (entry.at("code") == "") return;
  const Json reply = Json::parse(response.body, nullptr, false);
  entry["result"] = reply.contains("result") && reply["result"].is_string() ? reply["result"] : "";
}

// `after` is exclusive, so 0 lists from the first entry kept. An entry whose request is still
// being served has no "status" yet.
Json RequestLog::List(const std::string& target, int64_t after) const {
  Json list = Json::array();
  for (const auto& [entry, bytes] : _entries) {
    if (entry.at("number") > after && IsTargeted(target, entry.at("code"), entry.at("path"))) {
      list.push_back(Masked(entry));
    }
  }
  return list;
}

Json RequestLog::Unmasked(int64_t number, Part part, const std::string& name) const {
  for (const auto& [entry, bytes] : _entries) {
    if (entry.at("number") != number) continue;
    if (part == Part::Body) return {{"value", entry.at("body")}};
    if (part == Part::Header) {
      for (const auto& [key, value] : entry.at("headers").items()) {
        // HTTP header names ignore case; field names, below, must match exactly.
        if (ToLower(key) == ToLower(name)) return {{"value", value}};
      }
      return nullptr;
    }
    if (!entry.at("values").contains(name)) return nullptr;
    return {{"value", entry.at("values").at(name)}, {"deciphered", entry.at("deciphered").value(name, Json())}};
  }
  return nullptr;
}

}  // namespace sandbox
