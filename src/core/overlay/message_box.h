#pragma once

#include <any>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/image_util.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Button;
}

namespace Trovi {

// A button's answer, handed the argument given for that button; one written without a parameter is told nothing.
using MessageBoxCallback = Callback<void(const std::any&)>;

// No error rides with a message: one is raised again only inside a development editor, and the app runs in none.
struct MessageBoxOptions {
  std::string s_title;                          // "알림" when empty
  std::vector<std::string> a_labels;            // one or two buttons; none gives "OK"
  std::vector<MessageBoxCallback> a_callbacks;  // by button
  std::vector<std::any> a_callbackParam;        // their arguments, by position
  double f_autoCloseTime = 0;                   // counts only without labels
  bool b_debugLog = false;
  bool b_cancelableEscapeKey = true;
  Callback<void(bool)> escapeCallback;  // after the back key has closed the box
  bool b_visibleExitBtn = false;
  double f_closeMsgboxTime = 0.5;  // 0 closes without the fade
};

// The message box of the video screens and the shared services. It needs no popup manager and draws above any popups.
class QuarnoMessageBox_new final : public Component {
 public:
  // A free box: the shared one, or while that is showing a new one for a single message. Null when none can be made.
  static Ref<QuarnoMessageBox_new> GetInstance();
  static bool IsLaunchMessagebox();

  Ref<QuarnoMessageBox_new> Show(const std::string& s_msg, MessageBoxOptions options = {});
  // Closes the box, unless it is closing already.
  void AutoClose();
  bool ClosePopupPanelFromPopuplistManager(bool b_fromEscapeKey);
  bool _b_usedInstance() const { return b_usedInstance; }

 private:
  void Awake() override;
  void SetInit();
  void AddEvent();
  // An extra box goes with its scene: its entry leaves the back-key stack with it.
  void OnDestroy() override;

  bool IsShared() const;
  Callback<bool(bool)> CloseEntry();
  void RaiseAboveOthers();
  void ShowButtons();
  void TakeCallbacks();
  void FadeIn();
  void StopFading();
  void OnUpdateShowMsgHandler(float f_value);
  void OnUpdateHideMsgHandler(float f_value);
  void OnClickBtnHandler(Ref<Button> uiBtn);
  // Reached only through the back-key stack: a close from outside would leave the entry there, and the key would later
  // close the shared box's next message with it.
  void CloseMessageBox();
  void OnCompleteCloseMoveHandler();

  Ref<SceneObject> img_blindBG;
  Ref<SceneObject> tran_content;
  std::vector<ImageUtil::UGUIGraphicAlphaInfo> a_includeGraphics;  // with the alphas they were made with
  Ref<Button> btn_ok;
  Ref<Button> btn_cancel;
  Ref<Button> btn_exit;
  MessageBoxOptions _options;
  MessageBoxCallback okCallback;
  MessageBoxCallback cancelCallback;
  std::any okCallbackParam;
  std::any cancelCallbackParam;
  RoutineHandle _autoClose;
  bool b_usedInstance = false;
  bool b_startClose = false;
};

// Shows the message in a free box.
void ShowMessageBox(const std::string& message, MessageBoxOptions options = {});
// Shows `where`, " Exception :" and the error's message, as "SoundCenter>PlaySound Exception :…".
void ShowExceptionBox(std::string_view where, const std::exception& error);

}  // namespace Trovi
