#pragma once

#include "core/ui_base.h"
#include "records/video_action.h"

namespace Trovi {

// One row of the comment popup: who wrote it, and what.
class UICommentCell final : public UIBase {
 public:
  using CommentData = API::VideoCommentsResponse::CommentData;

  void SetData(const CommentData& comment);
  void ProfileClick();
  const CommentData& Data() const { return _data; }

 protected:
  void Awake() override;

 private:
  CommentData _data;
  bool _bound = false;
};

}  // namespace Trovi
