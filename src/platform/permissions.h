#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"

namespace platform {

// What the player lets the app use: `Use<Permissions>().Request(Permissions::kFineLocation, {this, &Map::Answered})`.
class Permissions {
 public:
  static constexpr std::string_view kFineLocation = "android.permission.ACCESS_FINE_LOCATION";
  static constexpr std::string_view kCamera = "android.permission.CAMERA";
  static constexpr std::string_view kMicrophone = "android.permission.RECORD_AUDIO";
  static constexpr std::string_view kContacts = "android.permission.READ_CONTACTS";
  static constexpr std::string_view kPhoneState = "android.permission.READ_PHONE_STATE";
  static constexpr std::string_view kNotifications = "android.permission.POST_NOTIFICATIONS";
  static constexpr std::string_view kReadStorage = "android.permission.READ_EXTERNAL_STORAGE";
  static constexpr std::string_view kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

  enum class Answer { Granted, Denied, DontAskAgain };
  using Answered = engine::Callback<void(Answer)>;

  virtual ~Permissions() = default;
  virtual bool IsGranted(std::string_view permission) const = 0;
  // Asks the player, unless it is granted or refused for good. `answered` is called in a later frame.
  virtual void Request(std::string_view permission, Answered answered) = 0;
  // Opens the app's page in the phone's settings; false when there is none.
  virtual bool OpenSettings() = 0;
};

}  // namespace platform
