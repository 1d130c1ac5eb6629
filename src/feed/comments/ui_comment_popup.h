#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/base/per_run.h"
#include "engine/ui/recycling_list.h"
#include "records/video_action.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace Trovi {

// The comments of one video, loaded once per opening, and a field for a comment of at most four lines. Both video
// feeds open it with UICommentPopUp::Open.
class UICommentPopUp final : public UIPopupBase, public ListSource {
 public:
  using CommentData = API::VideoCommentsResponse::CommentData;

  static constexpr int INIT_LINE_CNT = 2;
  static constexpr int MAX_LINE_CNT = 4;

  struct UICommentPopUpParam : UIPopUpParameterBase {
    uint64_t VideoPK = 0;
    // The opener's pause, called with true when a commenter's page covers it; empty when it has none. A callback bound
    // to the row, not the row itself: a spread row is recycled or destroyed while the popup is open, and a reference
    // to it would dangle.
    Callback<void(bool)> videoListItem;
  };
  static UICommentPopUpParam& Param() { return PerRun<UICommentPopUpParam>(); }

  // Shows the comments of that video, in the comment popup that is open if there is one.
  static Ref<UICommentPopUp> Open(uint64_t videoPK, Callback<void(bool)> pauseOpener = nullptr);

  // The number of comments the video has now, as this popup counts them: raised when the member posts one, and again
  // if the server refuses it. The feed's cell listens, whose count would otherwise stay short of a comment just sent.
  Event<void(uint64_t videoPK, uint64_t count)> CommentCountChanged;

  void Init() override;
  void Show(const UICommentPopUpParam& parameter);
  void ResetScroll();
  void CommentDownLoad(uint64_t videoPK);
  void CompleteVideoComments(const API::VideoCommentsResponse& reply);
  void CommentSend();
  void InputChange(const std::string& text);
  void InputEndEdit(const std::string& text);
  int GetTextLineCount(Text& text, const std::string& message) const;

  const std::vector<CommentData>& Comments() const { return _commentList; }

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  void Refused(uint64_t videoPK, const CommentData& posted);
  void TellCount(uint64_t videoPK, uint64_t count);

  float _initHeight = 0;
  float _textHeight = 0;
  Ref<Text> _commentText;
  std::string _inputText;
  Ref<RecyclingList> _scroller;
  Ref<InputField> _inputFiled;
  uint64_t _videoPK = 0;
  std::vector<CommentData> _commentList;
};

}  // namespace Trovi
