/*
 * Ties a picture's address to the time the popup is open: Show takes the address from the shared
 * parameter and loads it, HIde gives the picture back.
 */
#pragma once

#include <string>

#include "core/popup/ui_popup_base.h"
#include "engine/base/geometry.h"
#include "net/images/held_picture.h"

namespace Trovi {

// A member's picture as large as the screen allows.
class UIProfileImagePopUp final : public UIPopupBase {
 public:
  struct UIProfileImagePopUpParam : UIPopUpParameterBase {
    std::string ProfileURL;
  };
  static UIProfileImagePopUpParam& Param() { return PerRun<UIProfileImagePopUpParam>(); }
  static Ref<UIProfileImagePopUp> Open(std::string profileURL);

  void Init() override;
  void Show(const UIProfileImagePopUpParam& parameter);
  void HIde(bool fromEscapeKey) override;

 private:
  void GetProfileTexture();
  void CompleteDownload(const TexturePtr& texture);
  void InitSize(const TexturePtr& texture);
  void ShowPicture(bool shown);
  void ReleaseDownload();

  std::string _url;
  HeldPicture _picture;
  // The size of the image's parent, kept after the first usable measurement; InitSize fits each
  // picture into it.
  Vector2 _box;
};

}  // namespace Trovi
