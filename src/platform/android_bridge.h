#pragma once

#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/json.h"

namespace platform {

// The way to the app's Java plugins and the system's services: `Use<AndroidBridge>()`. A call that fails throws.
class AndroidBridge {
 public:
  // The objects that the app's plugins answer to.
  static constexpr std::string_view kBridgeObject = "CusomAndroidNative";  // so spelt by the plugins
  static constexpr std::string_view kPluginObject = "TroviNativePlugin";
  // Stands for the current activity's application context among a call's arguments.
  static constexpr std::string_view kApplicationContext = "<application context>";

  using Receiver = engine::Callback<void(const std::string&)>;
  using AdvertisingIdCallback =
      engine::Callback<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

  virtual ~AndroidBridge() = default;
  // Runs on Android's UI thread. `arguments` is an array.
  virtual void CallStatic(std::string_view javaClass, std::string_view method, const engine::Json& arguments) = 0;
  virtual void CallActivity(std::string_view method) = 0;
  // Empty when the service has no answer.
  virtual std::string AskSystemService(std::string_view service, std::string_view method) = 0;
  virtual void RequestAdvertisingId(AdvertisingIdCallback callback) = 0;

  // A plugin answers with one text, addressed to a method of an object by their names.
  static void Receive(std::string_view object, std::string_view method, Receiver receiver);
  // The plugins' side of that. It arrives in the next frame; with nobody to receive it, it is logged.
  static void SendMessage(std::string_view object, std::string_view method, std::string text);
};

}  // namespace platform
