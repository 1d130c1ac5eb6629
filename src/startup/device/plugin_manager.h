#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/texture.h"
#include "platform/contacts_file.h"

namespace Trovi {

// The door to the app's own Android plugin: it has the plugin write the phone's contacts into PhoneNumber.dat, reads
// the file back, and sends text messages. Its object's name is the one the plugin answers to.
//
//   PluginManager::Instance()->PhoneNumberInfoResponseMsg = {this, &Invite::Fill};
//   PluginManager::Instance()->RequestPhoneNumberInfo();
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

  // The file's numbers are big-endian, as the plugin writes them.
  static int32_t byteArrayToInt(std::span<const uint8_t, 4> bytes);
  // The platform's default text encoding, which is UTF-8: a broken sequence reads as one U+FFFD.
  static std::string ByteToString(ByteView bytes);
  // The contacts in file order. Nothing when the file ends early or holds an impossible length; a count of 0 or less
  // is an empty list.
  static std::optional<std::vector<Contact>> ReadPhoneNumberFile(ByteView file);

  OnPhoneNumberInfoResponse PhoneNumberInfoResponseMsg;
  OnSMSResponse SMSResponseMsg;

 private:
  void Awake() override;
  static std::string FilePath();
};

}  // namespace Trovi
