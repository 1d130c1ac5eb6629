#pragma once

#include "core/ui_base.h"
#include "engine/base/per_run.h"

namespace engine {
class Canvas;
}

namespace Trovi {

// Base of the records that callers fill to tell a popup what to show.
struct UIPopUpParameterBase {};

// Base of every popup. Its template is ui/prefab/popup/<class>/<class>, and only UIPopupManager opens and closes it.
//
//   class UIGiftPopUp final : public UIPopupBase {
//    public:
//     struct UIGiftPopUpParam : UIPopUpParameterBase {
//       int Count = 0;
//     };
//     static UIGiftPopUpParam& Param() { return PerRun<UIGiftPopUpParam>(); }
//
//     void Init() override;
//     void Show(const UIGiftPopUpParam& parameter);  // calls UIPopupBase::Show() first
//   };
class UIPopupBase : public UIBase {
 public:
  enum class BGM_SOUND_PLAY_TYPE { PAUSE_TYPE, PLAY_TYPE, STAY_TYPE };
  using OnHide = Action;

  // Puts the popup on the back-key stack. It is not virtual because each popup's own Show takes that popup's record,
  // or nothing: the manager calls the one of the class it was asked to open.
  void Show();
  // The popup has closed, and its object is inactive (HideAll deactivates it after this). Overrides call this first.
  virtual void HIde(bool fromEscapeKey);
  // Whether the back key may close the popup.
  virtual bool EscapeClose();
  virtual void OtherPopUpShow(Ref<UIPopupBase> /*popup*/) {}
  virtual void OtherPopUpHide(Ref<UIPopupBase> /*popup*/) {}

  // What a close button does.
  void Close();
  bool ClosePopupPanelFromPopupListManager(bool fromEscapeKey);

  int SortOrder() const { return _sortOrder; }
  void SetSortOrder(int order);

  // These three are the template root's immediateDestroy, visibleCommonBG and bgmSoundType.
  bool ImmediateDestroy() const;
  bool VisibleCommonBG() const;
  BGM_SOUND_PLAY_TYPE BGMSoundType() const;

  // Called at every close.
  OnHide HideCallBack;

 protected:
  // Overrides call this first.
  void Awake() override;
  // Lifts the popup into SortingBand::kOverlay, whatever order it is given later.
  void DrawAsOverlay();

 private:
  Callback<bool(bool)> CloseEntry();
  void DropCloseEntry();

  Ref<Canvas> _canvas;
  int _sortOrder = 0;
  bool _overlay = false;
};

// The dim background that all popups of a scene share.
class UICommonBG final : public UIPopupBase {};

}  // namespace Trovi
