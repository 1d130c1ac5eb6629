#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/texture.h"

namespace Trovi {

// The door to the app's own Android plugin: it has the plugin write the phone's contacts into PhoneNumber.dat, reads
// the file back, and sends text messages. Its object's name is the one the plugin answers to.
//
//   PluginManager::Instance()->PhoneNumberInfoResponseMsg = {this, &Invite::Fill};
//   PluginManager::Instance()->RequestPhoneNumberInfo();
//
// The file's big-endian numbers and texts are read by the platform's contacts-file reader, beside the writer that the
// desktop's plugin uses, so that the two cannot drift apart; this class keeps no converters of its own.
class PluginManager final : public MonoSingleton<PluginManager> {
 public:
  struct UserPhoneNumberInfo {
    std::string Phone;  // as the plugin wrote it
    std::string FullName;
    TexturePtr Thumnail;  // null without a photo, or with one that cannot be decoded
  };
  // Null when the contacts cannot be had: refused, or the file missing or damaged.
  using OnPhoneNumberInfoResponse = Callback<void(const std::vector<UserPhoneNumberInfo>*)>;
  using OnSMSResponse = Callback<void(const std::string& result)>;

  static constexpr char PHONE_NUMBER_FILE_NAME[] = "/PhoneNumber.dat";
  static constexpr char fullClassName[] = "com.Velkor.TroviNative.MainActivity";

  void RequestPhoneNumberInfo();
  void PhoneNumberInfoResponse(const std::string& result);
  void RequestSMSMsg(const std::string& phoneNo, const std::string& msg);
  void SMSResponse(const std::string& msg);

  OnPhoneNumberInfoResponse PhoneNumberInfoResponseMsg;
  OnSMSResponse SMSResponseMsg;

 private:
  void Awake() override;
  static std::string FilePath();
};

}  // namespace Trovi
