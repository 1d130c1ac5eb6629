#pragma once

#include <string>

#include "core/player/player_info.h"
#include "engine/base/format.h"
#include "engine/base/reflect.h"
#include "feed/full_screen/ui_full_video_cell.h"
#include "feed/full_screen/ui_full_video_list_popup.h"
#include "feed/full_screen/video_list_params.h"
#include "feed/list_cache/video_list_download_manager.h"
#include "feed/player/media_player_pool.h"
#include "support/app/app_test.h"

namespace Trovi {

// A signed-in member in a scene that holds the feed's pools, with videos spelled by hand.
class FeedTest : public AppTest {
 protected:
  FeedTest() {
    VideoPlayer::SetOptions({.audioOutputs = "null"});
    SignIn();
    SceneObject::Create("MediaPlayerPullManager")->AddComponent<MediaPlayerPullManager>();
    SceneObject::Create("VideoListDownLoadManager")->AddComponent<VideoListDownLoadManager>();
    // The videos here are made up, so the server would not count their views.
    server.Reply("AI736", R"({"result": "ok", "result_text": ""})", Sandbox::kAlways);
  }

  static uint64_t Me() { return std::stoull(PlayerInfo::GetInstnace()->_s_no()); }

  // A video of another member, numbered from 1000, with a clip that the server does not have.
  static std::string VideoJson(int idx, std::string_view extra = {}) {
    return Format(R"({{"idx": {0}, "mb_no": 9002, "memo": "영상 {0}", "comment_flag": "true", "like_cnt": 5,
      "share_cnt": 1, "comment_cnt": 2, "video_url": "videos/none{0}.mp4", "is_like": "false", "secret_flag": "false",
      "user": {{"mb_nick": "올린이", "profile_img_url": "", "is_following": "false"}},
      "sound": {{"singer_name": "", "title": "노래", "album_image_url": ""}}{1}}})",
                  idx, extra);
  }
  static std::string PageJson(int first, int count, int page, int totalPage) {
    std::string videos;
    for (int idx = first; idx < first + count; ++idx) videos += (videos.empty() ? "" : ",") + VideoJson(idx);
    return Format(R"({{"result": "ok", "result_text": "", "is_page": {0}, "total_count": {1}, "total_page": {2},
      "videos": [{3}]}})",
                  page, totalPage * 20, totalPage, videos);
  }

  // A feed of the latest videos, holding `count` of them from page 1, opened at `index`.
  Ref<UIFullVideoListPopUp> OpenFeed(int count, int index, uint32_t totalPage = 1, bool mine = false) {
    std::shared_ptr<UIFullVideoListPopUp::VideosListParam> list;
    if (mine) {
      auto own = std::make_shared<UIFullVideoListPopUp::GetMyVidesListParam>();
      own->AddVideos(Rows<API::VideoListData::MyVideoData>(count));
      list = own;
    } else {
      auto latest = std::make_shared<UIFullVideoListPopUp::GetVidesListParam>();
      latest->DataType = "latest";
      latest->AddVideos(Rows<API::VideoListData::VideoData>(count));
      list = latest;
    }
    list->CurPage = 1;
    list->TotalPage = totalPage;
    const auto feed = UIFullVideoListPopUp::Open(list, index, true);
    app->Wait(1);
    return feed;
  }

  template <class Row>
  static std::vector<Row> Rows(int count) {
    std::vector<Row> rows;
    for (int idx = 1000; idx < 1000 + count; ++idx) rows.push_back(FromJson<Row>(Json::Parse(VideoJson(idx))));
    return rows;
  }

  static Ref<UIFullVideoCell> CellAtRest(const Ref<UIFullVideoListPopUp>& feed) {
    for (const auto& cell : feed->VisibleCells()) {
      if (cell->DataIndex() == feed->SnapIndex()) return cell;
    }
    return nullptr;
  }
};

}  // namespace Trovi
