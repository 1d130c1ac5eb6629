/*
 * Stands in for the Android side of the app: plugin calls are answered from the DeviceProfile, and
 * runtime permissions are asked on a sheet. CallStatic chooses by method name, and most replies
 * travel back as messages to a named object rather than as return values. The contacts request
 * first goes through the Permissions service in use, whose answer decides whether a file is
 * written. The permission sheet stores its outcome in the settings, which later requests consult
 * before asking again.
 */
#include "platform/desktop/profile_bridge.h"

#include <map>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/background.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/desktop/head_up_toast.h"
#include "platform/desktop/outbox.h"
#include "platform/device_profile.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace platform {

using namespace engine;

namespace {

// Over everything the app draws, as the phone's own, and below its head-up toasts.
constexpr int kQuestionOrder = 30500;

// The names "a" and "b" give "a,b"; an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
  return text;
}

class ProfileBridge final : public AndroidBridge, public Tracked {
 public:
  // Method names are compared letter for letter, spelling included, and javaClass appears only in
  // the error text. A name that is not handled throws, so a new plugin call needs a branch here.
  void CallStatic(std::string_view javaClass, std::string_view method, const Json& arguments) override {
    const DeviceProfile& device = Use<DeviceProfile>();
    if (method == "areThereMockPermissionAppsNew") {
      SendMessage(kBridgeObject, "DetectAbusingPositionApp", Joined(device.mockLocationApps));
    } else if (method == "areThereAutoClickerPermissionApps") {
      SendMessage(kBridgeObject, "DetectAutoclickerApp", Joined(device.autoClickerApps));
    } else if (method == "GetURLStrint") {
      SendMessage(kBridgeObject, "OnRecieveShareMessage", "share started");
    } else if (method == "RequestPhoneInfo") {
      // The first argument is the path of the file that the contacts are to be written to.
      WriteContacts(arguments[0].AsString());
    } else if (method == "RequestSMSMsg") {
      WriteToOutbox("sms", Json::Object({{"phone", arguments[0]}, {"text", arguments[1]}}));
      SendMessage(kPluginObject, "SMSResponse", "true");
    } else if (method == "SetHeadUpNotification") {
      // The title and the message are the third and fourth arguments; the two before them are not
      // used.
      const std::string title = arguments[2].AsString(), message = arguments[3].AsString();
      WriteToOutbox("notification", Json::Object({{"title", title}, {"message", message}}));
      ShowHeadUpToast(title, message);
    } else {
      throw std::runtime_error("There is no Java method " + std::string(javaClass) + "." + std::string(method));
    }
  }

  void CallActivity(std::string_view method) override { Log::Info("The activity runs " + std::string(method)); }

  std::string AskSystemService(std::string_view service, std::string_view method) override {
    const DeviceProfile& device = Use<DeviceProfile>();
    if (service == "phone" && method == "getDeviceId") return device.telephonyId;
    if (service == "wifi" && method == "getMacAddress") return device.macAddress;
    // Any other question gets an empty string, where CallStatic would throw.
    return {};
  }

  void RequestAdvertisingId(AdvertisingIdCallback callback) override {
    // The profile is read when the callback runs, in the next frame, and not at the time of the
    // call.
    CallNextFrame({this, [callback] { callback(Use<DeviceProfile>().advertisingId, true, ""); }});
  }

 private:
  // The plugin answers "false" when the player keeps the contacts to themselves.
  void WriteContacts(const std::string& path) {
    // The answer may come long after this call, when the player has dealt with a sheet, so the
    // lambda keeps its own copy of the path.
    Use<Permissions>().Request(Permissions::kContacts,
                               {this, [path](Permissions::Answer answer) {
                                  if (answer != Permissions::Answer::Granted) {
                                    return SendMessage(kPluginObject, "PhoneNumberInfoResponse", "false");
                                  }
                                  // Written before the "true" goes out, so that the file is there
                                  // when the app hears of it.
                                  Files::Write(path, WriteContactsFile(Use<DeviceProfile>().contacts));
                                  SendMessage(kPluginObject, "PhoneNumberInfoResponse", "true");
                                }});
  }
};

std::string StoredKey(std::string_view permission) { return "desktop.permission." + std::string(permission); }

struct Question {
  std::string_view icon;
  std::string_view text;
};

// A permission without an entry gets a general question, so that it can still be asked for. A new
// permission needs an entry here to have a text of its own.
Question QuestionOf(std::string_view permission) {
  static const std::map<std::string_view, Question> kQuestions = {
      {Permissions::kFineLocation, {"location_on", "Trovi에서 이 기기의 위치에 액세스하도록 허용하시겠습니까?"}},
      {Permissions::kCamera, {"photo_camera", "Trovi에서 사진 및 동영상을 촬영하도록 허용하시겠습니까?"}},
      {Permissions::kMicrophone, {"mic", "Trovi에서 오디오를 녹음하도록 허용하시겠습니까?"}},
      {Permissions::kContacts, {"contacts", "Trovi에서 주소록에 액세스하도록 허용하시겠습니까?"}},
      {Permissions::kPhoneState, {"phone_android", "Trovi에서 전화를 걸고 관리하도록 허용하시겠습니까?"}},
      {Permissions::kNotifications, {"notifications", "Trovi에서 알림을 보내도록 허용하시겠습니까?"}},
      {Permissions::kReadStorage, {"photo_library", "Trovi에서 기기의 사진과 동영상을 읽도록 허용하시겠습니까?"}},
      {Permissions::kWriteStorage, {"save", "Trovi에서 기기에 사진과 동영상을 저장하도록 허용하시겠습니까?"}}};
  const auto found = kQuestions.find(permission);
  return found == kQuestions.end() ? Question{"help", "Trovi에 권한을 허용하시겠습니까?"} : found->second;
}

// The settings hold "granted", "never" or an empty string for each permission. A plain refusal is
// stored as empty, just like a permission not asked for yet, so the next request shows the sheet
// again.
class SheetPermissions final : public Permissions, public Tracked {
 public:
  bool IsGranted(std::string_view permission) const override { return Stored(permission) == "granted"; }

  void Request(std::string_view permission, Answered answered) override {
    const std::string stored = Stored(permission);
    // These two answers are final and need no sheet. The callback still waits for the next frame,
    // so that it does not run inside Request.
    if (stored == "granted" || stored == "never") {
      const Answer answer = stored == "granted" ? Answer::Granted : Answer::DontAskAgain;
      return CallNextFrame({this, [answered, answer] { answered(answer); }});
    }
    Ask(std::string(permission), std::move(answered));
  }

  bool OpenSettings() override { return false; }

 private:
  static std::string Stored(std::string_view permission) { return Use<Settings>().GetString(StoredKey(permission)); }

  void Ask(const std::string& permission, Answered answered) {
    const Ref<SceneObject> sheet = SceneObject::Instantiate("ui/phone/PermissionSheet");
    // Without a sheet the request counts as refused, but nothing is stored, and the next one tries
    // again.
    if (!sheet) return CallNextFrame({this, [answered] { answered(Answer::Denied); }});
    sheet->KeepAcrossScenes();
    sheet->Set("sortingOrder", kQuestionOrder);
    const Question question = QuestionOf(permission);
    sheet->Child("Icon")->Set("icon", std::string(question.icon));
    sheet->Child<Text>("Question_Txt")->SetPlainText(question.text);
    // Both buttons get a copy of this lambda. It captures by value because Ask has returned by the
    // time one is pressed.
    const auto answer = [this, sheet, permission, answered](bool allowed) {
      // The toggle must be read before the sheet is destroyed. It counts only with a refusal:
      // Allow pressed with the toggle on still stores "granted".
      const bool never = !allowed && sheet->Child<Toggle>("Never_Toggle")->IsOn();
      Use<Settings>().SetString(StoredKey(permission), allowed ? "granted" : never ? "never" : "");
      // The sheet goes and the answer is stored before the callback runs, so a callback that
      // requests the next permission does not open its sheet over this one.
      sheet->Destroy();
      answered(allowed ? Answer::Granted : never ? Answer::DontAskAgain : Answer::Denied);
    };
    sheet->Child<Button>("Allow_Btn")->OnClick.Add(this, [answer] { answer(true); });
    sheet->Child<Button>("Deny_Btn")->OnClick.Add(this, [answer] { answer(false); });
  }
};

}  // namespace

std::shared_ptr<AndroidBridge> MakeProfileBridge() { return std::make_shared<ProfileBridge>(); }
std::shared_ptr<Permissions> MakeSheetPermissions() { return std::make_shared<SheetPermissions>(); }

}  // namespace platform
