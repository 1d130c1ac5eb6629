#pragma once

#include "net/command/api_container.h"
#include "records/video_upload.h"

// Putting a new video on the service, and the sounds and stickers offered for it.
namespace Trovi::API {

struct VideoUploader : Command<VideoUploaderRequest, VideoUploaderResponse> {
  static constexpr Info kInfo{.type = API_TYPE::VideoUploader, .progressBar = true, .urlType = URL_TYPE::UPLOAD_TYPE};
};

struct CreateVideo : Command<CreateVideoRequest, CreateVideoResponse> {
  static constexpr Info kInfo{.type = API_TYPE::CreateVideo, .progressBar = true};
};

struct VideoSounds : Command<RequestBase, VideoSoundsResponse> {
  static constexpr Info kInfo{.type = API_TYPE::VideoSounds, .progressBar = true};
};

struct VideoStickerHistories : ApiContainer<VideoStickerHistoriesRequest, VideoStickerHistoriesResponse> {
  static constexpr Info kInfo{.type = API_TYPE::VideoStickerHistories, .progressBar = true};
};

}  // namespace Trovi::API
