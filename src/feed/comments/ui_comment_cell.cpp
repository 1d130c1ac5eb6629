#include "feed/comments/ui_comment_cell.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "feed/comments/ui_comment_popup.h"
#include "net/images/url_picture.h"
#include "social/invite/doors.h"

namespace Trovi {

void UICommentCell::Awake() {
  Child<Button>("Profile_Btn")->OnClick.Add(this, &UICommentCell::ProfileClick);
  Child<UrlPicture>("Profile_RawImg")->OnLoaded.Add(this, &UICommentCell::SnapDownLoaded);
}

// The picture holds its one cached texture, and gives it back when the row shows another commenter or goes. A row put
// aside keeps its hold: one that comes back for the same comment is not filled again, and would show no picture.
void UICommentCell::SetData(const CommentData& comment) {
  if (_bound && comment.id == _data.id && comment.mb_no == _data.mb_no && comment.content == _data.content) return;
  _bound = true;
  _data = comment;
  const auto picture = Child<UrlPicture>("Profile_RawImg");
  picture->SetUrl(comment.user.profile_img_url);
  SnapDownLoaded(picture->GetTexture());
  Child<Text>("NickName_Text")->SetPlainText(comment.user.mb_nick);
  Child<Text>("Comment_Text")->SetPlainText(comment.content);
}

// The picture reports only the address it was last given, so the address needs no check here. Grey while none has
// come back.
void UICommentCell::SnapDownLoaded(const TexturePtr& texture) { Child<RawImage>("Profile_RawImg")->SetGrey(!texture); }

// The author's page lies under the popups, so the comments close, and the video they belong to pauses.
void UICommentCell::ProfileClick() {
  OpenFriendPage(std::to_string(_data.mb_no));
  const auto& pause = UICommentPopUp::Param().videoListItem;
  if (const auto popup = FindOpenPopup<UICommentPopUp>()) popup->Close();
  if (pause) pause(true);
}

}  // namespace Trovi
