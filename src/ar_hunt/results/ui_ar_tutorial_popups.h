#pragma once

#include <string>

#include "core/popup/ui_popup_base.h"

namespace engine {
class Image;
}

namespace Trovi {

// Pages through numbered tutorial pictures, one a press, and notes in the settings that they were seen. The back
// key does nothing.
class UIARTutorialPopUpBase : public UIPopupBase {
 public:
  void Init() override;
  void Show();
  // The next page; false when there is none.
  bool NextImage();
  void ClickBtn();
  bool EscapeClose() override;
  int Page() const { return imageCnt; }

 protected:
  UIARTutorialPopUpBase(std::string folder, std::string key) : _folder(std::move(folder)), _key(std::move(key)) {}
  virtual void Hide() = 0;

 private:
  std::string _folder;
  std::string _key;
  int imageCnt = 0;
  Ref<Image> img;
};

class UIARViewTutorialPopUp final : public UIARTutorialPopUpBase {
 public:
  UIARViewTutorialPopUp() : UIARTutorialPopUpBase("UIARViewTutorialPopUp/", "AR_VIEW_SCENE_TUTORIAL") {}

 private:
  void Hide() override;
};

class UIARBossTutorialPopUp final : public UIARTutorialPopUpBase {
 public:
  UIARBossTutorialPopUp() : UIARTutorialPopUpBase("UIARBossTutorialPopUp/", "AR_BOSS_SCENE_TUTORIAL") {}

 private:
  void Hide() override;
};

}  // namespace Trovi
