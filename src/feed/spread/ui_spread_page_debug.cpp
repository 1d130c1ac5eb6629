/*
 * Turns each reply of a feed tab into log files: the reply's own text and two running histories of
 * video ids. WriteAccVideoList is the entry. It takes the page the tab accepted, reads the same
 * reply a second time without dropping repeats, and adds one group to each of the two histories
 * kept in the component. GroupReport then renders a whole history as text, so each call writes out
 * the earlier groups again along with the new one.
 */
#include "feed/spread/ui_spread_page_debug.h"

#include <algorithm>

#include "core/overlay/message_box.h"
#include "core/util/string_util.h"
#include "engine/base/enum_name.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "net/data_module/download_thread_info.h"
#include "platform/settings.h"

namespace Trovi {
namespace {

using VideoGroup = UISpreadPageDebug::VideoGroup;

// The command enumeration is too long to be described, so only the feed's two list commands have names here; any
// other gives its number, as an enumerator without a name does.
std::string CommandName(LOAD_DATA_API command) {
  switch (command) {
    case LOAD_DATA_API::SPREAD_FOLLOW_VIDEO_LIST:
      return "SPREAD_FOLLOW_VIDEO_LIST";
    case LOAD_DATA_API::SPREAD_RECOMMEND_VIDEO_LIST:
      return "SPREAD_RECOMMEND_VIDEO_LIST";
    default:
      return std::to_string(static_cast<int>(command));
  }
}

// A group copies just the id and list type, so deleting a video from the tab later doesn't alter
// the histories.
VideoGroup GroupOf(const VideoRecords& records) {
  VideoGroup group;
  for (const SpreadVideo& record : records) group.push_back({record->i_idx, record->videoListType});
  return group;
}

// One line a video, and an empty line after the first `split` of them when there are that many.
std::string Block(const VideoGroup& group, std::optional<size_t> split) {
  std::string block;
  // The loop runs one step past the last video so that a split equal to the group's size still
  // gets its empty line. With 3 videos, a split of 1 gives one line, a gap and two lines; a split
  // of 3 puts the gap at the end; a split of 5 gives none.
  for (size_t line = 0; line <= group.size(); ++line) {
    if (split && line == *split) block += '\n';
    if (line < group.size()) {
      block += Format("{0} [{1}]", group[line].i_idx, EnumName(group[line].videoListType)) + '\n';
    }
  }
  return block;
}

}  // namespace

bool UISpreadPageDebug::IsSwitchedOn() { return Use<platform::Settings>().GetInt(kDeveloperSetting) == 1; }

void UISpreadPageDebug::WriteAccVideoList(LOAD_DATA_API command, const Json& reply, const VideoRecords& page,
                                          const DownloadThreadInfo& record, int pageNum, VIDEO_LIST_TAB_TYPE tab) {
  StringUtil::WriteFileLog(Format("{0}-{1}.txt", CommandName(command), pageNum),
                           StringUtil::FormatJson(FormUnescape(ToText(record.bytes))));
  Log::Debug(Format("appendVideoList cnt :{0}", page.size()));
  a_accDistinctReceiveVideoGroup.push_back(GroupOf(page));
  StringUtil::WriteFileLog(Format("비디오 누적 리스트 중복제외-{0}.txt", EnumName(tab)),
                           GroupReport(a_accDistinctReceiveVideoGroup));
  // The new reply goes in front of a copy of the previous group. If the first reply brought 7 and
  // 8 and the second brings 8, the groups are [7, 8] and [8, 7, 8].
  VideoGroup received = GroupOf(MakeDontDistinctVideoListData(reply));
  if (!a_accReceiveVideoGroup.empty()) {
    const VideoGroup& before = a_accReceiveVideoGroup.back();
    received.insert(received.end(), before.begin(), before.end());
  }
  a_accReceiveVideoGroup.push_back(std::move(received));
  StringUtil::WriteFileLog(Format("비디오 누적 리스트-{0}.txt", EnumName(tab)), GroupReport(a_accReceiveVideoGroup));
}

std::string UISpreadPageDebug::GroupReport(const std::vector<VideoGroup>& groups) {
  std::string report;
  for (size_t i = 0; i < groups.size(); ++i) {
    std::optional<size_t> split;
    if (i > 0) split = groups[i - 1].size();
    // Sorting works on a copy because the second block below needs the order of arrival. The sort
    // is stable, so repeats of an id keep their order among themselves.
    VideoGroup sorted = groups[i];
    std::ranges::stable_sort(sorted, {}, &VideoListRef::i_idx);
    report += Format("[------------------{0}------------------]:\n{1}", i, Block(sorted, split));
    report += "\nDon't sort ____________\n";
    report += Block(groups[i], split) + "\n\n\n";
  }
  return report;
}

VideoRecords UISpreadPageDebug::MakeDontDistinctVideoListData(const Json& reply) {
  try {
    // Declared inside the try, so lists read before a failure are dropped with it.
    VideoRecords records;
    for (const VIDEO_LIST_TYPE type : {VIDEO_LIST_TYPE::fixed_videos, VIDEO_LIST_TYPE::recently_videos,
                                       VIDEO_LIST_TYPE::favorite_videos, VIDEO_LIST_TYPE::random_videos}) {
      const VideoRecords list = MakeDontDistinctSubVideoListData(ReplyList(reply, type), type);
      records.insert(records.end(), list.begin(), list.end());
    }
    return records;
  } catch (const std::exception& error) {
    ShowMessageBox("영상 정보 로딩 오류 입니다 !");
    Log::Debug(std::string("::Exception UISpreadPage>MakeDontDistinctVideoListData ") + error.what());
    return {};
  }
}

VideoRecords UISpreadPageDebug::MakeDontDistinctSubVideoListData(const Json& array, VIDEO_LIST_TYPE type) {
  VideoRecords records;
  for (const Json& video : array.Items()) {
    records.push_back(std::make_shared<UISpreadVideoListItemData>(IntegerOf(video["idx"]), video, type));
  }
  return records;
}

}  // namespace Trovi
