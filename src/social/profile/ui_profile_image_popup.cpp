/*
 * Shows one picture by its address, fitted into its frame, with a spinner in its place until the
 * texture arrives. Open puts the address into the shared parameter, Show copies it and starts the
 * load, and CompleteDownload sets the texture, sizes the image and then swaps the spinner for it.
 * Hiding the popup releases the held picture.
 */
#include "social/profile/ui_profile_image_popup.h"

#include "core/popup/ui_popup_manager.h"
#include "core/util/image_util.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace Trovi {

Ref<UIProfileImagePopUp> UIProfileImagePopUp::Open(std::string profileURL) {
  UIProfileImagePopUpParam& param = Param();
  param.ProfileURL = std::move(profileURL);
  return ShowPopup<UIProfileImagePopUp>(param);
}

void UIProfileImagePopUp::Init() {
  ShowPicture(false);
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIProfileImagePopUp::Close);
}

void UIProfileImagePopUp::Show(const UIProfileImagePopUpParam& parameter) {
  UIPopupBase::Show();
  _url = parameter.ProfileURL;
  GetProfileTexture();
}

void UIProfileImagePopUp::GetProfileTexture() {
  // Hides the picture of an earlier opening, which would otherwise stay in view while the new one
  // loads.
  ShowPicture(false);
  _picture.Load(_url, {this, &UIProfileImagePopUp::CompleteDownload});
}

// A failed download keeps the spinner: there is nothing else to show.
void UIProfileImagePopUp::CompleteDownload(const TexturePtr& texture) {
  if (!texture) return;
  Child<RawImage>("Profile_Img")->SetTexture(texture);
  // Sized before it is shown, so the new texture never appears in the proportions of the one
  // before.
  InitSize(texture);
  ShowPicture(true);
}

void UIProfileImagePopUp::InitSize(const TexturePtr& texture) {
  const auto image = Child<RawImage>("Profile_Img");
  // The parent is measured, not the image, whose own size is overwritten below. A frame with a
  // side of 0 or less is measured again at the next picture.
  if (_box.x <= 0 || _box.y <= 0) _box = image->Object()->Parent()->Require<RectTransform>()->Size();
  // The casts cut fractions: a frame 1079.6 wide is fitted as 1079.
  const Vector2 size =
      ImageUtil::AdjustImgSize(static_cast<int>(_box.x), static_cast<int>(_box.y),
                               Vector2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                               ImageUtil::IMAGE_SIZE_OPTION::SIZEUP_INSIDE);
  image->Object()->Require<RectTransform>()->SetSize(size);
}

void UIProfileImagePopUp::ShowPicture(bool shown) {
  Child("Profile_Img")->SetActive(shown);
  Child("Loading")->SetActive(!shown);
}

void UIProfileImagePopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  ReleaseDownload();
}

void UIProfileImagePopUp::ReleaseDownload() { _picture.Release(); }

}  // namespace Trovi
