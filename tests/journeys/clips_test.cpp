#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "api/video_list.h"
#include "core/config/global_config.h"
#include "engine/base/format.h"
#include "engine/media/video_player.h"
#include "net/command/web_net_manager.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using engine::VideoPlayer;
using PlayerEvent = VideoPlayer::EventType;

// What the clip generator says it made: build/sandbox/clips/clips.json.
Json ClipIndex() {
  const auto file =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "sandbox" / "clips" / "clips.json";
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return Json::Parse(text.str());
}

std::string ClipName(const std::string& videoUrl) {
  const size_t slash = videoUrl.rfind('/');
  return videoUrl.substr(slash + 1, videoUrl.size() - slash - 5);  // without ".mp4"
}

// The sandbox's clips as the feed plays them: found through the video list, fetched over http.
class Clips : public AppTest {
 protected:
  Clips() { VideoPlayer::SetOptions({.audioOutputs = "null"}); }

  // The decoder works in real time, so this waits in real time, up to fifteen seconds.
  bool PlayUntil(VideoPlayer& player, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      player.Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
};

TEST_F(Clips, AListedClipOpensOverHttpWithSoundAtItsStatedSizeAndSeeks) {
  SignIn();
  std::optional<API::GetVideosListResponse> list;
  auto& videos = GetApi<API::GetVideosList>();
  videos.RequestData().data_type = "latest";
  videos.RequestData().page = 1;
  videos.RequestData().limit = 20;
  videos.CompleteMsg = {this, [&](const API::GetVideosListResponse& reply) { list = reply; }};
  videos.Request();
  app->WaitUntil([&] { return list.has_value(); });
  ASSERT_GE(list->videos.size(), 2u);
  EXPECT_GE(list->total_count, 60u);

  const Json index = ClipIndex();
  const std::string prefix = GlobalConfig::GetInstance()->ContentsURLPrefix;
  ASSERT_TRUE(prefix.starts_with(server.Url()));
  // The first two are of the two sizes.
  for (const auto& video : {list->videos[0], list->videos[1]}) {
    SCOPED_TRACE(video.video_url);
    const Json& stated = index[ClipName(video.video_url)];
    std::vector<PlayerEvent> events;
    const auto player = VideoPlayer::Create();
    player->OnEvent.Add(this, [&](PlayerEvent event, VideoPlayer::ErrorCode) { events.push_back(event); });
    player->Open(prefix + video.video_url, true);
    const auto saw = [&](PlayerEvent event) { return std::ranges::find(events, event) != events.end(); };
    ASSERT_TRUE(PlayUntil(*player, [&] { return saw(PlayerEvent::Started) || saw(PlayerEvent::Error); }));
    ASSERT_FALSE(saw(PlayerEvent::Error));
    EXPECT_EQ(player->Width(), stated["width"].AsInt());
    EXPECT_EQ(player->Height(), stated["height"].AsInt());
    EXPECT_NEAR(player->Duration(), stated["seconds"].AsDouble(), 0.2);
    EXPECT_TRUE(player->HasAudio());

    // Near the end, which only a byte range reaches without reading the whole file.
    const double target = player->Duration() - 1;
    player->Seek(target);
    EXPECT_TRUE(PlayUntil(*player, [&] { return player->Position() >= target || saw(PlayerEvent::FinishedPlaying); }));
    ASSERT_TRUE(player->Frame());
    EXPECT_EQ(player->Frame()->Width(), stated["width"].AsInt());
    player->Close();
  }
  // The player asks for ranges from the start; a small clip then comes in one piece.
  const std::vector<SeenRequest> fetches = server.Requests("/contents/");
  ASSERT_EQ(fetches.size(), 2u);
  for (const SeenRequest& fetch : fetches) {
    EXPECT_EQ(fetch.Header("Range"), "bytes=0-");
    EXPECT_EQ(fetch.entry["status"].AsInt(), 206);
  }

  // Far into the longest clip, ffmpeg asks for the rest of the file from a later byte, and reads what it gets there.
  std::string longest;
  for (const auto& [name, clip] : index.Members()) {
    if (longest.empty() || clip["seconds"].AsDouble() > index[longest]["seconds"].AsDouble()) longest = name;
  }
  server.ClearLog();
  const std::string late =
      Format("ffmpeg -nostdin -loglevel error -ss {0} -i '{1}videos/{2}.mp4' -frames:v 1 -f null -",
             index[longest]["seconds"].AsInt() - 3, prefix, longest);
  EXPECT_EQ(std::system(late.c_str()), 0);
  const std::vector<SeenRequest> seeks = server.Requests("/contents/");
  EXPECT_TRUE(std::ranges::any_of(seeks, [](const SeenRequest& fetch) {
    return fetch.Header("Range").starts_with("bytes=") && !fetch.Header("Range").starts_with("bytes=0-") &&
           fetch.entry["status"].AsInt() == 206;
  }));
}

}  // namespace
}  // namespace Trovi
