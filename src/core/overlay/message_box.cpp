#include "core/overlay/message_box.h"

#include <algorithm>
#include <stdexcept>

#include "core/popup/popup_list_manager.h"
#include "core/sound/sound_center.h"
#include "core/util/image_util.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace Trovi {
namespace {

constexpr double kVeilInSeconds = 0.45;
constexpr double kContentInSeconds = 0.7;
constexpr double kVeilOutSeconds = 0.5;
constexpr double kContentOutSeconds = 0.4;

struct Boxes {
  Ref<QuarnoMessageBox_new> instance;
  std::vector<Ref<QuarnoMessageBox_new>> a_msgList;
};

std::vector<Ref<QuarnoMessageBox_new>>& OpenBoxes() {
  auto& open = PerRun<Boxes>().a_msgList;
  std::erase(open, nullptr);  // extra boxes go with their scene
  return open;
}

}  // namespace

Ref<QuarnoMessageBox_new> QuarnoMessageBox_new::GetInstance() try {
  auto& shared = PerRun<Boxes>().instance;
  if (shared && !shared->b_usedInstance) return shared;
  const auto object = SceneObject::Instantiate("Prefabs/QuarnoMessageBox_new");
  if (!object) throw std::runtime_error("the template could not be made");
  object->SetName("QuarnoMessageSingletonObj");
  const auto box = object->Require<QuarnoMessageBox_new>();
  if (!shared) {
    shared = box;
    object->KeepAcrossScenes();
  }
  return box;
} catch (const std::exception& error) {
  Log::Error(Format("QuarnoMessageBox>GetInstance Exception :{0}", error.what()));
  return nullptr;
}

bool QuarnoMessageBox_new::IsLaunchMessagebox() {
  const auto& open = OpenBoxes();
  return open.size() > 1 || (open.size() == 1 && open.front()->IsShared());
}

void QuarnoMessageBox_new::Awake() {
  SetInit();
  SetActive(false);
}

void QuarnoMessageBox_new::SetInit() {
  img_blindBG = Child("img_blindBG");
  tran_content = Child("ContentObjs");
  a_includeGraphics = ImageUtil::GetUGUIGraphicAlphainfo(tran_content);
  // No render camera is handed over: canvases here draw straight into the window, in their sorting order.
  btn_ok = Child<Button>("btn_ok");
  btn_cancel = Child<Button>("btn_cancel");
  btn_exit = Child<Button>("btn_exit");
  AddEvent();
}

void QuarnoMessageBox_new::AddEvent() {
  btn_ok->OnClick.Add(this, [this] { OnClickBtnHandler(btn_ok); });
  btn_cancel->OnClick.Add(this, [this] { OnClickBtnHandler(btn_cancel); });
  btn_exit->OnClick.Add(this, [this] { OnClickBtnHandler(btn_exit); });
}

void QuarnoMessageBox_new::OnDestroy() {
  // Without making the stack just to let go of it, as the run ends; the entry is dropped without calling it, which
  // would start a close on a box that is going.
  if (const auto stack = PerRun<Ref<PopupListManager>>()) stack->RemoveList(CloseEntry());
  btn_ok->OnClick.Clear();
  btn_cancel->OnClick.Clear();
}

Ref<QuarnoMessageBox_new> QuarnoMessageBox_new::Show(const std::string& s_msg, MessageBoxOptions options) {
  _options = std::move(options);
  b_usedInstance = IsShared();
  b_startClose = false;
  SetActive(true);
  std::erase(OpenBoxes(), this);  // a box shown again while open is listed once, or it would stay listed once closed
  RaiseAboveOthers();
  OpenBoxes().push_back(this);

  _autoClose.Stop();  // a timer of the message it replaces would close this one early
  if (_options.a_labels.empty() && _options.f_autoCloseTime > 0) {
    _autoClose = After(_options.f_autoCloseTime, {this, &QuarnoMessageBox_new::AutoClose});
  }
  Child<Text>("label_title")->SetText(_options.s_title.empty() ? "알림" : _options.s_title);
  Child<Text>("label_content")->SetText(s_msg);
  ShowButtons();
  TakeCallbacks();
  FadeIn();
  if (_options.b_debugLog) Log::Debug(Format("ShowMessage:{0}", s_msg));
  PopupListManager::GetInstance()->PushList(CloseEntry());
  return this;
}

// Above the open boxes too, which live outside the popups: a second box would otherwise take the first one's order and
// could be drawn under it.
void QuarnoMessageBox_new::RaiseAboveOthers() {
  const auto canvas = GetComponent<Canvas>();
  PopupListManager::GetInstance()->UpdateHighestDepth(canvas);
  for (const auto& box : OpenBoxes()) {
    canvas->SetSortingOrder(std::max(canvas->SortingOrder(), box->GetComponent<Canvas>()->SortingOrder() + 1));
  }
}

void QuarnoMessageBox_new::ShowButtons() {
  const auto& labels = _options.a_labels;
  btn_ok->SetLabel(labels.empty() ? "OK" : labels[0]);
  btn_cancel->SetActive(labels.size() > 1);
  if (labels.size() > 1) btn_cancel->SetLabel(labels[1]);
  btn_exit->SetActive(_options.b_visibleExitBtn);
}

void QuarnoMessageBox_new::TakeCallbacks() {
  const auto& callbacks = _options.a_callbacks;
  const auto& params = _options.a_callbackParam;
  okCallback = callbacks.empty() ? nullptr : callbacks[0];
  cancelCallback = callbacks.size() > 1 ? callbacks[1] : nullptr;
  okCallbackParam = params.empty() ? std::any() : params[0];
  cancelCallbackParam = params.size() > 1 ? params[1] : std::any();
}

void QuarnoMessageBox_new::FadeIn() {
  StopFading();
  Tween::Run(this, kVeilInSeconds, {this, &QuarnoMessageBox_new::OnUpdateShowMsgHandler}).SetEase(Ease::OutBack);
  ImageUtil::TweenUGUIGraphicAlpha(tran_content, true, a_includeGraphics, kContentInSeconds);
}

void QuarnoMessageBox_new::StopFading() {
  Tween::StopAll(this);
  Tween::StopAll(tran_content);
}

// The veil settles at three quarters.
void QuarnoMessageBox_new::OnUpdateShowMsgHandler(float f_value) {
  const float clear = 1 - 0.5f * f_value;
  img_blindBG->SetOpacity(1 - clear * clear);
}

// Clamped, as the back ease overshoots past the end.
void QuarnoMessageBox_new::OnUpdateHideMsgHandler(float f_value) { img_blindBG->SetOpacity(Clamp01(1 - f_value)); }

void QuarnoMessageBox_new::OnClickBtnHandler(Ref<Button> uiBtn) {
  if (b_startClose) return;  // a second tap while the box fades would answer twice
  AutoClose();
  if (uiBtn == btn_exit) return;
  const bool first = uiBtn == btn_ok;
  // Copies, as an answer may show its own message in this very box.
  const MessageBoxCallback answer = first ? okCallback : cancelCallback;
  const std::any param = first ? okCallbackParam : cancelCallbackParam;
  Guarded([&] { answer(param); });
  PlayClickSound();
}

void QuarnoMessageBox_new::AutoClose() {
  if (!b_startClose) PopupListManager::GetInstance()->PopList(CloseEntry());
}

bool QuarnoMessageBox_new::ClosePopupPanelFromPopuplistManager(bool b_fromEscapeKey) {
  if (b_fromEscapeKey && !_options.b_cancelableEscapeKey) return false;
  CloseMessageBox();
  if (b_fromEscapeKey) Guarded([this] { _options.escapeCallback(true); });
  return true;
}

void QuarnoMessageBox_new::CloseMessageBox() {
  b_startClose = true;
  _autoClose.Stop();  // left running, it would close the shared box's next message early
  std::erase(OpenBoxes(), this);
  if (_options.f_closeMsgboxTime <= 0) return OnCompleteCloseMoveHandler();
  StopFading();
  Tween::Run(this, kVeilOutSeconds, {this, &QuarnoMessageBox_new::OnUpdateHideMsgHandler})
      .SetEase(Ease::OutBack)
      .OnComplete({this, &QuarnoMessageBox_new::OnCompleteCloseMoveHandler});
  ImageUtil::TweenUGUIGraphicAlpha(tran_content, false, a_includeGraphics, kContentOutSeconds);
}

void QuarnoMessageBox_new::OnCompleteCloseMoveHandler() {
  b_usedInstance = false;
  SetActive(false);
  if (!IsShared()) Object()->Destroy();
}

bool QuarnoMessageBox_new::IsShared() const { return PerRun<Boxes>().instance == this; }

Callback<bool(bool)> QuarnoMessageBox_new::CloseEntry() {
  return {this, &QuarnoMessageBox_new::ClosePopupPanelFromPopuplistManager};
}

void ShowMessageBox(const std::string& message, MessageBoxOptions options) {
  if (const auto box = QuarnoMessageBox_new::GetInstance()) box->Show(message, std::move(options));
}

void ShowExceptionBox(std::string_view where, const std::exception& error) {
  ShowMessageBox(Format("{0} Exception :{1}", where, error.what()));
}

}  // namespace Trovi
