#include "platform/text_messages.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::string_view kScheme = "sms:";

std::string DialableNumber(std::string_view number) {
  std::string dialable;
  for (const char c : Trim(number)) {
    if ((c >= '0' && c <= '9') || (c == '+' && dialable.empty())) dialable += c;
  }
  return dialable;
}

}  // namespace

std::string SmsAddress(std::string_view number, std::string_view body) {
  return std::string(kScheme) + DialableNumber(number) + "?body=" + PercentEscape(body);
}

std::optional<TextMessage> ReadSmsAddress(std::string_view address) {
  if (address.size() < kScheme.size() || !EqualsIgnoreCase(address.substr(0, kScheme.size()), kScheme)) {
    return std::nullopt;
  }
  address.remove_prefix(kScheme.size());
  const size_t query = address.find('?');
  TextMessage message;
  for (const std::string& recipient : Split(address.substr(0, query), ',')) {
    const std::string number = PercentUnescape(recipient);
    if (!Trim(number).empty()) message.recipients.push_back(number);
  }
  if (query == std::string_view::npos) return message;
  for (const std::string& field : Split(address.substr(query + 1), '&')) {
    const size_t equals = field.find('=');
    if (equals != std::string::npos && EqualsIgnoreCase(field.substr(0, equals), "body")) {
      message.body = PercentUnescape(field.substr(equals + 1));
    }
  }
  return message;
}

bool OpenSmsAddress(std::string_view address) {
  const std::optional<TextMessage> message = ReadSmsAddress(address);
  if (!message) {
    Log::Warning("Refused to give the text-message composer an address that is not an sms: one");
    return false;
  }
  Use<TextMessages>().Compose(*message);
  return true;
}

}  // namespace platform
