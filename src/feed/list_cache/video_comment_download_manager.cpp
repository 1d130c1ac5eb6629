/*
 * A download request returns at once and never raises CompleteCallBack.
 */
#include "feed/list_cache/video_comment_download_manager.h"

namespace Trovi {

void VideoCommentDownLoadManager::DownLoad(uint64_t /*videoIdx*/) {}

}  // namespace Trovi
