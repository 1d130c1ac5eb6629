#include "startup/device/plugin_manager.h"

#include "engine/base/per_run.h"
#include "platform/android_bridge.h"
#include "platform/files.h"

namespace Trovi {

void PluginManager::Awake() {
  MonoSingleton::Awake();
  AndroidBridge::Receive(AndroidBridge::kPluginObject, "PhoneNumberInfoResponse",
                         {this, &PluginManager::PhoneNumberInfoResponse});
  AndroidBridge::Receive(AndroidBridge::kPluginObject, "SMSResponse", {this, &PluginManager::SMSResponse});
}

std::string PluginManager::FilePath() { return Use<DataFolders>().persistent + PHONE_NUMBER_FILE_NAME; }

void PluginManager::RequestPhoneNumberInfo() {
  Log::Info("PhoneNumberInfo 1");
  Use<AndroidBridge>().CallStatic(fullClassName, "RequestPhoneInfo", Json::Array({FilePath()}));
}

// Only the photo file itself decides the picture's size: the width and height beside it are not trusted.
void PluginManager::PhoneNumberInfoResponse(const std::string& result) {
  Log::Info("PhoneNumberInfo 2");
  if (result == "false") return PhoneNumberInfoResponseMsg(nullptr);
  Log::Info("PhoneNumberInfo 3");
  const std::optional<Bytes> file = Files::TryRead(FilePath());
  const std::optional<std::vector<Contact>> contacts = file ? ReadPhoneNumberFile(*file) : std::nullopt;
  // Answered as a refusal is: the screen that asked waits behind its overlay, and would wait for good. The line says
  // which, as a damaged file would otherwise pass unseen.
  if (!contacts) {
    Log::Warning(file ? "PhoneNumber.dat is damaged" : "PhoneNumber.dat is missing");
    return PhoneNumberInfoResponseMsg(nullptr);
  }
  std::vector<UserPhoneNumberInfo> list;
  for (const Contact& contact : *contacts) {
    UserPhoneNumberInfo& info =
        list.emplace_back(UserPhoneNumberInfo{.Phone = contact.phone, .FullName = contact.name});
    if (!contact.photo) continue;
    Log::Info("PhoneNumberInfo ImageLoad 1");
    info.Thumnail = Texture::Decode(contact.photo->file);
    Log::Info("PhoneNumberInfo ImageLoad 2");
  }
  Log::Info("PhoneNumberInfo 4");
  PhoneNumberInfoResponseMsg(&list);
  Log::Info("PhoneNumberInfo 5");
}

void PluginManager::RequestSMSMsg(const std::string& phoneNo, const std::string& msg) {
  Use<AndroidBridge>().CallStatic(fullClassName, "RequestSMSMsg", Json::Array({phoneNo, msg}));
}

void PluginManager::SMSResponse(const std::string& msg) { SMSResponseMsg(msg); }

}  // namespace Trovi
