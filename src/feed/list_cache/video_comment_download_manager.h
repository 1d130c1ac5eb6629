#pragma once

#include <cstdint>

#include "core/singleton.h"
#include "engine/base/callback.h"

namespace Trovi {

// The scene's loader of a video's comments for the list cells. The comments popup asks for its own pages, so this one
// is asked by nobody and sends nothing.
class VideoCommentDownLoadManager final : public MonoSingleton<VideoCommentDownLoadManager> {
 public:
  using OnComplete = Event<void(uint64_t)>;
  OnComplete CompleteCallBack;

  void DownLoad(uint64_t videoIdx);
};

}  // namespace Trovi
