#include "platform/desktop/desktop_services.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <unistd.h>

#include "engine/qt/app.h"
#include "platform/address_book.h"
#include "platform/addresses.h"
#include "platform/analytics.h"
#include "platform/application.h"
#include "platform/ciphers.h"
#include "platform/clipboard.h"
#include "platform/desktop/desktop_browser.h"
#include "platform/desktop/desktop_hints_toast.h"
#include "platform/desktop/desktop_location.h"
#include "platform/desktop/device_camera.h"
#include "platform/desktop/device_microphone.h"
#include "platform/desktop/file_picker.h"
#include "platform/desktop/head_up_toast.h"
#include "platform/desktop/outbox.h"
#include "platform/desktop/outbox_text_messages.h"
#include "platform/desktop/polled_push.h"
#include "platform/desktop/profile_bridge.h"
#include "platform/desktop/sheet_adverts.h"
#include "platform/desktop/sheet_offerwall.h"
#include "platform/desktop/sheet_store.h"
#include "platform/desktop/time_zone.h"
#include "platform/device_profile.h"
#include "platform/files.h"
#include "platform/map/module.h"
#include "platform/motion.h"
#include "platform/settings.h"
#include "platform/storage.h"

namespace platform {

using namespace engine;

namespace {

// The desktop's own clipboard.
class DesktopClipboard final : public Clipboard {
 public:
  std::string Text() const override { return QGuiApplication::clipboard()->text().toStdString(); }
  void SetText(const std::string& text) override {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  }
};

class DesktopApplication final : public Application {
 public:
  void Quit() override { App::Quit(); }

  void StartActivity(const Intent& intent) override {
    WriteToOutbox("intent", Json::Object({{"action", intent.action}, {"data", intent.data}}));
    if (intent.action == kShareAction) ShowShared(intent.data);
  }

 private:
  static constexpr std::string_view kShareAction = "android.intent.action.SEND";

  // The phone would offer its share sheet; here the player sees what would have been shared.
  static void ShowShared(const std::string& data) {
    std::string text;
    try {
      text = Json::Parse(data)["android.intent.extra.TEXT"].AsString();
    } catch (const JsonError& error) {
      Log::Warning(std::string("A share without readable text: ") + error.what());
    }
    ShowHeadUpToast("공유했어요", text);
  }
};

class OutboxAnalytics final : public Analytics {
  void LogEvent(std::string_view name, std::string_view parameter, std::string_view value) override {
    WriteToOutbox("analytics", Json::Object({{"event", name}, {std::string(parameter), value}}));
  }
};

std::string UserDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/trovi";
}

// Made at install rather than read from the machine, so that it tells the server nothing about the computer.
std::string InstallId() {
  static constexpr std::string_view kKey = "desktop.deviceId";
  Settings& settings = Use<Settings>();
  if (settings.GetString(kKey).empty()) settings.SetString(kKey, ToHex(SecureRandomBytes(16)));
  return settings.GetString(kKey);
}

// A few people to invite, as a phone's address book would hold them.
std::vector<Contact> SampleContacts() {
  return {{.name = "김하늘", .phone = "010-2345-6789"},
          {.name = "이도윤", .phone = "+82 10-3456-7890"},
          {.name = "박서연", .phone = "01045678901"}};
}

// device.json of the data folder may say what the phone holds: {"mock_location_apps": [...], "auto_clicker_apps":
// [...], "contacts": [{"name", "phone", "photo": a picture file}]}.
void ReadDeviceFile(DeviceProfile& device) {
  const std::string path = Use<DataFolders>().persistent + "/device.json";
  if (!Files::Exists(path)) return;
  const std::optional<Json> file = Json::TryParse(Files::ReadText(path));
  if (!file) return Log::Warning("device.json is not JSON, so the phone holds what it holds by default");
  const auto names = [&](std::string_view key, std::vector<std::string>& into) {
    if (!(*file)[key].IsArray()) return;
    into.clear();
    for (const Json& name : (*file)[key].Items()) into.push_back(name.AsString());
  };
  names("mock_location_apps", device.mockLocationApps);
  names("auto_clicker_apps", device.autoClickerApps);
  if (!(*file)["contacts"].IsArray()) return;
  device.contacts.clear();
  for (const Json& person : (*file)["contacts"].Items()) {
    Contact& contact = device.contacts.emplace_back(Contact{person["name"].AsString(), person["phone"].AsString()});
    const std::optional<Bytes> photo = Files::TryRead(person["photo"].AsString());
    if (photo) contact.photo = Contact::Photo{.file = *photo};
  }
}

DeviceProfile DesktopProfile(const std::string& appVersion) {
  const std::string installId = InstallId();
  return {.deviceId = installId,
          .deviceModel = QSysInfo::prettyProductName().toStdString(),
          .deviceType = "Desktop",
          .systemMemoryMB = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
          .appVersion = appVersion,
          .telephonyId = "358240051111110",
          .macAddress = "02:00:00:00:00:00",
          .advertisingId = installId.substr(0, 8) + "-" + installId.substr(8, 4) + "-4" + installId.substr(13, 3) +
                           "-a" + installId.substr(17, 3) + "-" + installId.substr(20, 12),
          .contacts = SampleContacts()};
}

}  // namespace

std::shared_ptr<Application> MakeDesktopApplication() { return std::make_shared<DesktopApplication>(); }

void ProvideDesktopServices(Configuration configuration, const DesktopOptions& options) {
  UsePhoneTimeZone();
  Provide(std::make_shared<Configuration>(std::move(configuration)));
  ProvideStorage(options.dataFolder.empty() ? UserDataFolder() : options.dataFolder);
  auto device = std::make_shared<DeviceProfile>(DesktopProfile(options.appVersion));
  ReadDeviceFile(*device);
  Provide(std::move(device));
  Provide<Application>(MakeDesktopApplication());
  Provide<AddressOpener>(MakeDesktopBrowser(
      [](const std::string& address) { return QDesktopServices::openUrl(QString::fromStdString(address)); }));
  Provide<MediaPicker>(MakeFilePicker());
  Provide<Store>(MakeSheetStore());
  Provide<AdvertService>(MakeSheetAdverts());
  Provide<OfferwallService>(MakeSheetOfferwall());
  Provide<PushService>(MakePolledPush());
  Provide<AndroidBridge>(MakeProfileBridge());
  Provide<Permissions>(MakeSheetPermissions());
  Provide<TextMessages>(MakeOutboxTextMessages());
  Provide<AddressBook>(MakeDeviceAddressBook());
  Provide<Analytics>(std::make_shared<OutboxAnalytics>());
  Provide<Clipboard>(std::make_shared<DesktopClipboard>());
  Provide<Microphone>(MakeDesktopMicrophone());
  Provide<DesktopHints>(MakeToastHints());
  Provide<Location>(MakeDesktopLocation(Use<Configuration>().Get("nmea_file").AsString()));
  PhoneAim::Install();
  InstallDesktopCamera(options.camera);
  RegisterMapModule();
}

}  // namespace platform
