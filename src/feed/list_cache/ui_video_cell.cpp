/*
 * Finds the cell's parts by child name when it wakes and keeps them, so the names must match the
 * children of the template.
 */
#include "feed/list_cache/ui_video_cell.h"

#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace Trovi {

void UIVideoCell::Awake() {
  UIBase::Awake();
  _thumbnail = Child<RawImage>("Thumbnail_RawImg");
  _profileImg = Child<RawImage>("Profile_RawImg");
  _nickname = Child<Text>("Nickname_Text");
  _hashTag = Child<Text>("HashTag_Text");
  _likeImg = Child("Like_Img");
  _likeCount = Child<Text>("LikeCount_Text");
  _commentCount = Child<Text>("CommentCount_Text");
}

}  // namespace Trovi
