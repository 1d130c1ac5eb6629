#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/record_bases.h"

namespace Trovi::API {

struct VideoUploaderRequest : MultisectionRequestBase {
  using File = FormFile;  // every section is sent, empty or not

  File video;
  File thumb;
  File snapshot;
};
BOOST_DESCRIBE_STRUCT(VideoUploaderRequest, (MultisectionRequestBase), (video, thumb, snapshot))

struct VideoUploaderResponse : ResponseBase {
  std::string savedDirectory;
  std::string videoFilename;
  std::string thumbFilename;
  std::string snapshotFilename;
};
BOOST_DESCRIBE_STRUCT(VideoUploaderResponse, (ResponseBase),
                      (savedDirectory, videoFilename, thumbFilename, snapshotFilename))

// The four file names are those that the upload answered with. The fields stand in the order that the form sends them,
// since the form follows this list. Tags, mentions and stickers always go as the same texts and the sound not at all,
// so no list of them is kept.
struct CreateVideoRequest : RequestBase {
  std::string video_filename;
  std::string thumb_filename;
  std::string saved_directory;
  std::string snapshot_filename;
  std::string lat;
  std::string lng;
  std::string secret_flag;
  std::string comment_flag;
  std::string display_flag;
  std::string memo;
  const std::string tags{};
  const std::string mentions = "[]";
  const std::string stickers = "[]";
};
BOOST_DESCRIBE_STRUCT(CreateVideoRequest, (RequestBase),
                      (video_filename, thumb_filename, saved_directory, snapshot_filename, lat, lng, secret_flag,
                       comment_flag, display_flag, memo, tags, mentions, stickers))

struct CreateVideoResponse : ResponseBase {
  uint64_t video_idx = 0;
};
BOOST_DESCRIBE_STRUCT(CreateVideoResponse, (ResponseBase), (video_idx))

struct VideoSoundsResponse : ResponseBase {
  struct SoundData {
    uint64_t id = 0;
    std::string title;
    std::string source_url;
    std::string album_name;
    std::string album_image_url;
    std::string singer_name;
  };

  std::vector<SoundData> sounds;
};
BOOST_DESCRIBE_STRUCT(VideoSoundsResponse::SoundData, (),
                      (id, title, source_url, album_name, album_image_url, singer_name))
BOOST_DESCRIBE_STRUCT(VideoSoundsResponse, (ResponseBase), (sounds))

struct VideoStickerHistoriesRequest : RequestBase {
  uint64_t page = 0;
};
BOOST_DESCRIBE_STRUCT(VideoStickerHistoriesRequest, (RequestBase), (page))

struct VideoStickerHistoriesResponse : ResponseBase {
  uint64_t id = 0;
  std::string image;
};
BOOST_DESCRIBE_STRUCT(VideoStickerHistoriesResponse, (ResponseBase), (id, image))

}  // namespace Trovi::API
