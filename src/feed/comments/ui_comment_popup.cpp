#include "feed/comments/ui_comment_popup.h"

#include <algorithm>
#include <cmath>

#include "api/video_action.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "feed/comments/ui_comment_cell.h"
#include "feed/list_cache/video_list_download_manager.h"

namespace Trovi {
namespace {

const std::string kCommentCell = PathManager::UI_POPUP_PATH + "UICommentPopUp/UICommentCell";
constexpr float kListSides = 32;  // the list's paddingSides in the popup's template

}  // namespace

Ref<UICommentPopUp> UICommentPopUp::Open(uint64_t videoPK, Callback<void(bool)> pauseOpener) {
  UICommentPopUpParam& param = Param();
  param.VideoPK = videoPK;
  param.videoListItem = std::move(pauseOpener);
  return ShowPopup<UICommentPopUp>(param);
}

void UICommentPopUp::Init() {
  _scroller = Child<RecyclingList>("ScrollView");
  _scroller->SetSource(this);
  _initHeight = RecyclingList::TemplateSize(kCommentCell).y;

  // A hidden row of the list's width measures the lines of a comment. The row template has no width of its own (rows
  // take the list's), so a copy left at it would count lines at another width than a row shows them.
  const Ref<SceneObject> measure = SceneObject::Instantiate(kCommentCell, Object());
  measure->SetName("CommentMeasure");
  measure->Require<RectTransform>()->SetWidth(
      std::max(1.f, _scroller->Object()->Require<RectTransform>()->Size().x - 2 * kListSides));
  measure->SetActive(false);
  _commentText = measure->Child<Text>("Comment_Text");
  _commentText->SetPlainText("a");
  _textHeight = _commentText->PreferredHeight();

  Child<Button>("BackGround_Btn")->OnClick.Add(this, &UICommentPopUp::Close);
  Child<Button>("Close_Btn")->OnClick.Add(this, &UICommentPopUp::Close);
  _inputFiled = Child<InputField>("InputField");
  _inputFiled->OnValueChanged.Add(this, &UICommentPopUp::InputChange);
  _inputFiled->OnEndEdit.Add(this, &UICommentPopUp::InputEndEdit);
  Child<Button>("Send_Btn")->OnClick.Add(this, &UICommentPopUp::CommentSend);
}

void UICommentPopUp::Show(const UICommentPopUpParam& parameter) {
  UIPopupBase::Show();
  _videoPK = parameter.VideoPK;
  _inputFiled->SetTextWithoutNotify("");
  _inputText.clear();
  _commentList.clear();
  ResetScroll();
  CommentDownLoad(_videoPK);
}

// Without its empty look, a video with no comments would show a blank box.
void UICommentPopUp::ResetScroll() {
  _scroller->ShowLooks({.loading = false, .empty = _commentList.empty()});
  _scroller->Reload();
  _scroller->JumpTo(0);
}

// The list's loading look shows while the comments are on their way, which would otherwise be a blank box too.
void UICommentPopUp::CommentDownLoad(uint64_t videoPK) {
  auto& api = GetApi<API::VideoComments>();
  api.RequestData().video_idx = videoPK;
  api.CompleteMsg = {this, &UICommentPopUp::CompleteVideoComments};
  _scroller->ShowLooks({.loading = true});
  api.Request({this, [this] { _scroller->ShowLooks({.loading = false, .empty = _commentList.empty()}); }});
}

void UICommentPopUp::CompleteVideoComments(const API::VideoCommentsResponse& reply) {
  _commentList.insert(_commentList.end(), reply.comments.begin(), reply.comments.end());
  ResetScroll();
}

// Each part between line breaks fills as many lines as its width needs, and at least one. A text not laid out yet is
// 0 wide, which would make every part endless lines.
int UICommentPopUp::GetTextLineCount(Text& text, const std::string& message) const {
  const float width = std::max(1.f, text.Object()->Require<RectTransform>()->Size().x);
  int lines = 0;
  for (const std::string& part : Split(message, '\n')) {
    text.SetPlainText(part);
    lines += std::max(1, static_cast<int>(std::ceil(text.PreferredWidth() / width)));
  }
  return lines;
}

// A text of more than four lines, by line breaks or by wrapping, is refused by putting the last one back.
void UICommentPopUp::InputChange(const std::string& text) {
  if (GetTextLineCount(*_commentText, text) > MAX_LINE_CNT) {
    _inputFiled->SetTextWithoutNotify(_inputText);
    return;
  }
  _inputText = text;
}

void UICommentPopUp::InputEndEdit(const std::string& /*text*/) { CommentSend(); }

// The comment shows at once, as the last row. The form escapes its content once on the way, so "&", "+" and "%" reach
// the server as typed. A refusal takes the row and its count back: left, a comment the server never took would show
// as posted, and the feed's count would stand one too high, until the popup opened again.
void UICommentPopUp::CommentSend() {
  if (Trim(_inputText).empty()) return;
  const std::string content = std::exchange(_inputText, {});
  _inputFiled->SetTextWithoutNotify("");

  const auto player = PlayerInfo::GetInstnace();
  CommentData posted{
      .id = 0,
      .mb_no = ParseInt<uint64_t>(player->_s_no()).value_or(0),
      .content = content,
      .created_at = {},
      .user = {
          .mb_nick = player->_s_userName(), .profile_img_url = player->_s_profileImageUrl(), .is_following = "true"}};
  _commentList.push_back(posted);
  const uint64_t videoPK = _videoPK;
  TellCount(videoPK, _commentList.size());
  ResetScroll();

  // Sent after the row is listed, so that a refusal, even one that comes back at once, finds the row to take back.
  auto& api = GetApi<API::CreateVideoComment>();
  api.RequestData().video_idx = videoPK;
  api.RequestData().content = content;
  api.Request({this, [this, videoPK, posted] { Refused(videoPK, posted); }});
}

void UICommentPopUp::Refused(uint64_t videoPK, const CommentData& posted) {
  if (videoPK != _videoPK) return;
  const auto found = std::find_if(_commentList.rbegin(), _commentList.rend(), [&](const CommentData& comment) {
    return comment.id == 0 && comment.mb_no == posted.mb_no && comment.content == posted.content;
  });
  if (found == _commentList.rend()) return;
  _commentList.erase(std::next(found).base());
  TellCount(videoPK, _commentList.size());
  ResetScroll();
}

void UICommentPopUp::TellCount(uint64_t videoPK, uint64_t count) {
  if (const auto cache = VideoListDownLoadManager::Instance()) cache->VideoCommentCountChange(videoPK, count);
  CommentCountChanged(videoPK, count);
}

int UICommentPopUp::GetNumberOfCells(RecyclingList& /*list*/) { return static_cast<int>(_commentList.size()); }

// Rows of up to two lines are as high as the template; each further line adds one line's height and the text's line
// spacing.
float UICommentPopUp::GetCellViewSize(RecyclingList& /*list*/, int dataIndex) {
  const int lines = GetTextLineCount(*_commentText, _commentList.at(static_cast<size_t>(dataIndex)).content);
  if (lines <= INIT_LINE_CNT) return _initHeight;
  const float spacing = _commentText->Object()->Get("lineHeight").AsFloat(1);
  return _initHeight + static_cast<float>(lines - INIT_LINE_CNT) * (_textHeight + spacing);
}

Ref<Component> UICommentPopUp::GetCellView(RecyclingList& list, int dataIndex) {
  const auto cell = list.TakeCell<UICommentCell>(kCommentCell);
  cell->SetData(_commentList.at(static_cast<size_t>(dataIndex)));
  return cell;
}

}  // namespace Trovi
