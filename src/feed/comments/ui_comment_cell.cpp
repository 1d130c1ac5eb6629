#include "feed/comments/ui_comment_cell.h"

#include "core/popup/notices.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/images/url_picture.h"

namespace Trovi {

void UICommentCell::Awake() { Child<Button>("Profile_Btn")->OnClick.Add(this, &UICommentCell::ProfileClick); }

// The picture holds its one cached texture, and gives it back when the row shows another commenter or goes.
void UICommentCell::SetData(const CommentData& comment) {
  if (_bound && comment.id == _data.id && comment.mb_no == _data.mb_no && comment.content == _data.content) return;
  _bound = true;
  _data = comment;
  Child<UrlPicture>("Profile_RawImg")->SetUrl(comment.user.profile_img_url);
  Child<Text>("NickName_Text")->SetPlainText(comment.user.mb_nick);
  Child<Text>("Comment_Text")->SetPlainText(comment.content);
}

void UICommentCell::ProfileClick() { NotBuilt("UIFriendInfoPopup"); }

}  // namespace Trovi
