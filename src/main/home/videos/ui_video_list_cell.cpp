#include "main/home/videos/ui_video_list_cell.h"

#include "core/util/util.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace Trovi {

void UIVideoListCell::Awake() {
  _videoThumb = Child<RawImage>("VideoThumb_Img");
  _userThumb = Child<RawImage>("UserThumb_Img");
  _loadingObj = Child("Loading");
  Child<Button>("VideoCell_Btn")->OnClick.Add(this, &UIVideoListCell::Play);
  Child<Button>("Thumnail_Btn")->OnClick.Add(this, &UIVideoListCell::OpenProfile);
  Child<Button>("NickName_Btn")->OnClick.Add(this, &UIVideoListCell::OpenProfile);
}

void UIVideoListCell::SetData(const Data& data, UIVideoSubState& uIVideoSubState) {
  _uIVideoSubState = &uIVideoSubState;
  _dataIndex = data.dataIndex;
  _videoThumbURL = data.videoThumbURL;
  _userThumbURL = data.userThumbURL;
  SetVideoThumbTexture(data.videoThumb);
  SetUserThumbTexture(data.userThumb);
  Child<Text>("NickName_Text")->SetPlainText(data.nickName);
  Child<Text>("HashTag_Text")->SetPlainText(data.tag);
  Child("LikeOn")->SetActive(data.like);
  Child<Text>("LikeCount_Text")->SetPlainText(Util::NumberSymbol(data.lickCnt));
  Child<Text>("CommentCount_Text")->SetPlainText(Util::NumberSymbol(data.commentCnt));
}

// The picture's cover fit gives it the covering size of the measured box, keeping its aspect ratio.
void UIVideoListCell::SetVideoThumbTexture(TexturePtr texture) {
  _loadingObj->SetActive(texture == nullptr);
  _videoThumb->SetTexture(std::move(texture));
}

// The loading mark stays for the video's own picture: taken away by the uploader's, it would leave an empty box that
// looks like a failed download.
void UIVideoListCell::SetUserThumbTexture(TexturePtr texture) { _userThumb->SetTexture(std::move(texture)); }

Texture::Cover UIVideoListCell::VideoThumbBox() const { return _videoThumb->ShownBox(); }
Texture::Cover UIVideoListCell::UserThumbBox() const { return _userThumb->ShownBox(); }

// Neither tap of a cell never filled has a tab to ask: its empty reference would throw.
void UIVideoListCell::Play() {
  if (_uIVideoSubState) _uIVideoSubState->VideoPlay(_dataIndex);
}

void UIVideoListCell::OpenProfile() {
  if (_uIVideoSubState) _uIVideoSubState->OpenUserProfile(_dataIndex);
}

}  // namespace Trovi
