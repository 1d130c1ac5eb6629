#include "core/popup/ui_popup_base.h"

#include "core/popup/popup_list_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sorting_order.h"
#include "engine/ui/canvas.h"

namespace Trovi {

void UIPopupBase::Awake() {
  _canvas = Object()->Require<Canvas>();
  _sortOrder = _canvas->SortingOrder();
}

void UIPopupBase::Show() {
  // A popup that is shown again has moved to the top, and its entry must follow: left below, the back key would close
  // the popup beneath it first.
  DropCloseEntry();
  PopupListManager::GetInstance()->PushList(CloseEntry());
}

void UIPopupBase::HIde(bool fromEscapeKey) {
  Guarded(HideCallBack);
  // When the back key closed the popup, the back-key stack has taken the entry off itself.
  if (!fromEscapeKey) DropCloseEntry();
}

bool UIPopupBase::EscapeClose() {
  Log::Debug("Escape Test name = " + Object()->Name());
  return true;
}

void UIPopupBase::Close() {
  if (const auto manager = UIPopupManager::Instance()) manager->Hide(this);
}

// Whatever the argument, a close through the back-key stack counts as one by the key.
bool UIPopupBase::ClosePopupPanelFromPopupListManager(bool /*fromEscapeKey*/) {
  if (!EscapeClose()) {
    Log::Debug("Escape Test name = " + Object()->Name());
    return false;
  }
  if (const auto manager = UIPopupManager::Instance()) manager->Hide(this, true);
  return true;
}

void UIPopupBase::SetSortOrder(int order) {
  _sortOrder = order;
  _canvas->SetSortingOrder(_overlay ? SortingBand::kOverlay + order : order);
}

void UIPopupBase::DrawAsOverlay() {
  _overlay = true;
  SetSortOrder(_sortOrder);
}

bool UIPopupBase::ImmediateDestroy() const { return Object()->Get("immediateDestroy").AsBool(true); }

bool UIPopupBase::VisibleCommonBG() const { return Object()->Get("visibleCommonBG").AsBool(true); }

UIPopupBase::BGM_SOUND_PLAY_TYPE UIPopupBase::BGMSoundType() const {
  const std::string type = Object()->Get("bgmSoundType").AsString();
  if (type == "STAY_TYPE") return BGM_SOUND_PLAY_TYPE::STAY_TYPE;
  return type == "PLAY_TYPE" ? BGM_SOUND_PLAY_TYPE::PLAY_TYPE : BGM_SOUND_PLAY_TYPE::PAUSE_TYPE;
}

Callback<bool(bool)> UIPopupBase::CloseEntry() { return {this, &UIPopupBase::ClosePopupPanelFromPopupListManager}; }

void UIPopupBase::DropCloseEntry() { PopupListManager::GetInstance()->RemoveList(CloseEntry()); }

}  // namespace Trovi
