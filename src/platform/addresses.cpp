#include "platform/addresses.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "platform/text_messages.h"

namespace platform {
namespace {

bool HasScheme(std::string_view address, std::string_view scheme) {
  // Taken as unsigned char because bytes of UTF-8 letters can be negative as plain char and would
  // then count as below the space.
  const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };
  return address.size() > scheme.size() && engine::EqualsIgnoreCase(address.substr(0, scheme.size()), scheme) &&
         address.find_first_of("/?# ", scheme.size()) != scheme.size() && std::ranges::none_of(address, isControl);
}

}  // namespace

bool IsWebAddress(std::string_view address) { return HasScheme(address, "http://") || HasScheme(address, "https://"); }

bool OpenURL(std::string_view address) {
  const std::string trimmed = engine::Trim(address);
  if (engine::EqualsIgnoreCase(trimmed.substr(0, 4), "sms:")) return OpenSmsAddress(trimmed);
  if (!IsWebAddress(trimmed) && !HasScheme(trimmed, "market://")) {
    engine::Log::Warning("Refused to open an address that is neither of the web nor of the store");
    return false;
  }
  engine::Use<AddressOpener>().Open(trimmed);
  return true;
}

bool OpenWebPage(std::string_view address) {
  if (IsWebAddress(address)) return OpenURL(address);
  engine::Log::Error("A link that is not a web address was not opened");
  return false;
}

}  // namespace platform
