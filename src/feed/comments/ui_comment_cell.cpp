#include "feed/comments/ui_comment_cell.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "feed/comments/ui_comment_popup.h"
#include "net/images/url_picture.h"
#include "social/invite/doors.h"

namespace Trovi {

void UICommentCell::Awake() { Child<Button>("Profile_Btn")->OnClick.Add(this, &UICommentCell::ProfileClick); }

// The picture holds its one cached texture, and gives it back when the row shows another commenter or goes. A row put
// aside keeps its hold: one that comes back for the same comment is not filled again, and would show no picture.
void UICommentCell::SetData(const CommentData& comment) {
  if (_bound && comment.id == _data.id && comment.mb_no == _data.mb_no && comment.content == _data.content) return;
  _bound = true;
  _data = comment;
  Child<UrlPicture>("Profile_RawImg")->SetUrl(comment.user.profile_img_url);
  Child<Text>("NickName_Text")->SetPlainText(comment.user.mb_nick);
  Child<Text>("Comment_Text")->SetPlainText(comment.content);
}

// The author's page lies under the popups, so the comments close, and the video they belong to pauses.
void UICommentCell::ProfileClick() {
  OpenFriendPage(std::to_string(_data.mb_no));
  const auto& pause = UICommentPopUp::Param().videoListItem;
  if (const auto popup = FindOpenPopup<UICommentPopUp>()) popup->Close();
  if (pause) pause(true);
}

}  // namespace Trovi
