#include "platform/desktop/desktop_browser.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "platform/desktop/head_up_toast.h"
#include "platform/desktop/outbox.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::string_view kOpened = "브라우저에서 열었어요";
constexpr std::string_view kNotOpened = "이 기기에서 열 수 없는 주소예요";

class DesktopBrowser final : public AddressOpener {
 public:
  explicit DesktopBrowser(std::function<bool(const std::string&)> openInBrowser)
      : _openInBrowser(std::move(openInBrowser)) {}

 private:
  void Open(const std::string& address) override {
    WriteToOutbox("address", Json::Object({{"address", address}}));
    const bool opened = IsWebAddress(address) && _openInBrowser(address);
    if (!opened) Log::Warning("Nothing on this computer opened " + address);
    ShowHeadUpToast(std::string(opened ? kOpened : kNotOpened), address);
  }

  std::function<bool(const std::string&)> _openInBrowser;
};

}  // namespace

std::shared_ptr<AddressOpener> MakeDesktopBrowser(std::function<bool(const std::string&)> openInBrowser) {
  return std::make_shared<DesktopBrowser>(std::move(openInBrowser));
}

}  // namespace platform
