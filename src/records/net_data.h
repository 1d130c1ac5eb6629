#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/reflect.h"
#include "records/advert.h"
#include "records/paging.h"
#include "records/record_bases.h"
#include "records/user_small_data.h"
#include "records/video.h"
#include "records/video_action.h"

// The second request path's answers read into records. Unlike the commands' replies, several of these take every value
// as text, and a flag is set only by the text "true".
namespace Trovi::API {

// Fills a record by key from an answer of the second path, then lets it work out what it keeps beside the keys.
template <class T>
requires std::derived_from<T, NetDataBase> T ReadNetData(const Json& answer) {
  T data = FromJson<T>(answer);
  data.Init();
  return data;
}

// Adverts.

struct ADJoinNetData : NetDataBase {
  std::string action_url;
  std::string notice_msg;
  uint8_t ad_status = 0;
};
BOOST_DESCRIBE_STRUCT(ADJoinNetData, (NetDataBase), (action_url, notice_msg, ad_status))

struct ADSavingNetData : NetDataBase {
  uint64_t saving_price = 0;
  uint64_t mb_leaflet_point = 0;
  std::string ad_name;
};
BOOST_DESCRIBE_STRUCT(ADSavingNetData, (NetDataBase), (saving_price, mb_leaflet_point, ad_name))

struct GetMyADListNetData : NetDataBase {
  struct ADData {
    uint64_t ad_idx = 0;
    std::string img;
    std::string title;
    std::string description;
    std::string price;  // text here, where the command's own record has a number
    std::string ad_owner;
    std::string button_text;
    std::string ad_date;
    uint8_t ad_status = 0;
  };

  std::vector<ADData> ad_list;
};
BOOST_DESCRIBE_STRUCT(GetMyADListNetData::ADData, (),
                      (ad_idx, img, title, description, price, ad_owner, button_text, ad_date, ad_status))
BOOST_DESCRIBE_STRUCT(GetMyADListNetData, (NetDataBase), (ad_list))

struct PaymentProductsNetData : NetDataBase {
  struct ProductData {
    std::string name;
    std::string description;
    std::string price;
    std::vector<std::string> stores;
    std::string code;
  };

  std::vector<ProductData> products;
};
BOOST_DESCRIBE_STRUCT(PaymentProductsNetData::ProductData, (), (name, description, price, stores, code))
BOOST_DESCRIBE_STRUCT(PaymentProductsNetData, (NetDataBase), (products))

// Members.

struct CommonFollowListNetData : NetDataBase {
  std::vector<UserSmallData> followers;
};
BOOST_DESCRIBE_STRUCT(CommonFollowListNetData, (NetDataBase), (followers))

struct CommonFollowingListNetData : NetDataBase {
  std::vector<UserSmallData> followings;
};
BOOST_DESCRIBE_STRUCT(CommonFollowingListNetData, (NetDataBase), (followings))

// A member search answers with its paging alone.
struct FriendSearchNetData : NetDataBase {
  Trovi::PageInfoData page_info;
};
BOOST_DESCRIBE_STRUCT(FriendSearchNetData, (NetDataBase), (page_info))

struct UserProfileNetData : NetDataBase {
  std::string mb_profile_img_url;
  std::string mb_nick;
  std::string mb_profile;
  uint64_t mb_follower_cnt = 0;
  uint64_t mb_following_cnt = 0;
  uint64_t mb_like_cnt = 0;
};
BOOST_DESCRIBE_STRUCT(UserProfileNetData, (NetDataBase),
                      (mb_profile_img_url, mb_nick, mb_profile, mb_follower_cnt, mb_following_cnt, mb_like_cnt))

// Video lists.

struct CommonVideoDefailListNetData : NetDataBase {
  std::vector<VideoDetailData> videos;
  Trovi::PageInfoData page_info;
};
BOOST_DESCRIBE_STRUCT(CommonVideoDefailListNetData, (NetDataBase), (videos, page_info))

struct FollowingVideoListNetData : CommonVideoDefailListNetData {};
BOOST_DESCRIBE_STRUCT(FollowingVideoListNetData, (CommonVideoDefailListNetData), ())

struct RecommendVideoListNetData : CommonVideoDefailListNetData {};
BOOST_DESCRIBE_STRUCT(RecommendVideoListNetData, (CommonVideoDefailListNetData), ())

// A feed list with every value as text.
struct SpreadVideoListNetData : NetDataBase {
  struct VideoData {
    using UserData = VideoUserData;

    std::string idx;
    std::string mb_no;
    std::string memo;
    std::string video_lat;
    std::string video_lng;
    std::string video_url;
    std::string thumb_url;
    std::string secret_flag;
    std::string comment_flag;
    std::string like_cnt;
    std::string comment_cnt;
    std::string share_cnt;
    std::string view_cnt;
    std::string is_like;
    UserData user;

    bool SecretFlag() const { return secret_flag == "true"; }
    bool CommentFlag() const { return comment_flag == "true"; }
    bool IsLike() const { return is_like == "true"; }
  };

  std::vector<VideoData> videos;
};
BOOST_DESCRIBE_STRUCT(SpreadVideoListNetData::VideoData, (),
                      (idx, mb_no, memo, video_lat, video_lng, video_url, thumb_url, secret_flag, comment_flag,
                       like_cnt, comment_cnt, share_cnt, view_cnt, is_like, user))
BOOST_DESCRIBE_STRUCT(SpreadVideoListNetData, (NetDataBase), (videos))

// The comment command's own rows, so that the two cannot drift apart.
struct VideoCommentListNetData : NetDataBase {
  using CommentUser = VideoUserData;
  using CommentData = VideoCommentsResponse::CommentData;

  std::vector<CommentData> comments;
};
BOOST_DESCRIBE_STRUCT(VideoCommentListNetData, (NetDataBase), (comments))

struct VideoUpLoadRewardNetData : NetDataBase {
  uint64_t mb_leaflet_point = 0;
};
BOOST_DESCRIBE_STRUCT(VideoUpLoadRewardNetData, (NetDataBase), (mb_leaflet_point))

// Hashtags and banners.

struct EventBannerNetData : NetDataBase {
  using TagData = TagPageBannersResponse::TagData;

  struct BannerData {
    std::string banner_image_url;
    std::string content_url;
    TagData tag;
    std::string title;
  };

  std::vector<BannerData> banners;
};
BOOST_DESCRIBE_STRUCT(EventBannerNetData::BannerData, (), (banner_image_url, content_url, tag, title))
BOOST_DESCRIBE_STRUCT(EventBannerNetData, (NetDataBase), (banners))

struct HashTagSearchNetData : NetDataBase {
  struct TagData {
    uint64_t id = 0;
    std::string name;
    std::string used_count;
  };

  std::vector<TagData> tags;
};
BOOST_DESCRIBE_STRUCT(HashTagSearchNetData::TagData, (), (id, name, used_count))
BOOST_DESCRIBE_STRUCT(HashTagSearchNetData, (NetDataBase), (tags))

// A tag's videos, every value as text, the cursor's number too.
struct HashTagVideoListNetData : NetDataBase {
  struct TagVideoData {
    std::string idx;
    std::string thumb_url;
  };
  struct EndCursorData {
    std::string idx;
    std::string regdate;
  };
  struct PageInfo {
    std::string next_page;
    EndCursorData end_cursor;

    bool NextPage() const { return next_page == "true"; }
  };

  std::vector<TagVideoData> videos;
  PageInfo page_info;
  std::string tag_id;
};
BOOST_DESCRIBE_STRUCT(HashTagVideoListNetData::TagVideoData, (), (idx, thumb_url))
BOOST_DESCRIBE_STRUCT(HashTagVideoListNetData::EndCursorData, (), (idx, regdate))
BOOST_DESCRIBE_STRUCT(HashTagVideoListNetData::PageInfo, (), (next_page, end_cursor))
BOOST_DESCRIBE_STRUCT(HashTagVideoListNetData, (NetDataBase), (videos, page_info, tag_id))

// The popular tags, each with its count as a number beside the text it came as.
struct PopularityHashTagListNetData : NetDataBase {
  struct TagData {
    std::string id;
    std::string name;
    std::string used_count;
    uint64_t UsedCount = 0;  // worked out by Init, not a key of the answer

    void Init();
  };

  std::vector<TagData> tags;

  void Init() override;
};
BOOST_DESCRIBE_STRUCT(PopularityHashTagListNetData::TagData, (), (id, name, used_count))
BOOST_DESCRIBE_STRUCT(PopularityHashTagListNetData, (NetDataBase), (tags))

// The same answer with the tag's fields private: records are filled by their public fields only, so its tags keep
// their count and nothing else.
struct PopularityHashTagNetData : NetDataBase {
  class TagData {
    std::string id;
    std::string name;
    std::string used_count;
    BOOST_DESCRIBE_CLASS(TagData, (), (), (), (id, name, used_count))
  };

  std::vector<TagData> tags;
};
BOOST_DESCRIBE_STRUCT(PopularityHashTagNetData, (NetDataBase), (tags))

}  // namespace Trovi::API
