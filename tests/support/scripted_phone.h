#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/addresses.h"
#include "platform/analytics.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/desktop/polled_push.h"
#include "platform/device_profile.h"
#include "platform/media_picker.h"
#include "platform/microphone.h"
#include "platform/permissions.h"
#include "platform/walker.h"
#include "support/temp_folder.h"

namespace platform {

struct ScriptedApplication final : Application {
  void Quit() override { hasQuit = true; }
  void StartActivity(const Intent& intent) override { intents.push_back(intent); }

  bool hasQuit = false;
  std::vector<Intent> intents;
};

struct ScriptedClipboard final : Clipboard {
  std::string Text() const override { return text; }
  void SetText(const std::string& copied) override { text = copied; }

  std::string text;
};

struct ScriptedAnalytics final : Analytics {
  void LogEvent(std::string_view name, std::string_view, std::string_view value) override {
    events.push_back(std::string(name) + ": " + std::string(value));
  }

  std::vector<std::string> events;  // "select_content: Main Menu Change = Home"
};

// Grants whatever it is not told to refuse, and answers in the next frame, or when told to while it holds them.
struct PhonePermissions final : Permissions {
  bool IsGranted(std::string_view permission) const override { return AnswerTo(permission) == Answer::Granted; }
  void Request(std::string_view permission, Answered answered) override;
  bool OpenSettings() override { return false; }
  Answer AnswerTo(std::string_view permission) const;
  // Gives the answers held so far in the next frame, and answers at once from then on.
  void AnswerHeld();

  std::map<std::string, Answer, std::less<>> answers;  // what the player answers, by permission
  std::map<std::string, int, std::less<>> asked;
  bool holds = false;  // the player takes their time: nothing is answered until AnswerHeld

 private:
  std::vector<engine::Action> _held;
};

struct ScriptedBrowser final : AddressOpener {
  void Open(const std::string& address) override { opened.push_back(address); }

  std::vector<std::string> opened;
};

struct ScriptedMediaPicker final : MediaPicker {
  Permission Pick(Kind kind, const std::string& title, Picked picked) override;
  bool OpenSettings() override;

  Permission permission = Permission::Granted;
  std::string choice;  // what the player picks; empty cancels
  bool hasSettings = true;
  int settingsOpened = 0;
};

// MoveTo puts the player somewhere; the arrow keys walk.
struct ScriptedLocation final : Walker {
  bool IsEnabledByUser() const override { return switchedOn; }
  bool HasSignal() const override { return hasSignal; }

  bool switchedOn = true;
  bool hasSignal = true;
};

// The phone of a test: services that a test sets up and reads back, and the real stores on a folder. Services end with
// the run, so make it after the Driver, and call Provide again after starting another.
class ScriptedPhone {
 public:
  struct Options {
    std::string dataFolder;  // empty for a temporary one
    std::string server;      // empty for the configuration's own
  };

  ScriptedPhone() : ScriptedPhone(Options()) {}
  explicit ScriptedPhone(Options options);

  // Reads the stores afresh, as a start of the app does.
  void Provide();
  const std::string& DataFolder() const { return _options.dataFolder; }

  const std::shared_ptr<ScriptedApplication> application = std::make_shared<ScriptedApplication>();
  const std::shared_ptr<ScriptedBrowser> browser = std::make_shared<ScriptedBrowser>();
  const std::shared_ptr<ScriptedClipboard> clipboard = std::make_shared<ScriptedClipboard>();
  const std::shared_ptr<ScriptedMediaPicker> gallery = std::make_shared<ScriptedMediaPicker>();
  // Asks the server for pushes only when told to Poll.
  const std::shared_ptr<PolledPush> push = MakePolledPush(0);
  const std::shared_ptr<PhonePermissions> permissions = std::make_shared<PhonePermissions>();
  const std::shared_ptr<ScriptedAnalytics> analytics = std::make_shared<ScriptedAnalytics>();
  const std::shared_ptr<ScriptedLocation> location = std::make_shared<ScriptedLocation>();
  const std::shared_ptr<DeviceProfile> device = std::make_shared<DeviceProfile>(DeviceProfile{
      .deviceId = "scripted-device",
      .deviceModel = "Scripted phone",
      .systemMemoryMB = 4096,
      .graphicsMemoryMB = 1024,
      .appVersion = "1.0.0",
      .telephonyId = "358240051111110",
      .macAddress = "02:00:00:00:00:00",
      .advertisingId = "38400000-8cf0-11bd-b23e-10b96e40000d",
  });

 private:
  Options _options;
  std::optional<TempFolder> _temporary;
};

}  // namespace platform
