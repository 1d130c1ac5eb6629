#pragma once

#include <cstdint>
#include <string>

#include "records/record_bases.h"

namespace Trovi::API {

// A video's uploader or a comment's author.
struct VideoUserData {
  std::string mb_nick;
  std::string profile_img_url;  // a full address
  std::string is_following;

  bool IsFollowing() const { return is_following == "true"; }
};
BOOST_DESCRIBE_STRUCT(VideoUserData, (), (mb_nick, profile_img_url, is_following))

struct VideoSoundData {
  std::string singer_name;
  std::string title;
  std::string album_image_url;
};
BOOST_DESCRIBE_STRUCT(VideoSoundData, (), (singer_name, title, album_image_url))

// What every record of a video says. Flags arrive as "true" or "false", though they are sent as "Y" or "N". The
// records below declare these first and their own fields after them: replies are read by key, so the order is not seen.
struct VideoFacts {
  uint64_t idx = 0;
  uint64_t mb_no = 0;  // the uploader
  std::string memo;
  std::string comment_flag;
  uint64_t like_cnt = 0;
  uint64_t share_cnt = 0;
  uint64_t view_cnt = 0;
  std::string video_url;  // below the content address
  std::string thumb_url;  // below the video base address
  std::string share_url;
  std::string is_like;
  VideoUserData user;
  VideoSoundData sound;  // empty for a video without one

  bool IsLike() const { return is_like == "true"; }
  bool CommentFlag() const { return comment_flag == "true"; }
};
BOOST_DESCRIBE_STRUCT(VideoFacts, (),
                      (idx, mb_no, memo, comment_flag, like_cnt, share_cnt, view_cnt, video_url, thumb_url, share_url,
                       is_like, user, sound))

// The rows of the lists that page by number.
struct VideoListData {
  using UserData = VideoUserData;
  using SoundData = VideoSoundData;

  struct VideoData : VideoFacts {
    uint32_t comment_cnt = 0;
    std::string button_str;
    std::string content_url;
    std::string tag;
  };
  struct MyVideoData : VideoData {
    std::string secret_flag;
    uint32_t reward_lp_amount = 0;
    std::string reward_lp_status;

    bool SecretFlag() const { return secret_flag == "true"; }
  };
};
BOOST_DESCRIBE_STRUCT(VideoListData::VideoData, (VideoFacts), (comment_cnt, button_str, content_url, tag))
BOOST_DESCRIBE_STRUCT(VideoListData::MyVideoData, (VideoListData::VideoData),
                      (secret_flag, reward_lp_amount, reward_lp_status))

// A row of the lists that page by cursor.
struct VideoDetailData : VideoFacts {
  double video_lat = 0;
  double video_lng = 0;
  std::string secret_flag;
  uint64_t comment_cnt = 0;
  uint64_t reward_lp_amount = 0;
  std::string reward_lp_status;
  uint64_t ad_total_reward = 0;
  uint64_t ad_receptible_reward = 0;
  std::string snapshot_url;
  uint8_t ad_reward_status = 0;

  bool SecretFlag() const { return secret_flag == "true"; }
};
BOOST_DESCRIBE_STRUCT(VideoDetailData, (VideoFacts),
                      (video_lat, video_lng, secret_flag, comment_cnt, reward_lp_amount, reward_lp_status,
                       ad_total_reward, ad_receptible_reward, snapshot_url, ad_reward_status))

}  // namespace Trovi::API

namespace Trovi {

// The app's plain video records are the commands' own, so that the two can never drift apart.
using VideoDetailData = API::VideoDetailData;
using VideoUserData = API::VideoUserData;
using VideoSoundData = API::VideoSoundData;

}  // namespace Trovi
