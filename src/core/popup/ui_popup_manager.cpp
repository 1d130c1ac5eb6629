#include "core/popup/ui_popup_manager.h"

#include <algorithm>

#include "core/path_manager.h"
#include "core/popup/notices.h"
#include "core/popup/ui_warning_popup.h"
#include "core/sound/sound_center.h"
#include "platform/desktop_hints.h"

namespace Trovi {

void UIPopupManager::Awake() {
  MonoSingleton::Awake();
  _commonBG = LoadPopup(typeid(UICommonBG));
  _commonBG->SetActive(false);
  _warningPopUp = LoadPopup(typeid(UIWarningPopUp)).As<UIWarningPopUp>();
  _warningPopUp->SetSortOrder(WARNING_ORDER);
  _warningPopUp->SetActive(false);
}

// A reply that failed while no scene could show popups has its notice shown here, rather than lost.
void UIPopupManager::Start() { ShowWaitingNotices(); }

namespace {

std::string TemplateOf(const std::string& name) { return PathManager::UI_POPUP_PATH + name + "/" + name; }

}  // namespace

Ref<UIPopupBase> UIPopupManager::LoadPopup(const std::type_info& type) {
  const std::string name = ShortTypeName(type);
  if (auto kept = _popUpDic.extract(name); kept && kept.mapped()) return kept.mapped();
  return Ready(SceneObject::Instantiate(TemplateOf(name), Object()), type);
}

Ref<UIPopupBase> UIPopupManager::Ready(Ref<SceneObject> object, const std::type_info& type) {
  if (!object) return nullptr;
  object->SetName(ShortTypeName(type));
  const auto popup = object->GetComponent<UIPopupBase>();
  bool ready = false;
  if (popup && typeid(*popup) == type) {
    Guarded([&] {
      popup->Init();
      ready = true;
    });
  }
  if (ready) return popup;
  object->SetActive(false);
  object->Destroy();
  return nullptr;
}

void UIPopupManager::BuildAhead(const std::type_info& type) {
  const std::string name = ShortTypeName(type);
  if (_popUpDic.contains(name) || LowestOfClass(type)) return;
  SceneObject::InstantiateLater(TemplateOf(name), Object(),
                                {this, [this, &type](Ref<SceneObject> object) { KeepBuiltAhead(object, type); }});
}

// Kept as a closed popup is: inactive, for the next Show of its class. One opened or kept meanwhile stays as it is.
void UIPopupManager::KeepBuiltAhead(Ref<SceneObject> object, const std::type_info& type) {
  const Ref<UIPopupBase> popup = Ready(object, type);
  if (!popup) return;
  popup->SetActive(false);
  if (LowestOfClass(type) || !_popUpDic.emplace(ShortTypeName(type), popup).second) popup->Object()->Destroy();
}

Ref<UIPopupBase> UIPopupManager::PutOnTop(const std::type_info& type, bool overlap) {
  Ref<UIPopupBase> popup = overlap ? nullptr : LowestOfClass(type);
  if (!popup) popup = LoadPopup(type);
  if (!popup) {
    Log::Error("not found Popup Name : " + FullTypeName(type));
    return nullptr;
  }
  RememberMusic();
  std::erase(_openedPopupList, popup);
  _openedPopupList.push_back(popup);
  popup->SetActive(true);
  Arrange();
  return popup;
}

void UIPopupManager::AnnounceShown(Ref<UIPopupBase> popup) {
  for (const auto& other : Stack(_openedPopupList)) {
    if (other && other != popup) Guarded([&] { other->OtherPopUpShow(popup); });
  }
  BGMCheck();
  // On a desktop the back key is Esc, which nobody would guess: the first popup is where it first matters.
  platform::HintOnce(platform::DesktopHints::Hint::Back);
}

void UIPopupManager::Hide(Ref<UIPopupBase> popup, bool fromEscapeKey) {
  if (!popup) return;
  if (popup == _warningPopUp) return HideWarning();
  if (!TakeOff(popup, fromEscapeKey, true)) return;
  AnnounceHidden(popup);
  Arrange();
  BGMCheck();
}

void UIPopupManager::HideLastPopUp(bool fromEscapeKey) {
  const Ref<UIPopupBase> popup = _lastPopUp;
  if (!popup || !TakeOff(popup, fromEscapeKey)) return;
  Arrange();
  AnnounceHidden(popup);
  BGMCheck();
}

// Each popup hears of its close while it still shows, then is put away. The stack is not cleared at the end: a popup
// that a closing one opens would be left on the screen with no way to close it.
void UIPopupManager::HideAll() {
  if (_openedPopupList.empty()) return;
  for (const auto& popup : Stack(_openedPopupList.rbegin(), _openedPopupList.rend())) {
    if (!popup || popup == _commonBG || !Unstack(popup)) continue;
    Guarded([&] { popup->HIde(false); });
    popup->SetActive(false);
    PutAway(popup);
  }
  Arrange();
  BGMCheck();
}

// Closes the popup, and destroys or keeps it; when asked, the popup now on top is woken, in case it hid itself. False
// when it was not open.
bool UIPopupManager::TakeOff(Ref<UIPopupBase> popup, bool fromEscapeKey, bool wakeNewTop) {
  const bool wasTop = popup == _lastPopUp;
  if (!Unstack(popup)) return false;
  popup->SetActive(false);
  if (wasTop && wakeNewTop && !_openedPopupList.empty() && _openedPopupList.back()) {
    _openedPopupList.back()->SetActive(true);
  }
  Guarded([&] { popup->HIde(fromEscapeKey); });
  PutAway(popup);
  return true;
}

bool UIPopupManager::Unstack(Ref<UIPopupBase> popup) {
  if (std::erase(_openedPopupList, popup) == 0) return false;
  if (popup == _lastPopUp) _lastPopUp = nullptr;
  return true;
}

void UIPopupManager::PutAway(Ref<UIPopupBase> popup) {
  const bool kept = !popup->ImmediateDestroy() && _popUpDic.emplace(ShortTypeName(typeid(*popup)), popup).second;
  if (!kept) popup->Object()->Destroy();
}

void UIPopupManager::AnnounceHidden(Ref<UIPopupBase> popup) {
  for (const auto& other : Stack(_openedPopupList)) {
    if (other) Guarded([&] { other->OtherPopUpHide(popup); });
  }
}

void UIPopupManager::Arrange() {
  // A popup whose object was destroyed by other means leaves a null entry, which would throw at its numbering.
  std::erase(_openedPopupList, nullptr);
  SortCommonBG();
  int order = START_SORT_ORDER;
  for (const auto& popup : _openedPopupList) popup->SetSortOrder(++order);
  // Null once none is open, never the popup just closed: a kept one left as the top would hold the music to its rule
  // and make the map ignore taps.
  _lastPopUp = _openedPopupList.empty() ? nullptr : _openedPopupList.back();
}

// Puts the background just below the highest popup that wants it.
void UIPopupManager::SortCommonBG() {
  // Taken out without being hidden: hidden and shown again at each move, it would fade in anew over every opening.
  std::erase(_openedPopupList, _commonBG);
  const auto highest = std::find_if(_openedPopupList.rbegin(), _openedPopupList.rend(),
                                    [](const auto& popup) { return popup->VisibleCommonBG(); });
  const bool wanted = highest != _openedPopupList.rend();
  if (wanted) _openedPopupList.insert(highest.base() - 1, _commonBG);
  _commonBG->SetActive(wanted);
}

// Sampled at the first popup since the popups last let go of the music, not whenever the stack is empty: a popup
// that a closing one opens finds the stack empty while the music is still paused for the one closing, and would
// keep it paused for good.
void UIPopupManager::RememberMusic() {
  if (std::exchange(_inChargeOfMusic, true)) return;
  const auto sound = SoundCenter::GetInstance();
  _prevSound = !sound->BGMPlay() || sound->IsPlayBGSnd();
}

void UIPopupManager::BGMCheck() {
  using enum UIPopupBase::BGM_SOUND_PLAY_TYPE;
  const auto sound = SoundCenter::GetInstance();
  if (!_lastPopUp) {
    _inChargeOfMusic = false;
    sound->BGPauseSound(!_prevSound);
  } else if (const auto type = _lastPopUp->BGMSoundType(); type != STAY_TYPE) {
    sound->BGPauseSound(type == PAUSE_TYPE);
  }
}

void UIPopupManager::ShowWarning(std::string msg) {
  UIWarningPopUp::Param().Msg = std::move(msg);
  // Active before Show: no routine starts on an inactive object, and Show starts the close timer.
  _warningPopUp->SetActive(true);
  _warningPopUp->Show(UIWarningPopUp::Param());
}

void UIPopupManager::HideWarning() {
  _warningPopUp->HIde(false);
  _warningPopUp->SetActive(false);
}

UIPopupManager::Stack UIPopupManager::OpenOfClass(const std::type_info& type) const {
  Stack found;
  for (const auto& popup : _openedPopupList) {
    if (popup && typeid(*popup) == type) found.push_back(popup);
  }
  return found;
}

Ref<UIPopupBase> UIPopupManager::LowestOfClass(const std::type_info& type) const {
  const Stack found = OpenOfClass(type);
  return found.empty() ? nullptr : found.front();
}

}  // namespace Trovi
