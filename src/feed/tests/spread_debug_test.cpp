/*
 * Feeds raw replies through the feed's own page builder and then through the debug dump, and
 * compares the text files that the dump leaves in the log folder. The feed and the dump both carry
 * state from one reply to the next, so a test's replies must arrive in page order. One test
 * follows two replies into the per-reply files and the two accumulated lists, and the other checks
 * that an unreadable reply yields no records and a message on screen.
 */
#include <gmock/gmock.h>

#include "core/module.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "feed/spread/ui_spread_page_debug.h"
#include "net/data_module/download_thread_info.h"
#include "platform/files.h"
#include "support/driver.h"
#include "support/scripted_phone.h"

namespace Trovi {
namespace {

// Builds the array as text rather than as Json, because the dump is also given the raw bytes of
// the reply. The comma goes in front of an element once the text is no longer empty, so {3, 1}
// gives "[{..3..},{..1..}]" and an empty list gives "[]".
std::string Videos(std::initializer_list<int> ids) {
  std::string array;
  for (int id : ids) {
    array += (array.empty() ? "" : ",") +
             Format(R"({"idx": {0}, "video_url": "/v.mp4", "thumb_url": "/t.jpg", "mb_no": 1, "like_cnt": 0,)"
                    R"( "share_cnt": 0, "comment_cnt": 0, "comment_flag": "true", "secret_flag": "false"})",
                    id);
  }
  return "[" + array + "]";
}

std::string LogFile(const std::string& name) {
  return Files::ReadText(Files::Combine(Use<DataFolders>().persistent, "Quillvane_log/" + name));
}

class SpreadDebug : public testing::Test {
 protected:
  // Takes the reply as the tab does and hands it to the dump with the request that brought it.
  void Receive(const std::string& raw, int pageNum) {
    // The reply goes through the feed first, since the dump takes the finished page as well as the
    // reply. The feed is shared by the calls of a test, so ids from an earlier Receive are already
    // known to it here.
    const Json reply = Json::Parse(raw);
    const VideoRecords page = feed.MakeVideoListData(reply);
    const Ref<DownloadThreadInfo> record =
        SceneObject::Create("DownloadThreadInfo")->AddComponent<DownloadThreadInfo>();
    record->bytes = ToBytes(raw);
    dump.WriteAccVideoList(LOAD_DATA_API::SPREAD_RECOMMEND_VIDEO_LIST, reply, page, *record, pageNum,
                           VIDEO_LIST_TAB_TYPE::RECOMMEND);
  }

  // The members below are built before this body runs, so the driver and the phone exist when the
  // module is registered.
  SpreadDebug() { RegisterCoreModule(); }

  Driver driver;
  const ScriptedPhone phone;
  SpreadFeedContent feed;
  UISpreadPageDebug dump;
};

// Fixed 1; recent 3, 1, 2; favourite 2; random 4: the page is 1 3 2 4. Then recent 5, 3 and random 6: 1 5 6.
TEST_F(SpreadDebug, WritesTheReplyThePagesAndEverythingReceivedSoFar) {
  // The memo is percent-encoded UTF-8, and the written file is expected to hold it decoded. Videos
  // 1 and 2 are sent in more than one list so that the two accumulated files differ: the page
  // keeps four records, while the list of everything received keeps six.
  Receive(R"({"host_url": {"amazon": "http://a", "cdn": "http://c"}, "memo": "%EB%85%B8%EC%9D%84", "fixed_videos": )" +
              Videos({1}) + R"(, "recently_videos": )" + Videos({3, 1, 2}) + R"(, "favorite_videos": )" + Videos({2}) +
              R"(, "random_videos": )" + Videos({4}) + "}",
          0);
  // This reply has neither hosts nor fixed videos. Video 1 still opens the second page because the
  // feed kept it from the first reply, but it is no part of what this reply adds to the list of
  // everything received.
  Receive(R"({"recently_videos": )" + Videos({5, 3}) + R"(, "random_videos": )" + Videos({6}) + "}", 1);

  const std::string reply = LogFile("SPREAD_RECOMMEND_VIDEO_LIST-0.txt");
  EXPECT_THAT(reply, testing::HasSubstr(R"("memo": "노을")"));
  EXPECT_THAT(reply, testing::HasSubstr("{\n"));
  EXPECT_THAT(LogFile("SPREAD_RECOMMEND_VIDEO_LIST-1.txt"), testing::HasSubstr("\"recently_videos\""));

  // The pages as shown. The second is shorter than the first, so no empty line parts it.
  EXPECT_EQ(LogFile("비디오 누적 리스트 중복제외-RECOMMEND.txt"),
            "[------------------0------------------]:\n"
            "1 [fixed_videos]\n2 [recently_videos]\n3 [recently_videos]\n4 [random_videos]\n"
            "\nDon't sort ____________\n"
            "1 [fixed_videos]\n3 [recently_videos]\n2 [recently_videos]\n4 [random_videos]\n\n\n\n"
            "[------------------1------------------]:\n"
            "1 [fixed_videos]\n5 [recently_videos]\n6 [random_videos]\n"
            "\nDon't sort ____________\n"
            "1 [fixed_videos]\n5 [recently_videos]\n6 [random_videos]\n\n\n\n");

  // Everything received, repeats kept: the second group is the second reply followed by the whole first group, with
  // an empty line after as many lines as the first group has.
  EXPECT_EQ(LogFile("비디오 누적 리스트-RECOMMEND.txt"),
            "[------------------0------------------]:\n"
            "1 [fixed_videos]\n1 [recently_videos]\n2 [recently_videos]\n2 [favorite_videos]\n3 [recently_videos]\n"
            "4 [random_videos]\n"
            "\nDon't sort ____________\n"
            "1 [fixed_videos]\n3 [recently_videos]\n1 [recently_videos]\n2 [recently_videos]\n2 [favorite_videos]\n"
            "4 [random_videos]\n\n\n\n"
            "[------------------1------------------]:\n"
            "1 [fixed_videos]\n1 [recently_videos]\n2 [recently_videos]\n2 [favorite_videos]\n3 [recently_videos]\n"
            "3 [recently_videos]\n\n4 [random_videos]\n5 [recently_videos]\n6 [random_videos]\n"
            "\nDon't sort ____________\n"
            "5 [recently_videos]\n3 [recently_videos]\n6 [random_videos]\n1 [fixed_videos]\n3 [recently_videos]\n"
            "1 [recently_videos]\n\n2 [recently_videos]\n2 [favorite_videos]\n4 [random_videos]\n\n\n\n");
  // One group for a reply. The second holds the 3 videos of its own reply and the 6 of the first
  // group, which makes 9.
  EXPECT_EQ(dump.a_accReceiveVideoGroup.size(), 2u);
  EXPECT_EQ(dump.a_accReceiveVideoGroup[1].size(), 9u);
}

// The idx "x" is no number, so the one record of the list cannot be made. The call must return an
// empty list instead of throwing, and the message is then waited for on screen.
TEST_F(SpreadDebug, AReplyThatCannotBeReadGivesNoRecordsAndSaysSo) {
  EXPECT_TRUE(
      UISpreadPageDebug::MakeDontDistinctVideoListData(Json::Parse(R"({"random_videos": [{"idx": "x"}]})")).empty());
  driver.WaitForText("영상 정보 로딩 오류 입니다 !");
}

}  // namespace
}  // namespace Trovi
