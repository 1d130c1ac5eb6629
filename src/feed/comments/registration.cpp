/*
 * Registers the comment popup and its row, and adds three gallery entries that open the same popup
 * on different canned answers to its request: a filled list, an empty one and one that is held
 * back.
 */
#include "feed/comments/registration.h"

#include "engine/scene/gallery.h"
#include "feed/comments/ui_comment_cell.h"
#include "feed/comments/ui_comment_popup.h"

namespace Trovi {
namespace {

constexpr uint64_t kGalleryVideo = 46;

// The rows cover a short text, a long one with an emoji, and one with characters that a form has
// to escape. `is_following` is a string, as in the row that the popup makes for a posted comment.
constexpr char kComments[] = R"({"result": "ok", "result_text": "", "comments": [
  {"id": 1, "mb_no": 9005, "content": "몬스터 어디서 잡았어요?", "created_at": "2026-03-01 10:00:00",
   "user": {"mb_nick": "바다소년", "profile_img_url": "", "is_following": "false"}},
  {"id": 2, "mb_no": 9008, "content": "노을이 정말 예쁘네요 😍 저도 다음 주에 가 보려고요. 퇴근길에 이런 하늘을 보면 하루 피로가 다 풀리는 것 같아요!",
   "created_at": "2026-03-01 10:30:00", "user": {"mb_nick": "야식왕", "profile_img_url": "", "is_following": "true"}},
  {"id": 3, "mb_no": 9007, "content": "A&B + 100% 공감", "created_at": "2026-03-01 11:00:00",
   "user": {"mb_nick": "슛돌이", "profile_img_url": "", "is_following": "false"}}]})";
constexpr char kNoComments[] = R"({"result": "ok", "result_text": "", "comments": []})";

}  // namespace

void RegisterComments() {
  RegisterComponents<UICommentPopUp, UICommentCell>();
  using Stage = GalleryEntry::Stage;
  const Action comments = [] { UICommentPopUp::Open(kGalleryVideo); };
  AddToGallery({"feed/comments", comments, Stage::SignedIn, 1, {{.command = "AI725", .reply = kComments}}});
  AddToGallery({"feed/comments_empty", comments, Stage::SignedIn, 1, {{.command = "AI725", .reply = kNoComments}}});
  // While the answer is held, the popup stays on the loading look.
  AddToGallery({"feed/comments_loading", comments, Stage::SignedIn, 1, {{.command = "AI725", .holdSeconds = 5}}});
}

}  // namespace Trovi
