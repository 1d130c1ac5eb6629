#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A text message as the phone's composer is handed it.
struct TextMessage {
  std::vector<std::string> recipients;
  std::string body;

  bool operator==(const TextMessage&) const = default;
};

// The phone's text-message composer: `Use<TextMessages>().Compose(message)`. The player sends it from there.
class TextMessages {
 public:
  virtual ~TextMessages() = default;
  virtual void Compose(const TextMessage& message) = 0;
};

// "sms:{0}?body={1}" for one recipient. The number keeps only its digits and a leading "+", and the body is
// percent-encoded, so that neither a contact's number nor a server's text can add recipients or cut the message.
std::string SmsAddress(std::string_view number, std::string_view body);
// Recipients separated by ",", and the body of a "body" field, decoded. Nothing when it is not an "sms:" address.
std::optional<TextMessage> ReadSmsAddress(std::string_view address);
// Hands an "sms:" address to the composer; false, and a log line, when it is not one.
bool OpenSmsAddress(std::string_view address);

}  // namespace platform
