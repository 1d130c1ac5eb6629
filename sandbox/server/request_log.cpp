#include "server/request_log.h"

#include "server/faults.h"
#include "server/routes.h"

namespace sandbox {
namespace {

constexpr size_t kLongestLog = 5000;

Json DescribePart(const Field& field) {
  return {{"name", field.key},
          {"file_name", field.file_name},
          {"content_type", field.content_type},
          {"size", field.value.size()},
          {"sha256", Sha256Hex(field.value)}};
}

}  // namespace

int64_t RequestLog::Add(const Request& request, const Cipher& cipher, const std::string& fault) {
  Json entry = {{"number", ++_count},
                {"method", request.method},
                {"path", request.path},
                {"code", CommandCode(request)},
                {"headers", request.headers},
                {"body", request.body},
                {"keys", Json::array()},
                {"values", Json::object()},
                {"parts", Json::array()},
                {"deciphered", Json::object()},
                {"fault", fault}};
  for (const Field& field : request.fields) {
    entry["keys"].push_back(field.key);
    if (request.multipart) entry["parts"].push_back(DescribePart(field));
    if (!field.file_name.empty()) continue;
    entry["values"][field.key] = field.value;
    Json secret = Json::parse(cipher.Decrypt(field.value).value_or(""), nullptr, false);
    if (secret.is_object()) entry["deciphered"][field.key] = std::move(secret);
  }
  _entries.push_back(std::move(entry));
  if (_entries.size() > kLongestLog) _entries.pop_front();
  return _count;
}

void RequestLog::Finish(int64_t number, const Response& response) {
  const size_t later = _count - number;
  if (later >= _entries.size()) return;
  Json& entry = _entries[_entries.size() - 1 - later];
  entry["status"] = response.status;
  if (entry.at("code") == "") return;
  const Json reply = Json::parse(response.body, nullptr, false);
  entry["result"] = reply.contains("result") && reply["result"].is_string() ? reply["result"] : "";
}

Json RequestLog::List(const std::string& target, int64_t after) const {
  Json list = Json::array();
  for (const Json& entry : _entries) {
    if (entry.at("number") > after && IsTargeted(target, entry.at("code"), entry.at("path"))) list.push_back(entry);
  }
  return list;
}

}  // namespace sandbox
