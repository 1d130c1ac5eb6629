#pragma once

#include <string>
#include <string_view>

namespace platform {

// http or https, with a host and without control characters.
bool IsWebAddress(std::string_view address);

// Shows an address outside the app. Addresses come from servers and other members, so only web and store (market://)
// addresses are opened, and "sms:" ones go to the text-message composer; any other is logged and gives false.
bool OpenURL(std::string_view address);
// The same for a link that can only be meant as a web page: a store address is refused too.
bool OpenWebPage(std::string_view address);

// The browser and the store app. Only OpenURL can reach it.
class AddressOpener {
 public:
  virtual ~AddressOpener() = default;

 private:
  friend bool OpenURL(std::string_view address);
  virtual void Open(const std::string& address) = 0;
};

}  // namespace platform
