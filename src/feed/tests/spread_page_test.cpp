/*
 * Runs the whole feed page inside the app against a scripted server, with real clips served over
 * loopback to the real video player. A test sets the server's replies, opens the page, acts by
 * taps and drags, and then reads the requests sent, the records and the screen. Replies must be in
 * place before the action that asks for them. Two clocks are in play: the app is stepped for
 * animations and requests, while anything that waits for decoded video goes through PlayUntil or
 * WaitInRealTime. List positions are negative row numbers, so -1 is the second video.
 */
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/overlay/message_box.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "engine/scene/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "feed/spread/bottom_camera_btn.h"
#include "feed/spread/registration.h"
#include "feed/spread/spread_page_data.h"
#include "feed/spread/ui_spread_page.h"
#include "feed/spread/ui_spread_page_debug.h"
#include "feed/spread/ui_spread_page_recommend_heart.h"
#include "feed/spread/ui_spread_page_topmenu.h"
#include "feed/spread/ui_spread_video_list_item.h"
#include "feed/spread/ui_spread_video_list_item_right_menus.h"
#include "feed/tests/clips.h"
#include "feed/tests/real_time.h"
#include "feed/widget/ui_video_player.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "social/hashtag/older/ui_hashtag_page.h"
#include "social/invite/friend_page/ui_friend_info_popup.h"
#include "social/pages/ui_my_page_popup.h"
#include "support/app/app_test.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

// Serves the test clips on loopback, one request to a connection: the whole clip, a cut one, a file of noise, and
// nothing for any other path.
class ClipServer {
 public:
  // Everything that the thread reads is ready before the thread starts: the clip is held in memory
  // and the socket is already listening. A failure to bind or listen throws before there is a
  // thread to join.
  explicit ClipServer(const TestClips& clips) {
    std::ifstream file(clips / "clip.mp4", std::ios::binary);
    _clip.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    _socket = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, so test programs running side by side do not
    // collide. The number picked is read back with getsockname and goes into Host.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    if (bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(_socket, 16) != 0) {
      throw std::runtime_error("the clip server could not listen");
    }
    socklen_t length = sizeof address;
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
  }
  // The shutdown wakes the thread out of accept, which then returns a negative value and ends the
  // loop. Closing alone need not wake a blocked accept, and the join would then wait for ever. The
  // join itself cannot be left out, because destroying a running std::thread ends the program.
  ~ClipServer() {
    shutdown(_socket, SHUT_RDWR);
    close(_socket);
    _thread.join();
  }

  std::string Host() const { return "http://127.0.0.1:" + std::to_string(_port); }

 private:
  void Serve() {
    // The close stands in the loop's step, so it also runs after a continue. Connections are
    // handled one after another on this thread, and others wait in the listen queue meanwhile.
    for (int connection; (connection = accept(_socket, nullptr, nullptr)) >= 0; close(connection)) {
      char request[4096] = {};
      if (recv(connection, request, sizeof request - 1, 0) <= 0) continue;
      // At most 4095 bytes are read into a zeroed buffer, so the text is terminated whatever
      // arrives. The request line is all that is looked at, and the space after the path in the
      // comparisons keeps a longer path from matching.
      const std::string line(request, std::strcspn(request, "\r\n"));
      std::string body;
      std::string status = "200 OK";
      if (line.starts_with("GET /clip.mp4 ")) {
        body = _clip;
      } else if (line.starts_with("GET /cut.mp4 ")) {
        // The Content-Length below is that of the shortened body, so the transfer ends normally.
        // The player therefore meets a broken file, not a broken connection.
        body = _clip.substr(0, _clip.size() / 8);
      } else if (line.starts_with("GET /noise.mp4 ")) {
        body.assign(4096, '\x5a');
      } else {
        status = "404 Not Found";
      }
      const std::string head = "HTTP/1.1 " + status +
                               "\r\nContent-Type: video/mp4\r\nContent-Length: " + std::to_string(body.size()) +
                               "\r\nConnection: close\r\n\r\n";
      const std::string reply = head + body;
      // One send may take just part of the reply, so the loop goes on from where the last one
      // stopped. A player that hangs up early makes send fail, and MSG_NOSIGNAL turns what would
      // be a SIGPIPE, fatal to the whole test program, into a plain error that ends the loop.
      for (size_t sent = 0; sent < reply.size();) {
        const ssize_t part = send(connection, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (part <= 0) break;
        sent += static_cast<size_t>(part);
      }
    }
  }

  std::string _clip;
  int _socket = -1;
  int _port = 0;
  std::thread _thread;
};

class SpreadPage : public AppTest {
 protected:
  // The player's options are set before any test opens a page, and the null audio output lets
  // clips play on a machine without a sound device. The member's number can be read only after
  // signing in, and it is kept as text because Video takes it that way.
  void SetUp() override {
    VideoPlayer::SetOptions({.audioOutputs = "null"});
    SignIn();
    own = PlayerInfo::GetInstnace()->_s_no();
  }

  // The path is joined to the host of the reply, so one record can point at a good, a cut or a
  // missing clip. The counts 7, 1 and 2 are the values that tests compare against when an answer
  // should have changed them or left them alone. The default member is somebody other than the
  // signed-in one.
  Json Video(int idx, const std::string& path, const std::string& member = "9001") const {
    return Json::Object({{"idx", idx},
                         {"video_url", path},
                         {"thumb_url", "/t.png"},
                         {"mb_no", member},
                         {"like_cnt", 7},
                         {"share_cnt", 1},
                         {"comment_cnt", 2},
                         {"comment_flag", "true"},
                         {"secret_flag", "false"},
                         {"is_like", "false"},
                         {"memo", "한강 산책 & 노을 +1 100% 🌅"},
                         {"share_url", "https://trovi.example/v/" + std::to_string(idx)},
                         {"user", Json::Object({{"mb_nick", "산책러"}, {"is_following", "false"}})}});
  }

  // The cursor holds an ampersand on purpose, so that a cursor sent back without escaping would
  // break the next request apart and be noticed.
  void ReplyWith(std::initializer_list<Json> recent, const std::string& nextPage = "true") {
    Json videos = Json::Array();
    for (const Json& video : recent) videos.Push(video);
    const Json reply = Json::Object({{"result", "ok"},
                                     {"result_text", ""},
                                     {"host_url", Json::Object({{"amazon", clipServer.Host()}, {"cdn", ""}})},
                                     {"recently_videos", videos},
                                     {"page_info", Json::Object({{"next_page", nextPage}, {"end_cursor", "c&1"}})}});
    server.Reply("AI732", reply.Dump());
  }

  Ref<UISpreadPage> Open() {
    const Ref<UISpreadPage> page = OpenSpreadPage();
    app->WaitForIdle();
    return page;
  }

  // Rows are recycled, so an item's place in the array says nothing about the video it shows. The
  // item is found by the row it has loaded, and empty slots and hidden items are passed over. A
  // null result means that the row is not on screen.
  Ref<UISpreadVideoListItem> Showing(const Ref<UISpreadPage>& page, int row = 0) const {
    for (const auto& item : page->CurrentList()->a_itemAry) {
      if (item && item->IsVisible() && item->_i_loadIndex() == row) return item.As<UISpreadVideoListItem>();
    }
    return nullptr;
  }

  // The page's first video once it plays, with the like that a double tap sends taken by the server.
  Ref<UISpreadVideoListItem> PlayingOneToLike(const Ref<UISpreadPage>& page) {
    const auto item = Showing(page);
    // Null stands both for a missing row and for a video that did not start within PlayUntil's 15
    // seconds, so callers assert on the result before using it.
    if (!item || !PlayUntil(*app, [&] { return item->Player()->IsPlaying(); })) return nullptr;
    server.Reply("AI712", R"({"result": "ok", "result_text": "", "like_cnt": 8, "share_cnt": 1, "comment_cnt": 2})");
    return item;
  }

  // The two taps are six frames apart: separate presses, yet close enough together to be taken as
  // one double tap.
  void DoubleTap(Vector2 at) {
    app->TapAt(at);
    app->Step(6);
    app->TapAt(at);
  }

  // The search starts at the item's own menus, so a toggle of the same name in another row cannot
  // be picked up by mistake.
  Ref<Toggle> ToggleOf(const Ref<UISpreadVideoListItem>& item, std::string_view name) const {
    return item->Menus()->Object()->Child<Toggle>(name);
  }

  // Must stay above clipServer, whose initialiser reads it.
  const TestClips& clips = SharedTestClips();
  ClipServer clipServer{clips};
  std::string own;
};

TEST_F(SpreadPage, TheFirstVisitAsksForRecommendedVideosAndPlaysTheFirst) {
  ReplyWith({Video(1, "/clip.mp4"), Video(2, "/clip.mp4")});
  const auto page = Open();
  const auto request = server.LastRequest("AI732");
  EXPECT_EQ(request.Value("recently_limit"), "30");
  EXPECT_EQ(request.Value("random_limit"), "10");
  EXPECT_EQ(request.Value("favorite_limit"), "10");
  // The keys are compared as a complete, ordered list. This also proves that a first request
  // carries no end_cursor.
  EXPECT_THAT(request.keys, testing::ElementsAre("recently_limit", "random_limit", "favorite_limit", "api_code"));
  const auto first = Showing(page);
  ASSERT_TRUE(first);
  ASSERT_TRUE(PlayUntil(*app, [&] { return first->Player()->IsPlaying(); }));
  app->WaitForIdle();
  // The view is reported for a video that plays, so this is read after the wait for playback and
  // not right after opening.
  EXPECT_EQ(server.LastRequest("AI736").Value("idx"), "1");
  EXPECT_TRUE(app->SeesText("@산책러"));
  EXPECT_TRUE(app->SeesText("한강 산책 & 노을 +1 100% 🌅"));
}

TEST_F(SpreadPage, ALikeReachesTheServerAndARefusedUnlikeShowsTheLikeAgain) {
  ReplyWith({Video(1, "/clip.mp4")});
  const auto item = Showing(Open());
  // All three counts differ from the 7, 1 and 2 of the record. A label showing 8 or 5 can
  // therefore have come from this answer alone, not from a count raised locally.
  server.Reply("AI712", R"({"result": "ok", "result_text": "", "like_cnt": 8, "share_cnt": 2, "comment_cnt": 5,
                            "vip_info": {"givea_heart": 1}})");
  app->Tap("toggle_favorite");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI712").Value("idx"), "1");
  EXPECT_EQ(app->TextOf("label_likeCnt"), "8");
  EXPECT_EQ(app->TextOf("label_commentCnt"), "5");
  EXPECT_EQ(item->GetItemData()->i_likeCnt, 8);
  // The like is written into the record's JSON as well as its count, since binding the row again
  // reads is_like from there.
  EXPECT_EQ(item->GetItemData()->json_data["is_like"].AsString(), "true");
  EXPECT_TRUE(ToggleOf(item, "toggle_favorite")->IsOn());

  server.Refuse("AI713", "error", "잠시 후 다시 시도해 주세요.");
  app->Tap("toggle_favorite");
  app->WaitForIdle();
  app->Tap("OK");
  EXPECT_EQ(server.Count("AI713"), 1);
  // The tap had already switched the toggle off, so finding it on shows that the refusal restored
  // it. The count stays at 8, the value of the last accepted answer.
  EXPECT_TRUE(ToggleOf(item, "toggle_favorite")->IsOn());
  EXPECT_TRUE(item->Menus()->IsLiked());
  EXPECT_EQ(app->TextOf("label_likeCnt"), "8");
}

// A like answered without its counts leaves the shown counts as they were and logs the damaged reply.
TEST_F(SpreadPage, ALikeAnsweredWithoutCountsLeavesTheCountsAndLogsIt) {
  ReplyWith({Video(1, "/clip.mp4")});
  const auto item = Showing(Open());
  server.Reply("AI712", R"({"result": "ok", "result_text": "", "vip_info": {"givea_heart": 1}})");
  app->Tap("toggle_favorite");
  app->WaitUntil([&] { return item->Menus()->IsLiked(); });
  // The like itself stands, because the answer was ok. Only the counts are missing, so the 7 from
  // the record is kept instead of falling to zero.
  EXPECT_EQ(app->TextOf("label_likeCnt"), "7");
  EXPECT_EQ(item->GetItemData()->i_likeCnt, 7);
  EXPECT_TRUE(app->Logged("::UISpreadVideoListItemRightMenus>UpdateCountProp :"));
}

// The row is recycled to another video before the answer comes: the answer still belongs to the video it was for.
TEST_F(SpreadPage, ALikeAnsweredAfterTheRowMovedOnIsWrittenToTheVideoItWasFor) {
  ReplyWith({Video(1, "/clip.mp4"), Video(2, "/clip.mp4")});
  const auto page = Open();
  const auto item = Showing(page);
  ASSERT_TRUE(item);
  server.Reply("AI712", R"({"result": "ok", "result_text": "", "like_cnt": 8, "share_cnt": 2, "comment_cnt": 5})");
  // Both calls run without a step between them, so the row already shows the second video when the
  // answer arrives. Writing the answer to the row's current record would give video 2 the 8 likes,
  // which the loop below checks for.
  item->Menus()->FavoriteClick(true);
  item->LoadImg(1, true);
  app->WaitUntil([&] { return server.Count("AI712") == 1; });
  app->WaitForIdle();
  for (const SpreadVideo& record : page->CurrentList()->Records()) {
    const bool liked = record->i_idx == 1;
    EXPECT_EQ(record->i_likeCnt, liked ? 8 : 7) << record->i_idx;
    EXPECT_EQ(record->json_data["is_like"].AsString(), liked ? "true" : "false") << record->i_idx;
  }
}

// A liked video binds the like toggle on with nothing sent. A tag puts the challenge button under the caption and the
// music under the button, and the button opens the tag's page over the paused video; a link opens in the browser.
TEST_F(SpreadPage, TheBindingShowsTheLikeTheChallengeAndTheMusicThatTheVideoHas) {
  Json tagged = Video(1, "/clip.mp4");
  tagged.Set("is_like", "true");
  tagged.Set("tag", "3");
  tagged.Set("sound", Json::Object({{"title", "아침 산책"}, {"album_image_url", clipServer.Host() + "/album.png"}}));
  Json linked = Video(2, "/clip.mp4");
  linked.Set("content_url", "https://trovi.example/challenge");
  linked.Set("sound", Json::Object({{"title", "아침 산책"}, {"album_image_url", ""}}));
  ReplyWith({tagged, linked, Video(3, "/clip.mp4")});
  const auto page = Open();
  const auto item = Showing(page);
  ASSERT_TRUE(item && PlayUntil(*app, [&] { return item->Player()->IsPlaying(); }));
  const Ref<SceneObject> menus = item->Menus()->Object();
  const auto top = [&](std::string_view name) { return menus->Find(name)->Require<RectTransform>()->ScreenRect(); };
  // Pairs of row and video idx. Video 1 has a tag and a complete sound, so it shows the button and
  // the music. Video 2 has a link, but its sound lacks an album image, so it shows the button
  // alone. Video 3 has neither.
  const std::pair<int, int> bound[] = {{0, 1}, {1, 2}, {2, 3}};

  for (const auto& [row, idx] : bound) {
    item->LoadImg(row, true);
    app->WaitForIdle();
    SCOPED_TRACE(idx);
    EXPECT_EQ(ToggleOf(item, "toggle_favorite")->IsOn(), idx == 1);
    EXPECT_EQ(menus->Find("btn_challenge")->ActiveSelf(), idx != 3);
    EXPECT_EQ(menus->Find("rect_musicGroup")->ActiveSelf(), idx == 1);
  }
  // Binding switched the toggle on and off as the rows changed. A toggle that raised its click
  // while being bound would have sent a like or an unlike here.
  EXPECT_EQ(server.Count("AI712") + server.Count("AI713"), 0);

  item->LoadImg(0, true);
  app->WaitForIdle();
  // The step from the nickname to the caption gives the sign of "downward", so the checks hold
  // whichever way y grows. With the nickname at 100, the caption at 60 and the button at 20, down
  // is -40, the button's own step is -40 and the product is 1600, above zero.
  const float down = top("label_hashTag").Center().y - top("label_nickName").Center().y;
  EXPECT_GT((top("btn_challenge").Center().y - top("label_hashTag").Center().y) * down, 0);
  EXPECT_GT((top("rect_musicGroup").Center().y - top("btn_challenge").Center().y) * down, 0);
  server.Reply("AI742", R"({"result": "ok", "result_text": "", "videos": []})");
  app->Tap("btn_challenge");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI742").Value("tag_id"), "3");
  EXPECT_FALSE(item->Player()->IsPlaying());

  item->LoadImg(1, true);
  app->WaitForIdle();
  item->Menus()->LetsChallenge();
  EXPECT_EQ(phone.browser->opened, std::vector<std::string>{"https://trovi.example/challenge"});
}

// A challenge tag that is no number opens nothing, and the video plays on.
TEST_F(SpreadPage, AChallengeTagThatIsNoNumberLeavesTheVideoPlaying) {
  Json named = Video(1, "/clip.mp4");
  named.Set("tag", "노을");
  ReplyWith({named});
  const auto item = Showing(Open());
  ASSERT_TRUE(item && PlayUntil(*app, [&] { return item->Player()->IsPlaying(); }));
  app->Tap("btn_challenge");
  app->WaitForIdle();
  EXPECT_TRUE(item->Player()->IsPlaying());
  // A usable tag sends AI742 with its tag_id, as the tag "3" does in the test before. None may be
  // sent for a word.
  EXPECT_EQ(server.Count("AI742"), 0);
}

TEST_F(SpreadPage, ADoubleTapLikesOnceWithTheFlyingHeart) {
  ReplyWith({Video(1, "/clip.mp4")});
  const auto page = Open();
  const auto item = PlayingOneToLike(page);
  ASSERT_TRUE(item);
  const Vector2 middle = item->Player()->GetComponent<RectTransform>()->ScreenRect().Center();
  DoubleTap(middle);
  const auto heart = page->Object()->Child<UISpreadPageRecommendHeart>("recommendHeart");
  EXPECT_TRUE(heart->IsFlying());
  EXPECT_TRUE(app->Find("img_recommendHeartIcon"));
  app->Wait(1);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI712"), 1);
  EXPECT_FALSE(app->Find("img_recommendHeartIcon"));

  // The like toggle bounces once as the heart lands, and then rests.
  const Ref<SceneObject> toggle = item->Object()->Find("toggle_favorite");
  // Gives the landing bounce time to finish before the resting scale is taken. The 150 frames
  // after it are compared exactly, since a toggle at rest is no longer written to and even a tiny
  // change would mean that a second bounce is running.
  app->Wait(1.5);
  const float rest = toggle->LocalScale().x;
  for (int frame = 0; frame < 150; ++frame) {
    app->Step();
    ASSERT_EQ(toggle->LocalScale().x, rest) << frame;
  }
  // The second double tap hits a video that is already liked. The heart flies as before, but the
  // count of AI712 has to stay at 1.
  DoubleTap(middle);
  EXPECT_TRUE(heart->IsFlying());
  app->Wait(1);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI712"), 1) << "a liked video sends nothing";

  // The toggle shows the like that the heart made, so one tap on it unlikes.
  app->Tap("toggle_favorite");
  // The request sent tells what state the toggle was in: had the heart left it switched off, this
  // tap would have sent another AI712 instead of AI713.
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI713"), 1);
}

// The heart sets off from the tap with a bounce that squashes it while the flight shrinks it. The like toggle recoils
// once, away from the tap, though the curve carries the heart past it, and comes back to where the layout put it.
TEST_F(SpreadPage, TheHeartBouncesFromTheTapAndTheToggleRecoilsOnce) {
  ReplyWith({Video(1, "/clip.mp4")});
  const auto page = Open();
  const auto item = PlayingOneToLike(page);
  ASSERT_TRUE(item);
  const auto heart = page->Object()->Child<UISpreadPageRecommendHeart>("recommendHeart");
  const Ref<RectTransform> icon = heart->Object()->Find("img_recommendHeartIcon")->Require<RectTransform>();
  const Ref<SceneObject> toggle = item->Object()->Find("toggle_favorite");
  const Vector3 rest = toggle->LocalPosition();
  const Vector2 middle = item->Player()->GetComponent<RectTransform>()->ScreenRect().Center();
  heart->RecommendVideo({middle.x, middle.y, 0}, page->Object());  // no video there: nothing flies
  EXPECT_FALSE(heart->IsFlying());
  EXPECT_FALSE(icon->Object()->ActiveInHierarchy());
  DoubleTap(middle);
  ASSERT_TRUE(heart->IsFlying());
  EXPECT_LT((heart->Object()->Position().XY() - middle).Length(), 20);

  const Rect drawn = icon->LocalRect();
  // The squash is measured as a change of the width to height ratio, which even shrinking leaves
  // alone. An icon of 100 by 100 shown at 50 by 50 gives 0, while one shown at 60 by 50 gives a
  // ratio of 1.2 and a squash of 0.2.
  const float shape = drawn.width / drawn.height;
  float squash = 0;
  int recoils = 0;
  bool away = false;
  Vector3 farthest;
  for (int frame = 0; frame < 180; ++frame) {
    if (icon->Object()->ActiveInHierarchy()) {
      const Rect shown = icon->ScreenRect();
      squash = std::max(squash, std::abs(shown.width / shown.height / shape - 1));
    }
    const Vector3 moved = toggle->LocalPosition() - rest;
    if (moved.Length() > farthest.Length()) farthest = moved;
    // Two thresholds keep one swing from counting twice. A recoil starts above 25 and is over only
    // at 10 or below, so distances of 0, 30, 20, 30, 5 count once, whereas a single limit at 25
    // would have counted two.
    if (!away && moved.Length() > 25) ++recoils;
    away = moved.Length() > 25 || (away && moved.Length() > 10);
    app->Step();
  }
  EXPECT_GT(squash, 0.1) << "the bounce shows";
  EXPECT_EQ(recoils, 1);
  // The tap is in the middle of the video and the toggle to the right of it, so away from the tap
  // means a positive x.
  EXPECT_GT(farthest.x, 0) << "away from the tap, toward the toggle's side";
  EXPECT_LT((toggle->LocalPosition() - rest).Length(), 1);
  EXPECT_FALSE(icon->Object()->ActiveInHierarchy());
}

// A heart sent from right on the toggle has no way to fly: the toggle keeps a place all along and ends where it was.
TEST_F(SpreadPage, AHeartFromTheToggleItselfLeavesTheToggleInPlace) {
  ReplyWith({Video(1, "/clip.mp4")});
  const auto page = Open();
  const auto item = PlayingOneToLike(page);
  ASSERT_TRUE(item);
  const auto heart = page->Object()->Child<UISpreadPageRecommendHeart>("recommendHeart");
  const Ref<SceneObject> toggle = item->Object()->Find("toggle_favorite");
  const Vector3 rest = toggle->LocalPosition();
  // Start and goal are the same point, so the way between them has length zero. Dividing by that
  // length to get a direction would give coordinates that are not finite, which is what placed
  // looks for.
  heart->RecommendVideo(toggle->Position(), item->Player()->Object());
  ASSERT_TRUE(heart->IsFlying());
  const auto placed = [&] {
    const Vector3 at = toggle->LocalPosition();
    return std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z);
  };
  bool lost = false;
  app->WaitUntil(
      [&] {
        // Checked at every poll and kept once true, because a position lost for a few frames might
        // be put right before the flight ends.
        lost = lost || !placed();
        return !heart->IsFlying();
      },
      5);
  EXPECT_FALSE(lost) << "the recoil sent the toggle nowhere";
  app->WaitUntil([&] { return placed() && (toggle->LocalPosition() - rest).Length() < 1; }, 5);
}

TEST_F(SpreadPage, OwnVideosSwitchPrivacyAndCommentsAndARefusalPutsTheSwitchBack) {
  // The record carries the signed-in member's number, which is what makes the row offer the two
  // switches.
  ReplyWith({Video(1, "/clip.mp4", own)});
  const auto item = Showing(Open());
  ASSERT_TRUE(app->Sees("toggle_videoSecret"));
  EXPECT_FALSE(ToggleOf(item, "toggle_videoSecret")->IsOn());
  EXPECT_TRUE(ToggleOf(item, "toggle_commentSecret")->IsOn()) << "on allows comments";

  // The refusal comes first, while the record still says public. The request does carry "Y", but
  // afterwards the toggle, the record and the lock icon must all be back to public.
  server.Refuse("AI711", "error", "지금은 바꿀 수 없어요.");
  app->Tap("toggle_videoSecret");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI711").Value("secret_flag"), "Y");
  app->Tap("OK");
  EXPECT_FALSE(ToggleOf(item, "toggle_videoSecret")->IsOn());
  EXPECT_FALSE(item->GetItemData()->b_secretVideo);
  EXPECT_FALSE(app->Sees("img_privateIcon"));

  server.Reply("AI711", R"({"result": "ok", "result_text": ""})");
  app->Tap("toggle_videoSecret");
  app->WaitForIdle();
  EXPECT_TRUE(item->GetItemData()->b_secretVideo);
  EXPECT_TRUE(app->Sees("img_privateIcon"));

  server.Reply("AI750", R"({"result": "ok", "result_text": ""})");
  app->Tap("toggle_commentSecret");
  app->WaitForIdle();
  // The two switches run in opposite senses. Switching the first on makes the video secret and
  // sends "Y", whereas the comment switch starts on, so a tap turns it off and sends "N".
  EXPECT_EQ(server.LastRequest("AI750").Value("comment_flag"), "N");
  EXPECT_EQ(server.LastRequest("AI750").Value("video_idx"), "1");
  // Comments open whatever the video's flag says: the server itself refuses a comment where they are shut.
  server.Reply("AI725", R"({"result": "ok", "result_text": "", "comments": []})");
  app->Tap("btn_comment");
  app->WaitFor("UICommentPopUp");
  app->WaitUntil([&] { return server.Count("AI725") == 1; });
  EXPECT_EQ(server.LastRequest("AI725").Value("video_idx"), "1");
}

TEST_F(SpreadPage, OnlyOwnVideosOfferDeleteAndTheSwitches) {
  // The default member is not the signed-in one, so the row shows the follow icon in place of
  // delete and the switches.
  ReplyWith({Video(1, "/clip.mp4")});
  Open();
  EXPECT_FALSE(app->Sees("btn_delete"));
  EXPECT_FALSE(app->Sees("toggle_videoSecret"));
  EXPECT_TRUE(app->Sees("img_following"));
}

TEST_F(SpreadPage, ADeletedVideoLeavesTheFeed) {
  ReplyWith({Video(1, "/clip.mp4", own), Video(2, "/clip.mp4")});
  const auto page = Open();
  server.Reply("AI746", R"({"result": "ok", "result_text": ""})");
  app->Tap("btn_delete");
  app->Tap("예");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI746").Value("idx"), "1");
  Confirm("정상적으로 삭제 되었습니다");
  // Asserted rather than expected, because the next line indexes the list. The record goes once
  // the server has accepted the deletion, and video 2 moves up to the first row.
  ASSERT_EQ(page->CurrentList()->Records().size(), 1u);
  EXPECT_EQ(page->CurrentList()->Records()[0]->i_idx, 2);
}

TEST_F(SpreadPage, SharingWritesTheTextOutAndCountsTheShare) {
  ReplyWith({Video(1, "/clip.mp4")});
  Open();
  server.Reply("AI737", R"({"result": "ok", "result_text": "", "like_cnt": 7, "share_cnt": 4, "comment_cnt": 2})");
  app->Tap("btn_share");
  app->WaitForIdle();
  // The index into the intents below is valid only with this assertion. One press must hand over
  // exactly one intent.
  ASSERT_EQ(phone.application->intents.size(), 1u);
  EXPECT_THAT(phone.application->intents[0].data, testing::HasSubstr("https://trovi.example/v/1"));
  EXPECT_THAT(phone.application->intents[0].data, testing::HasSubstr("산책러 님의 동영상을 확인해보세요"));
  // The record began with 1 share, so a 4 can only be the server's figure and not a local
  // increment to 2.
  EXPECT_EQ(app->TextOf("label_shareCnt"), "4");
}

TEST_F(SpreadPage, EveryKindOfBadVideoShowsTheErrorLookAndTheFeedGoesOn) {
  for (const char* path : {"/missing.mp4", "/noise.mp4", "/cut.mp4"}) {
    ReplyWith({Video(1, path), Video(2, "/clip.mp4")});
    // A page opened again would otherwise show the tab saved by the round before, and the reply
    // with the next bad path would never be asked for.
    UISpreadPage::DropCaches();
    const auto page = Open();
    const auto item = Showing(page);
    ASSERT_TRUE(PlayUntil(*app, [&] { return item->ShowsNetworkError(); })) << path;
    // Moves on from the failed row to the good clip, to show that one bad video does not block the
    // list.
    app->Drag("uiVideoPlayer", {0, 400}, 6);
    app->Wait(1);
    const auto next = Showing(page, 1);
    ASSERT_TRUE(next) << path;
    ASSERT_TRUE(PlayUntil(*app, [&] { return next->Player()->IsPlaying(); })) << path;
    // The page goes with its parent before the next round opens another, so that lookups by name
    // do not meet two pages.
    page->Object()->Parent()->Destroy();
    app->Step();
  }
}

TEST_F(SpreadPage, AnAddressThatIsNotWebIsNeverOpened) {
  // The host and path together name a clip on disk that the clip server itself reads. What keeps
  // it from playing is thus the kind of address and not a missing file, and the player must not
  // even be given the address.
  server.Reply("AI732", Json::Object({{"result", "ok"},
                                      {"result_text", ""},
                                      {"host_url", Json::Object({{"amazon", "file://"}, {"cdn", ""}})},
                                      {"recently_videos", Json::Array({Video(1, clips / "clip.mp4")})}})
                            .Dump());
  const auto item = Showing(Open());
  EXPECT_TRUE(item->ShowsNetworkError());
  EXPECT_EQ(item->Player()->GetVideoURL(), "");
}

TEST_F(SpreadPage, PullingPastTheEndAsksOnceForTheNextPageWithItsCursor) {
  ReplyWith({Video(1, "/clip.mp4"), Video(2, "/clip.mp4")});
  const auto page = Open();
  app->Drag("uiVideoPlayer", {0, 400}, 6);
  app->Wait(1);
  ASSERT_FLOAT_EQ(page->CurrentList()->GetMoveCuePoint(), -1);
  ReplyWith({Video(3, "/clip.mp4")}, "false");
  // The answer is held back for 800 ms and the second pull comes about 0.3 s after the first, so
  // it falls while the request is still under way. The total of 2 is the request on opening plus
  // one for both pulls.
  server.Delay("AI732", 800);
  app->Drag("uiVideoPlayer", {0, 500}, 6);
  app->Wait(0.3);
  app->Drag("uiVideoPlayer", {0, 500}, 6);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI732"), 2);
  // The server has already undone the form's escaping when it hands out this value. The cursor
  // "c&1" therefore went in as "c%261", escaped once by the feed itself.
  EXPECT_EQ(server.LastRequest("AI732").Value("end_cursor"), "c%261") << "escaped once more than the form does";
  EXPECT_THAT(server.LastRequest("AI732").keys,
              testing::ElementsAre("end_cursor", "recently_limit", "random_limit", "favorite_limit", "api_code"));
  ASSERT_EQ(page->CurrentList()->Records().size(), 3u);
  app->Wait(1);
  // Moves to the third and last row first, so that the following pull really goes past the end.
  // The last reply said that no page follows, and so the count stays at 2.
  app->Drag("uiVideoPlayer", {0, 400}, 6);
  app->Wait(1);
  app->Drag("uiVideoPlayer", {0, 500}, 6);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI732"), 2) << "no next page";
}

// A fixed video stands in the list once a page: deleting its id takes every row of it, and an id not shown changes
// nothing.
TEST_F(SpreadPage, DeletingAVideoTakesEveryRowOfItAndAListLeftBetweenRowsSettlesOnTheNearer) {
  // Video 9 is sent as the fixed one in each reply, so it stands in the list once per page, which
  // gives the deletion more than one row to take.
  const auto reply = [&](std::initializer_list<int> recent) {
    Json videos = Json::Array();
    for (const int idx : recent) videos.Push(Video(idx, "/clip.mp4"));
    Json fixed = Json::Array();
    fixed.Push(Video(9, "/clip.mp4"));
    server.Reply("AI732", Json::Object({{"result", "ok"},
                                        {"result_text", ""},
                                        {"host_url", Json::Object({{"amazon", clipServer.Host()}, {"cdn", ""}})},
                                        {"fixed_videos", fixed},
                                        {"recently_videos", videos},
                                        {"page_info", Json::Object({{"next_page", "true"}, {"end_cursor", "c"}})}})
                              .Dump());
  };
  const auto ids = [](const Ref<UISpreadVideoList>& list) {
    std::vector<int> shown;
    for (const auto& record : list->Records()) shown.push_back(record->i_idx);
    return shown;
  };
  reply({1, 2});
  const auto list = Open()->CurrentList();
  reply({3});
  list->LoadVideoListData(true);
  // Three rows from the first page and two from the second: 9 1 2 and then 9 3.
  app->WaitUntil([&] { return list->Records().size() == 5; });
  EXPECT_THAT(ids(list), testing::ElementsAre(9, 1, 2, 9, 3));
  list->DeleteVideo(99);
  EXPECT_EQ(list->RowCount(), 5);
  // Both rows of 9 go in one call. Removing just the first match would leave 1 2 9 3.
  list->DeleteVideo(9);
  EXPECT_THAT(ids(list), testing::ElementsAre(1, 2, 3));
  EXPECT_EQ(list->RowCount(), 3);

  // Between the second and third rows, 0.4 from one and 0.6 from the other, so the list has to
  // settle on -1. After 0.1 s it is still on its way, and after 0.25 s it has arrived.
  list->SetMoveCuePoint(-1.4f);
  list->ViewVideoList(list->Records(), false);
  app->Wait(0.1);
  EXPECT_GT(list->GetMoveCuePoint(), -1.4f);
  EXPECT_LT(list->GetMoveCuePoint(), -1.f);
  app->Wait(0.15);
  EXPECT_FLOAT_EQ(list->GetMoveCuePoint(), -1);
  // A list that already rests on a row stays there at once, without a settling motion.
  list->ViewVideoList(list->Records(), false);
  EXPECT_FLOAT_EQ(list->GetMoveCuePoint(), -1);
}

// Only a developer who sets it in the phone's settings gets the feed's replies written to the log folder.
TEST_F(SpreadPage, TheFeedDumpIsWrittenOnlyWhenTheDeveloperSettingIsOn) {
  const std::string logs = Files::Combine(Use<DataFolders>().persistent, "Quillvane_log");
  const std::string replyFile = Files::Combine(logs, "SPREAD_RECOMMEND_VIDEO_LIST-0.txt");
  ReplyWith({Video(1, "/clip.mp4")});
  // The page is first opened with the setting untouched, which shows that no reply is written by
  // default.
  Open();
  EXPECT_FALSE(Files::Exists(replyFile));

  Use<platform::Settings>().SetInt(UISpreadPageDebug::kDeveloperSetting, 1);
  ReplyWith({Video(2, "/clip.mp4")});
  app->Tap("Recommend_Tab");  // the tab was never switched off, so it asks again from the start
  app->WaitForIdle();
  EXPECT_THAT(Files::ReadText(replyFile), testing::HasSubstr("\"recently_videos\""));
  // Video 1 is missing since its reply came before the setting was switched on. The numbering
  // starts at 0 because the tab asked again for its first page.
  EXPECT_EQ(Files::ReadText(Files::Combine(logs, "비디오 누적 리스트 중복제외-RECOMMEND.txt")),
            "[------------------0------------------]:\n2 [recently_videos]\n\nDon't sort ____________\n"
            "2 [recently_videos]\n\n\n\n");
}

// A first page with no video, and so no hosts, is the empty look alone, without the box of an unreadable reply.
TEST_F(SpreadPage, AnEmptyFeedShowsTheEmptyLookAndNoError) {
  // Neither hosts nor page_info are given. Hosts are needed only to address videos, so an empty
  // list without them still counts as a readable reply.
  server.Reply("AI732", R"({"result": "ok", "result_text": "", "recently_videos": []})");
  Open();
  EXPECT_TRUE(app->Sees("label_emptyMsg_recommend"));
  EXPECT_FALSE(app->SeesText("영상 정보 로딩 오류"));
  EXPECT_FALSE(QuarnoMessageBox_new::IsLaunchMessagebox());
}

TEST_F(SpreadPage, ATabComesBackWhereItWasWithoutAskingAgain) {
  ReplyWith({Video(1, "/clip.mp4"), Video(2, "/clip.mp4")});
  const auto page = Open();
  app->Drag("uiVideoPlayer", {0, 400}, 6);
  app->Wait(1);
  ASSERT_FLOAT_EQ(page->CurrentList()->GetMoveCuePoint(), -1);
  server.Reply("AI723", R"({"result": "ok", "result_text": ""})");
  app->Tap("Following_Tab");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI723"), 1);
  EXPECT_TRUE(app->Sees("label_emptyMsg_follow"));
  app->Tap("Recommend_Tab");
  app->WaitForIdle();
  // Still the one request made on opening: the way back is served from what the tab saved when it
  // was switched off, its position included.
  EXPECT_EQ(server.Count("AI732"), 1);
  EXPECT_FLOAT_EQ(page->CurrentList()->GetMoveCuePoint(), -1);

  // Pressed again, the shown tab goes back to what it saved when it was last switched off.
  app->Drag("uiVideoPlayer", {0, -400}, 6);
  app->Wait(1);
  ASSERT_FLOAT_EQ(page->CurrentList()->GetMoveCuePoint(), 0);
  app->Tap("Recommend_Tab");
  app->Wait(1);
  // The list stood at 0 when the tab was pressed, but the saved position is -1, from the earlier
  // switch to the other tab. Going there shows that the press restores the saved state and does
  // not just keep the present one.
  EXPECT_FLOAT_EQ(page->CurrentList()->GetMoveCuePoint(), -1);
  EXPECT_EQ(server.Count("AI732"), 1);
}

// A tab switched off while it slides to the next video comes back from where it was switched off, though its slide ran
// on while it was hidden, and settles on the nearer video.
TEST_F(SpreadPage, ATabLeftBetweenTwoVideosComesBackThereAndSettlesOnTheNearer) {
  ReplyWith({Video(1, "/clip.mp4"), Video(2, "/clip.mp4")});
  const auto list = Open()->CurrentList();
  server.Reply("AI723", R"({"result": "ok", "result_text": ""})");
  app->Drag("uiVideoPlayer", {0, 400}, 6);
  // Follows the drag without a wait, so that the tab is switched off in the middle of its slide.
  // The two assertions below make sure that it was caught between the rows.
  app->Tap("Following_Tab");
  const float left = UISpreadPage::GetCacheListData(VIDEO_LIST_TAB_TYPE::RECOMMEND)->f_listCuePoint;
  ASSERT_LT(left, 0.f);
  ASSERT_GT(left, -1.f);
  app->WaitUntil([&] { return list->GetMoveCuePoint() == -1; }, 5);
  app->Tap("Recommend_Tab");
  // Where the drag leaves the list is not fixed, so the goal is worked out from the saved
  // position: -0.4 goes back to 0, and -0.6 goes on to -1.
  const float nearer = std::round(left);
  EXPECT_NE(list->GetMoveCuePoint(), nearer) << "still on its way from " << left;
  app->WaitUntil([&] { return list->GetMoveCuePoint() == nearer; }, 5);
  EXPECT_EQ(server.Count("AI732"), 1);
}

// Every rest on a row counts a view, a row seen before too.
TEST_F(SpreadPage, SnappingBackToAVideoSeenBeforeCountsAnotherView) {
  ReplyWith({Video(1, "/clip.mp4"), Video(2, "/clip.mp4")});
  const auto page = Open();
  // The total and the last idx are checked together. The third view is again of video 1, so the
  // idx alone would not tell it from the first, nor would the total alone tell which video was
  // counted.
  const auto viewed = [&](const char* idx, int views) {
    return server.Count("AI736") == views && server.LastRequest("AI736").Value("idx") == idx;
  };
  // A view is counted as its video plays, which the players decode on their own clocks.
  ASSERT_TRUE(app->WaitInRealTime([&] { return viewed("1", 1); }, 30));
  app->Drag("uiVideoPlayer", {0, 400}, 6);
  ASSERT_TRUE(app->WaitInRealTime([&] { return viewed("2", 2); }, 30));
  app->Drag("uiVideoPlayer", {0, -400}, 6);
  ASSERT_TRUE(app->WaitInRealTime([&] { return viewed("1", 3); }, 30));
  EXPECT_FLOAT_EQ(page->CurrentList()->GetMoveCuePoint(), 0);
}

// A duet opens the maker beside the video on screen, which pauses, and hides the list it came from.
TEST_F(SpreadPage, ADuetOpensTheMakerBesideTheVideo) {
  ReplyWith({Video(1, "/clip.mp4")});
  const auto page = Open();
  Showing(page);
  app->Tap("btn_makeDuet");
  app->WaitFor("btn_startCapture");
  // The list is hidden but not destroyed, and the maker has taken over the address of the clip
  // that was on screen.
  EXPECT_FALSE(page->CurrentList()->Object()->ActiveSelf());
  EXPECT_TRUE(UIMakeVideo::Existing()->IsDuetMode());
  EXPECT_THAT(UIMakeVideo::DuetVideoURL(), testing::EndsWith("/clip.mp4"));
}

// A maker closed as a duet leaves its mode behind; the record button opens a plain recording all the same.
TEST_F(SpreadPage, TheRecordButtonAfterADuetOpensAPlainRecording) {
  ReplyWith({Video(1, "/clip.mp4")});
  Open();
  app->Tap("btn_makeDuet");
  app->WaitFor("btn_startCapture");
  // Makes sure that there is a duet mode to be left behind. Without it, the plain recording at the
  // end would prove nothing.
  ASSERT_TRUE(UIMakeVideo::Existing()->IsDuetMode());
  app->Back();
  app->Tap("btn_gotoRecordScene");
  // The maker from the duet may still exist after it has closed, so it is not enough to find one:
  // it must be open again.
  app->WaitUntil([] { return UIMakeVideo::Existing() && UIMakeVideo::Existing()->IsOpen(); }, 5);
  EXPECT_TRUE(UIMakeVideo::Existing()->IsScreenCaptureType());
}

// The page's own way into the maker sets its mode, takes part in the feed's hashtag and makes way for it once.
TEST_F(SpreadPage, LaunchingTheRecordPanelTakesPartInTheFeedsHashtagAndMakesWayOnce) {
  ReplyWith({Video(1, "/clip.mp4")});
  const auto page = Open();
  int raised = 0;
  page->cb_LaunchRecordPanel.Add(Callback<void()>::Unowned([&] { ++raised; }));
  // Set before the launch, because the maker takes up the feed's hashtag as it opens. The maker is
  // expected to carry both the hashtag and the kind of event that goes with it.
  SpreadPageDataManager::AssignHashtag("노을");
  page->LaunchRecordPanel(static_cast<int32_t>(UIMakeVideo::MAKE_VIDEO_TYPE::SCREEN_CAPTURE));
  app->WaitFor("btn_startCapture");
  const auto maker = UIMakeVideo::Existing();
  EXPECT_TRUE(maker->IsScreenCaptureType());
  EXPECT_EQ(maker->participateType(), UIMakeVideo::PARTICIPATE_EVENT_TYPE::CHALLENGE_HASHTAG);
  EXPECT_EQ(maker->s_challengeHashtagName(), "노을");
  EXPECT_FALSE(page->Object()->ActiveSelf());
  // The page makes way both because it launches the maker and because a maker has opened, so this
  // guards against the signal being raised twice.
  EXPECT_EQ(raised, 1);
}

// A page_info that cannot be read leaves the tab without one: the next pull asks again, with no cursor.
TEST_F(SpreadPage, AnUnreadablePageInfoLeavesTheTabWithoutOne) {
  ReplyWith({Video(1, "/clip.mp4"), Video(2, "/clip.mp4")});
  const auto page = Open();
  const auto list = page->CurrentList();
  ASSERT_TRUE(list->LastPageInfo());
  Json videos = Json::Array();
  videos.Push(Video(3, "/clip.mp4"));
  // Here page_info is a bare string instead of an object. The videos beside it are still taken,
  // and the reply names no hosts because those of the first one are still held.
  server.Reply(
      "AI732",
      Json::Object({{"result", "ok"}, {"result_text", ""}, {"recently_videos", videos}, {"page_info", "c&2"}}).Dump());
  list->LoadVideoListData(true);
  app->WaitUntil([&] { return list->Records().size() == 3; });
  EXPECT_FALSE(list->LastPageInfo());
  ReplyWith({Video(4, "/clip.mp4")});
  list->LoadVideoListData(true);
  app->WaitUntil([&] { return list->Records().size() == 4; });
  EXPECT_EQ(server.Count("AI732"), 3);
  // The cursor of the first reply must be forgotten, not sent again: after an unreadable page_info
  // the request goes out as if there had been none.
  EXPECT_THAT(server.LastRequest("AI732").keys, testing::Not(testing::Contains("end_cursor")));
}

// The top menu names the tab chosen, pressed again too, and hears each page it opened close once; setting a tab up from
// the feed tells nobody.
TEST_F(SpreadPage, TheTopmenuTellsOfEachTabChosenAndOfEachPageItOpensAndCloses) {
  using Type = UISpreadPageTopmenu::ToggleType;
  using Popup = UISpreadPageTopmenu::OPEN_POPUP_TYPE;
  ReplyWith({Video(1, "/clip.mp4")});
  const auto page = Open();
  const auto menu = page->Topmenu();
  const Tracked listener;
  std::vector<std::pair<std::string, Type>> chosen;
  std::vector<Popup> opened;
  int closed = 0;
  menu->onChangeMenuType.Add(&listener,
                             [&](Ref<Toggle> tab, Type type) { chosen.emplace_back(tab->Object()->Name(), type); });
  menu->onOpenPopup.Add(&listener, [&](Popup type) { opened.push_back(type); });
  menu->onClosePopup.Add(&listener, [&] { ++closed; });

  server.Reply("AI723", R"({"result": "ok", "result_text": ""})");
  // The last tab is pressed twice running. The second press changes nothing in the menu but must
  // be reported all the same, which gives three entries for three taps.
  for (const char* tab : {"Following_Tab", "Recommend_Tab", "Recommend_Tab"}) {
    app->Tap(tab);
    app->WaitForIdle();
  }
  using Chosen = std::pair<std::string, Type>;
  EXPECT_THAT(chosen, testing::ElementsAre(Chosen{"Following_Tab", Type::Following_Type},
                                           Chosen{"Recommend_Tab", Type::Recommend_Type},
                                           Chosen{"Recommend_Tab", Type::Recommend_Type}));
  EXPECT_FALSE(page->CurrentList()->Object()->Name() == "list_follow");

  // The chosen tab's label takes the menu's active colour, the other its inactive one.
  const Color active = Color::FromArgb(menu->Object()->Get("c_activeToggleColor").AsString());
  const Color inactive = Color::FromArgb(menu->Object()->Get("c_deactiveToggleColor").AsString());
  // With equal colours the comparisons below would hold whatever the menu did, so the test stops
  // here if the scene gives the same one twice.
  ASSERT_NE(active, inactive);
  const auto labels = [&] {
    return std::pair{menu->Object()->Find<Text>("label_follow")->GetColor(),
                     menu->Object()->Find<Text>("label_recomment")->GetColor()};
  };
  EXPECT_EQ(labels(), std::pair(inactive, active));
  app->Tap("Following_Tab");
  app->WaitForIdle();
  EXPECT_EQ(labels(), std::pair(active, inactive));
  // Changing the tab from code recolours the labels just as a tap does, but raises no event. That
  // is why chosen ends at 4: three taps in the loop and the one on the following tab.
  menu->ChangeMenuType(Type::Recommend_Type);
  EXPECT_EQ(labels(), std::pair(inactive, active));

  menu->ChangeMenuType(Type::Following_Type);
  // The value that ends the enumeration is no tab. It must leave the following tab chosen instead
  // of switching both off.
  menu->ChangeMenuType(Type::Max_Type);
  EXPECT_EQ(labels(), std::pair(active, inactive));
  EXPECT_TRUE(menu->Object()->Find<Toggle>("Following_Tab")->IsOn());
  EXPECT_FALSE(menu->Object()->Find<Toggle>("Recommend_Tab")->IsOn());
  EXPECT_EQ(chosen.size(), 4u);

  // Two rounds, because a menu that listened for the closing anew on each opening would hear the
  // second one twice and end with 3 instead of 2.
  for (int round = 0; round < 2; ++round) {
    app->Tap("btn_hashtag");
    app->WaitForIdle();
    UIHashtagPage::GetInstance()->LaunchPanel(false);
    app->WaitForIdle();
  }
  EXPECT_THAT(opened, testing::ElementsAre(Popup::HASHTAG, Popup::HASHTAG));
  EXPECT_EQ(closed, 2);

  app->Tap(menu->Object()->Find("btn_profile"));  // the video's author has a button of that name too
  app->WaitForIdle();
  // Closed through the page itself and not through the menu, so the menu can know of it only by
  // having listened.
  UIMyPagePopup::GetInstance()->LaunchPanel(false);
  app->WaitForIdle();
  EXPECT_THAT(opened, testing::ElementsAre(Popup::HASHTAG, Popup::HASHTAG, Popup::PROFILE));
  EXPECT_EQ(closed, 3);
}

// No video of the feed starts while the player's own page or another member's page lies over it.
TEST_F(SpreadPage, NoVideoStartsUnderTheOwnPageOrAMembersPage) {
  ReplyWith({Video(1, "/clip.mp4")});
  const auto list = Open()->CurrentList();
  // The list may play before anything covers it, so a refusal further down is due to the page laid
  // over it.
  EXPECT_TRUE(list->CanPlayNow());
  const std::pair<const char*, std::function<void(bool)>> pages[] = {
      {"own page", [](bool shown) { UIMyPagePopup::GetInstance()->LaunchPanel(shown); }},
      {"member's page",
       [](bool shown) {
         // Both branches of a conditional need the same type, so the result of Open is cast to
         // void to match LaunchPanel.
         shown ? void(UIFriendInfoPopup::Open("9002")) : UIFriendInfoPopup::GetInstance()->LaunchPanel(false);
       }},
  };
  for (const auto& [name, show] : pages) {
    show(true);
    app->WaitForIdle();
    EXPECT_FALSE(list->CanPlayNow()) << name;
    show(false);
    app->WaitForIdle();
    EXPECT_TRUE(list->CanPlayNow()) << name;
  }
}

// Pausing the feed stops the video on screen, and resuming plays it again.
TEST_F(SpreadPage, PausingTheFeedStopsTheVideoOnScreenAndResumingPlaysIt) {
  ReplyWith({Video(1, "/clip.mp4"), Video(2, "/clip.mp4")});
  const auto page = Open();
  const auto first = Showing(page);
  ASSERT_TRUE(first);
  ASSERT_TRUE(PlayUntil(*app, [&] { return first->Player()->IsPlaying(); }));
  // The list takes the pause at once, but the player reports its new state on its own clock, so
  // the state is waited for and not read straight away.
  page->CurrentList()->PauseVideo(true);
  EXPECT_TRUE(PlayUntil(*app, [&] { return !first->Player()->IsPlaying(); })) << "the player tells its pause";
  page->CurrentList()->PauseVideo(false);
  EXPECT_TRUE(PlayUntil(*app, [&] { return first->Player()->IsPlaying(); }));
}

// The record button rises from 300 units below its place after half a second, cancelling whatever else moved it;
// shown again before it has begun, it starts over rather than rising on the first show's time. It is shown as the rise
// starts, once: hidden while it rises, it stays hidden.
TEST_F(SpreadPage, TheRecordButtonRisesFromBelowAndAShowAgainStartsItOver) {
  ReplyWith({Video(1, "/clip.mp4")});
  Open();
  // Lets the rise that comes with opening the page finish, so that the height read below is the
  // resting place and not a point on the way.
  app->Wait(1.5);
  const Ref<SceneObject> button = app->Find("btn_gotoRecordScene");
  const float rest = button->LocalPosition().y;
  const auto camera = button->Require<BottomCameraBtn>();
  // A motion of 5 seconds would outlast the whole rise and pull the button off its path, unless
  // showing the button cancels it.
  const Tween other = Tween::MoveLocal(button, button->LocalPosition() + Vector3{0, 50, 0}, 5);
  camera->ShowCameraBtn("");
  EXPECT_FALSE(other.IsRunning());
  EXPECT_FALSE(button->ActiveSelf());
  app->Wait(0.3);
  camera->ShowCameraBtn("");
  app->Wait(0.4);
  // The second show came 0.3 s after the first, and 0.7 s have now passed since the first. The
  // first rise would have begun at 0.5 s, while the second is due at 0.8 s, so the button must
  // still be hidden.
  EXPECT_FALSE(button->ActiveSelf()) << "the first show's motion was left running";
  // Stepped frame by frame to stop at the first one with the button showing. The height is then
  // read near the start of the rise, with 50 units allowed for movement already made.
  for (int frame = 0; frame < 60 && !button->ActiveSelf(); ++frame) app->Step();
  ASSERT_TRUE(button->ActiveSelf());
  EXPECT_LT(button->LocalPosition().y, rest - 250);
  app->Wait(1);
  EXPECT_NEAR(button->LocalPosition().y, rest, 0.5);

  camera->ShowCameraBtn("");
  app->WaitUntil([&] { return button->ActiveSelf(); }, 2);
  // Hidden once the rise is under way. A rise that activated the button on every frame would bring
  // it back within the wait.
  button->SetActive(false);
  app->Wait(0.3);
  EXPECT_FALSE(button->ActiveSelf()) << "the rise showed the button again";
}

TEST_F(SpreadPage, TheRecordButtonRisesAndItsTooltipGoesForGoodAfterOnePress) {
  ReplyWith({Video(1, "/clip.mp4")});
  Open();
  EXPECT_TRUE(app->Sees("obj_tooltip"));
  app->Wait(1.5);
  app->Tap("btn_gotoRecordScene");
  app->WaitFor("btn_startCapture");  // the video maker, recording with the camera
  EXPECT_TRUE(UIMakeVideo::Existing()->IsScreenCaptureType());
  app->Back();
  app->Wait(0.5);
  EXPECT_FALSE(app->Sees("obj_tooltip"));

  // The press is kept in the settings, which outlive the restart. Signing in, the reply and the
  // page have to be set up again for the new run of the app.
  Restart();
  SignIn();
  ReplyWith({Video(1, "/clip.mp4")});
  Open();
  app->Wait(1.5);
  EXPECT_TRUE(app->Sees("btn_gotoRecordScene"));
  EXPECT_FALSE(app->Sees("obj_tooltip"));
}

// A record button with no invitation beside it rises and opens the maker all the same, and remembers the press.
TEST_F(SpreadPage, ARecordButtonWithoutATooltipRisesAndOpensTheMaker) {
  // A bare button with the script attached and no obj_tooltip in the scene, so every use of the
  // tooltip has to cope with finding none.
  const Ref<SceneObject> button =
      app->Show(
             "Canvas { TapArea { objectName: 'bareCameraBtn'; script: 'BottomCameraBtn'; width: 128; height: 128 } }")
          ->Child("bareCameraBtn");
  // Taken before the show, which moves the button below its place. The wait needs both parts,
  // since the button is hidden until its rise begins.
  const Vector3 rest = button->LocalPosition();
  button->Require<BottomCameraBtn>()->ShowCameraBtn("");
  app->WaitUntil([&] { return button->ActiveSelf() && (button->LocalPosition() - rest).Length() < 0.5f; }, 3);
  app->Tap(button);
  app->WaitFor("btn_startCapture");
  EXPECT_EQ(Use<Settings>().GetInt(BottomCameraBtn::S_PREFS_KEY_PARTICIPATE_RECORD), 1);
}

// A maker opened over the page covers it; once it closes the page shows again, its record button's invitation as the
// setting now says, and the player's own page opens on its own videos. A maker opened elsewhere leads nowhere.
TEST_F(SpreadPage, BackFromTheMakerThePageShowsAgainAndOpensTheOwnPage) {
  ReplyWith({Video(1, "/clip.mp4")});
  const auto page = Open();
  app->Wait(1.5);
  EXPECT_TRUE(app->Sees("obj_tooltip"));
  UIMakeVideo::GetInstance()->LaunchPanel(true);
  app->WaitFor("btn_startCapture");
  EXPECT_FALSE(page->Object()->ActiveSelf());
  // The setting is written directly while the page is covered. The invitation can then be gone
  // only if the page reads the setting again when it comes back.
  Use<Settings>().SetInt(BottomCameraBtn::S_PREFS_KEY_PARTICIPATE_RECORD, 1);
  app->Back();
  app->WaitUntil([] { return UIMyPagePopup::IsActive(); }, 5);
  EXPECT_TRUE(page->Object()->ActiveSelf());
  EXPECT_FALSE(page->Object()->Find("obj_tooltip")->ActiveSelf());
  EXPECT_EQ(UIMyPagePopup::GetInstance()->CurrentTab(), UIMyPagePopup::VIDEO_LIST_TAB_TYPE::MY);

  UIMyPagePopup::GetInstance()->LaunchPanel(false);
  // With the page closed, the same opening and closing of the maker must bring up neither the page
  // nor the player's own page. The half second afterwards gives a wrong opening time to show
  // itself, as there is no event to wait for.
  page->Exit();
  UIMakeVideo::GetInstance()->LaunchPanel(true);
  app->WaitFor("btn_startCapture");
  app->Back();
  app->Wait(0.5);
  EXPECT_FALSE(UIMyPagePopup::IsActive());
  EXPECT_FALSE(page->Object()->ActiveSelf());
}

// The page's key takes only the page's own entry off the back-key stack: a notice open beneath the page keeps its entry
// and closes by the next press.
TEST_F(SpreadPage, TheBackKeyLeavesWhatIsOpenBeneathThePageToTheNextPress) {
  ReplyWith({Video(1, "/clip.mp4")});
  // Opened before the page, so its entry lies beneath the page's own on the back-key stack.
  ShowNotice("아래에 열린 알림");
  Open();
  app->Back();
  app->WaitForIdle();
  EXPECT_TRUE(app->Sees("아래에 열린 알림"));
  app->Back();
  app->WaitUntilGone("UINoticePopUp", 5);
}

TEST_F(SpreadPage, ABannerOpensOnlyWebAddressesAndAnUnknownDeepLinkOpensNothing) {
  // A web address goes to the browser, while file and intent addresses and an empty one do not.
  // The fourth banner has a good address as well as a deep link that is not known: the link
  // decides, so the address is not used as a way out.
  const struct {
    const char* banner;
    std::vector<std::string> opened;
  } cases[] = {
      {R"({"content_url": "https://trovi.example/event", "tag": []})", {"https://trovi.example/event"}},
      {R"({"content_url": "file:///etc/passwd", "tag": []})", {}},
      {R"({"content_url": "intent://open", "tag": []})", {}},
      {R"({"content_url": "https://trovi.example/event", "deep_link": "lucky_page", "tag": {"id": 3}})", {}},
      {R"({"content_url": "", "tag": []})", {}},
  };
  for (const auto& c : cases) {
    // The phone keeps its list of opened addresses from case to case, so it is emptied before each
    // banner.
    phone.browser->opened.clear();
    UISpreadPage::ProcessEventBannerClick(Json::Parse(c.banner));
    EXPECT_EQ(phone.browser->opened, c.opened) << c.banner;
  }
}

TEST_F(SpreadPage, TheBarcodeBannerOpensThePaymentBarcode) {
  SignIn();
  // The banner also has a web address that could be opened. The known deep link comes first, so
  // the browser has to stay untouched.
  UISpreadPage::ProcessEventBannerClick(
      Json::Parse(R"({"content_url": "https://trovi.example/event", "deep_link": "barcode_page", "tag": []})"));
  app->WaitFor("UIBarcodePopUp");
  EXPECT_TRUE(phone.browser->opened.empty());
}

}  // namespace
}  // namespace Trovi
