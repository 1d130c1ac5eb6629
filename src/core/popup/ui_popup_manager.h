#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "core/singleton.h"

namespace Trovi {

class UIWarningPopUp;

template <class Popup>
using ParamOf = std::remove_reference_t<decltype(Popup::Param())>;

// The open popups of one scene, as a stack. Popups are matched by their exact class.
// A scene gets one from `Group { objectName: "UIPopupManager"; script: "UIPopupManager" }`.
class UIPopupManager final : public MonoSingleton<UIPopupManager> {
 public:
  static constexpr int START_SORT_ORDER = 10;
  static constexpr int WARNING_ORDER = 1000;

  // Opens a T on top. One that is open already is shown again, unless `overlap` asks for another.
  // Null when T has no template.
  template <class T>
  Ref<T> Show(const ParamOf<T>& parameter, bool overlap = false) {
    return Open<T>(overlap, [&](T& popup) { popup.Show(parameter); });
  }
  template <class T>
  Ref<T> Show(std::nullptr_t = nullptr, bool overlap = false) {
    return Open<T>(overlap, [](T& popup) { popup.Show(); });
  }

  // Closes the topmost T.
  template <class T>
  void Hide() {
    const Stack open = OpenOfClass(typeid(T));
    if (!open.empty()) Hide(open.back());
  }
  // A popup that is not open is ignored: closing it twice must not run its close twice, nor destroy it once kept.
  void Hide(Ref<UIPopupBase> popup, bool fromEscapeKey = false);
  void HideLastPopUp(bool fromEscapeKey = false);
  void HideAll();

  // The lowest open T, or null.
  template <class T>
  Ref<T> GetOpenPopup() const {
    return LowestOfClass(typeid(T)).template As<T>();
  }
  // Bottom to top.
  template <class T>
  std::vector<Ref<T>> GetOpenPopUpList() const {
    std::vector<Ref<T>> popups;
    for (const auto& popup : OpenOfClass(typeid(T))) popups.push_back(popup.template As<T>());
    return popups;
  }
  template <class T>
  int GetOpenPopUpCount() const {
    return static_cast<int>(OpenOfClass(typeid(T)).size());
  }
  Ref<UIPopupBase> GetLastPopUp() const { return _lastPopUp; }

  // Builds a T over the frames to come, a slice of each, and keeps it closed, so that its first Show only shows it.
  // Nothing is built where one is open or kept already; one asked for before it is whole is built at once, as ever.
  template <class T>
  void BuildAhead() {
    BuildAhead(typeid(T));
  }
  void BuildAhead(const std::type_info& type);

  // A short message above every popup, outside the stack.
  void ShowWarning(std::string msg);
  void HideWarning();

 private:
  using Stack = std::vector<Ref<UIPopupBase>>;

  template <class T, class Fill>
  Ref<T> Open(bool overlap, Fill fill) {
    const Ref<T> popup = PutOnTop(typeid(T), overlap).template As<T>();
    if (!popup) return nullptr;
    Guarded([&] { fill(*popup); });
    AnnounceShown(popup);
    return popup;
  }

  void Awake() override;
  void Start() override;

  Ref<UIPopupBase> LoadPopup(const std::type_info& type);
  // Named, active and initialised; null, with the object gone, where it is not a T or its Init failed: left under the
  // manager, it would show off the stack, with no close and no back key.
  Ref<UIPopupBase> Ready(Ref<SceneObject> object, const std::type_info& type);
  void KeepBuiltAhead(Ref<SceneObject> object, const std::type_info& type);
  Ref<UIPopupBase> PutOnTop(const std::type_info& type, bool overlap);
  bool TakeOff(Ref<UIPopupBase> popup, bool fromEscapeKey, bool wakeNewTop = false);
  // Off the stack; false when it was not on it.
  bool Unstack(Ref<UIPopupBase> popup);
  // Destroyed, or kept for the next Show of its class when its template asks.
  void PutAway(Ref<UIPopupBase> popup);
  void AnnounceShown(Ref<UIPopupBase> popup);
  void AnnounceHidden(Ref<UIPopupBase> popup);
  void SortCommonBG();
  void Arrange();
  void RememberMusic();
  void BGMCheck();

  Stack OpenOfClass(const std::type_info& type) const;
  Ref<UIPopupBase> LowestOfClass(const std::type_info& type) const;

  std::map<std::string, Ref<UIPopupBase>> _popUpDic;  // closed and kept for reuse, by class name
  Stack _openedPopupList;                             // bottom first; holds the background while that shows
  Ref<UIPopupBase> _commonBG;
  Ref<UIWarningPopUp> _warningPopUp;
  Ref<UIPopupBase> _lastPopUp;
  bool _prevSound = true;  // whether music played before the popups took charge of it
  bool _inChargeOfMusic = false;
};

// The same through the current scene's manager. In a scene without one (the loading scene) they do nothing and give
// null, where using the missing manager would throw and end the caller's whole callback.

template <class T>
Ref<T> ShowPopup(const ParamOf<T>& parameter, bool overlap = false) {
  const auto manager = UIPopupManager::Instance();
  return manager ? manager->Show<T>(parameter, overlap) : nullptr;
}

template <class T>
Ref<T> ShowPopup() {
  const auto manager = UIPopupManager::Instance();
  return manager ? manager->Show<T>() : nullptr;
}

template <class T>
void HidePopup() {
  if (const auto manager = UIPopupManager::Instance()) manager->Hide<T>();
}

template <class T>
Ref<T> FindOpenPopup() {
  const auto manager = UIPopupManager::Instance();
  return manager ? manager->GetOpenPopup<T>() : nullptr;
}

}  // namespace Trovi
