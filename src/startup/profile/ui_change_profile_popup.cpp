#include "startup/profile/ui_change_profile_popup.h"

#include <algorithm>

#include "api/account.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/util/image_util.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "net/images/snapshot_download_manager.h"
#include "platform/files.h"

namespace Trovi {
namespace {

constexpr char kChanging[] = "프로필 변경 중...";
constexpr char kCancelled[] = "취소됨";
constexpr char kUnreadable[] = "사진을 불러올 수 없습니다.\n다른 사진을 골라 주세요.";

// A photo as a person holds it: turned by its EXIF orientation, a quarter turn clockwise at a time.
TexturePtr Upright(const TexturePtr& stored, ByteView file) {
  TexturePtr upright = stored;
  const int degrees = ImageUtil::exifOrientationToDegrees(Texture::ExifOrientation(file));
  for (int turned = 0; turned < degrees; turned += 90) upright = ImageUtil::rotateTexture(upright, true);
  return upright;
}

// Half of each side, but never none of one: a picture one pixel wide would halve to nothing, which cannot be sent.
TexturePtr Halved(const TexturePtr& picture) {
  return ImageUtil::ResizeTexture(picture, std::max(1, picture->Width() / 2), std::max(1, picture->Height() / 2));
}

}  // namespace

void UIChangeProfilePopUp::Init() {
  _profileImg = Child<Image>(PROFILE_IMG);
  _loading_Text = Child<Text>(LOADING_TEXT);
  Child<Button>(BACK_BTN)->OnClick.Add(this, &UIChangeProfilePopUp::BackClick);
  Child<Button>(CHANGE_BTN)->OnClick.Add(this, &UIChangeProfilePopUp::OpenFilePanel);
}

void UIChangeProfilePopUp::Show(const UIChangeProfilePopUpParam& parameter) {
  UIPopupBase::Show();
  _url = parameter.URL;
  _profileImg->SetGrey(true);
  _held.Load(_url, {this, &UIChangeProfilePopUp::SnapDownLoaded});
  SetVisibleChangeBtn(true);
}

void UIChangeProfilePopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  _held.Release();
}

void UIChangeProfilePopUp::SnapDownLoaded(TexturePtr texture) {
  _profileImg->SetTexture(std::move(texture));
  _profileImg->SetGrey(false);
}

void UIChangeProfilePopUp::OpenFilePanel() {
  SetLoadingText(kChanging);
  ImageUtil::SelectSingleImgFile("Overwrite with png", {this, &UIChangeProfilePopUp::Picked});
}

void UIChangeProfilePopUp::Picked(const std::string& path) {
  if (!path.empty()) return SetTexture(path);
  SetLoadingText(kCancelled);
  ShowNoticeOnTop(kCancelled);
}

void UIChangeProfilePopUp::Refuse(const std::string& message) {
  SetLoadingText("");
  ShowNoticeOnTop(message);
}

// The upload is PNG under the picked file's own name, ".jpg" or not; the server reads the content.
void UIChangeProfilePopUp::SetTexture(const std::string& path) {
  const std::optional<Bytes> file = Files::TryRead(path);
  const TexturePtr decoded = file ? Texture::Decode(*file) : nullptr;
  // Sent anyway, a file that is no picture would go up as the empty picture the decoder starts from, and become the
  // member's picture everywhere.
  if (!decoded) {
    Log::Warning("The picked picture could not be read: " + path);
    return Refuse(kUnreadable);
  }
  _shown = Upright(decoded, *file);
  _profileImg->SetTexture(_shown);
  _profileImg->SetGrey(false);
  SendProfileImg(Halved(_shown)->EncodePng(), Files::NameOf(path));
}

void UIChangeProfilePopUp::SendProfileImg(Bytes imgData, const std::string& fileName) {
  auto& api = GetApi<API::ChangeUserProfileImage>();
  api.RequestData().profile_img = {.data = std::move(imgData), .fileName = fileName, .contectType = "image/png"};
  api.CompleteMsg = {this, &UIChangeProfilePopUp::CompleteChangeUserProfileImage};
  api.Request();
}

// The cache gets the picture before the record names it, so every screen that follows the record finds it there.
void UIChangeProfilePopUp::CompleteChangeUserProfileImage(const API::ChangeUserProfileImageResponse& reply) {
  _held.Release();
  SnapShotDownloadManager::OfScene()->PullList()[reply.profile_img_url] = {.Texture = _shown, .RefCount = 0};
  _url = reply.profile_img_url;
  _held.Load(_url);
  PlayerInfo::GetInstnace()->SetProfileImageUrl(_url);
  ShowNoticeOnTop("변경완료");
}

void UIChangeProfilePopUp::SetVisibleChangeBtn(bool visible) { Child(CHANGE_BTN)->SetActive(visible); }

void UIChangeProfilePopUp::SetLoadingText(const std::string& text) { _loading_Text->SetPlainText(text); }

void UIChangeProfilePopUp::UpdateTitleValue(const std::string& title) { Object()->Set("title", title); }

}  // namespace Trovi
