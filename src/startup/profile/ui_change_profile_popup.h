#pragma once

#include <map>
#include <string>

#include "core/popup/ui_popup_base.h"
#include "engine/base/bytes.h"
#include "engine/scene/texture.h"
#include "net/images/held_picture.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Trovi {

namespace API {
struct ChangeUserProfileImageResponse;
}

// Replaces the member's picture with one from the gallery: turned upright, shown at once, and sent at half size.
class UIChangeProfilePopUp final : public UIPopupBase {
 public:
  static constexpr char PROFILE_IMG[] = "Profile_Img";
  static constexpr char CHANGE_BTN[] = "Change_Btn";
  static constexpr char BACK_BTN[] = "Back_Btn";
  static constexpr char LOADING_TEXT[] = "Loading_Text";

  struct UIChangeProfilePopUpParam : UIPopUpParameterBase {
    std::string URL;  // of the present picture
  };
  static UIChangeProfilePopUpParam& Param() { return PerRun<UIChangeProfilePopUpParam>(); }

  void Init() override;
  void Show(const UIChangeProfilePopUpParam& parameter);
  void HIde(bool fromEscapeKey) override;

  void BackClick() { Close(); }
  void OpenFilePanel();
  void SetTexture(const std::string& path);
  void SendProfileImg(Bytes imgData, const std::string& fileName);
  void SetVisibleChangeBtn(bool visible);
  void SetLoadingText(const std::string& text);
  void UpdateTitleValue(const std::string& title);

 private:
  void Picked(const std::string& path);
  void CompleteChangeUserProfileImage(const API::ChangeUserProfileImageResponse& reply);
  void SnapDownLoaded(TexturePtr texture);
  void Refuse(const std::string& message);

  Ref<Image> _profileImg;
  Ref<Text> _loading_Text;
  std::string _url;
  HeldPicture _held;  // the one hold on _url
  TexturePtr _shown;  // the picked picture, upright and whole
};

}  // namespace Trovi
