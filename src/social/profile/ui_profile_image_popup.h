#pragma once

#include <string>

#include "core/popup/ui_popup_base.h"
#include "engine/base/geometry.h"
#include "net/images/held_picture.h"

namespace Trovi {

// A member's picture as large as the screen allows, which a pinch or the wheel zooms.
class UIProfileImagePopUp final : public UIPopupBase {
 public:
  static constexpr float kMinZoom = 1;
  static constexpr float kMaxZoom = 4;

  struct UIProfileImagePopUpParam : UIPopUpParameterBase {
    std::string ProfileURL;
  };
  static UIProfileImagePopUpParam& Param() { return PerRun<UIProfileImagePopUpParam>(); }
  static Ref<UIProfileImagePopUp> Open(std::string profileURL);

  void Init() override;
  void Show(const UIProfileImagePopUpParam& parameter);
  void HIde(bool fromEscapeKey) override;

  float Zoom() const { return _zoom; }
  // Multiplies the zoom, kept between the smallest and the largest.
  void ZoomBy(float factor);

 protected:
  void Update() override;

 private:
  void GetProfileTexture();
  void CompleteDownload(const TexturePtr& texture);
  void InitSize(const TexturePtr& texture);
  void ShowPicture(bool shown);
  void ReleaseDownload();

  std::string _url;
  HeldPicture _picture;
  Vector2 _box;
  float _zoom = kMinZoom;
};

}  // namespace Trovi
