#pragma once

#include "core/ui_base.h"
#include "engine/scene/texture.h"
#include "records/video_action.h"

namespace Trovi {

// One row of the comment popup: who wrote it, and what.
class UICommentCell final : public UIBase {
 public:
  using CommentData = API::VideoCommentsResponse::CommentData;

  void SetData(const CommentData& comment);
  void ProfileClick();
  void SnapDownLoaded(const TexturePtr& texture);
  const CommentData& Data() const { return _data; }

 protected:
  void Awake() override;

 private:
  CommentData _data;
  bool _bound = false;
};

}  // namespace Trovi
