// The hashtags: search by a word of the name, the popular ones with their first videos, and one tag's videos in the
// three ways the screens page them (by number from 0 or 1, by the last video held, and by a text cursor).

#include "world/hashtags.h"

#include <cctype>
#include <optional>

#include "base/calendar.h"
#include "base/text.h"
#include "commands/families.h"
#include "commands/paging.h"
#include "commands/video_rows.h"

namespace sandbox {
namespace {

constexpr size_t kPopularShown = 10;

std::optional<int64_t> ParseHex(const std::string& digits) {
  if (digits.size() != 2 || !std::isxdigit(static_cast<unsigned char>(digits[0])) ||
      !std::isxdigit(static_cast<unsigned char>(digits[1]))) {
    return std::nullopt;
  }
  return std::stoll(digits, nullptr, 16);
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

Json TagRecord(World& world, const Json& tag) {
  return {{"id", tag.at("id")}, {"name", tag.at("name")}, {"used_count", UsedCount(world, tag.at("id"))}};
}

// Every tag whose name holds the keyword, most used first.
Json RetrieveTags(Call& call) {
  const std::string keyword = Trimmed(call.Text("keyword"));
  if (keyword.empty()) throw Refusal{"error", "검색어를 입력해 주세요."};
  Json tags = Json::array();
  for (const Json* tag : ByPopularity(call.world)) {
    if (tag->at("name").get<std::string>().find(keyword) != std::string::npos) {
      tags.push_back(TagRecord(call.world, *tag));
    }
  }
  return {{"tags", tags}};
}

// The tags that some video carries, most used first.
Json PopularVideoTags(Call& call) {
  Json tags = Json::array();
  for (const Json* tag : ByPopularity(call.world)) {
    if (tags.size() == kPopularShown || UsedCount(call.world, tag->at("id")) == 0) break;
    tags.push_back(TagRecord(call.world, *tag));
  }
  return {{"tags", tags}};
}

// The older screens put a thumbnail's path after the content host, as they do a video's.
Json OlderRow(Call& call, const Json& video) {
  Json row = DatedRow(call, video);
  row["thumb_url"] = "clips/" + video.at("clip").get<std::string>() + ".jpg";
  return row;
}

Json HostUrl(Call& call) {
  const std::string hosts = call.world.Url("/contents/live/");
  return {{"amazon", hosts}, {"cdn", hosts}};
}

Json TagInfo(Call& call, const Json& tag) {
  return {{"id", std::to_string(tag.at("id").get<int64_t>())},
          {"name", tag.at("name")},
          {"detail", tag.at("detail")},
          {"image_filename", call.world.Url(tag.at("picture"))},
          {"challenge_flag", Flag(tag.at("challenge"))}};
}

// The older screens' text cursor: the date and number of the last video held, "2026-03-02 09:00:00/46". They escape
// it once more before the form escapes it, so it is unescaped once more here; a cursor escaped once too often is
// refused rather than read as another page.
struct TextCursor {
  std::string date;
  int64_t idx = 0;
};

std::string Unescaped(const std::string& text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    const std::optional<int64_t> code =
        text[i] == '%' && i + 2 < text.size() ? ParseHex(text.substr(i + 1, 2)) : std::nullopt;
    if (code) {
      plain += static_cast<char>(*code);
      i += 2;
    } else {
      plain += text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

TextCursor ReadCursor(const std::string& escaped) {
  const std::string text = Unescaped(escaped);
  const size_t slash = text.find('/');
  const std::string date = text.substr(0, slash);
  const std::optional<int64_t> idx = slash == std::string::npos ? std::nullopt : ParseInteger(text.substr(slash + 1));
  if (!IsDate(date) || !idx) throw Refusal{"bad_request", "요청 값이 올바르지 않습니다. (end_cursor)"};
  return {date, *idx};
}

std::string CursorOf(const std::string& date, int64_t idx) { return date + "/" + std::to_string(idx); }

// By "end_cursor", absent or empty for the first page, and "limit".
Json TextCursorPage(Call& call, const std::vector<const Json*>& videos) {
  const Field* given = call.request.Find("end_cursor");
  const TextCursor cursor =
      given && !call.Text("end_cursor").empty() ? ReadCursor(call.Text("end_cursor")) : TextCursor{};
  const DatedRows page = RowsAfter(call, videos, cursor.date, cursor.idx, PageSize(call), OlderRow);
  const std::string end_cursor = page.last             ? CursorOf(PostedDate(*page.last), page.last->at("idx"))
                                 : cursor.date.empty() ? ""
                                                       : CursorOf(cursor.date, cursor.idx);
  return {{"host_url", HostUrl(call)},
          {"videos", page.rows},
          {"page_info", {{"next_page", Flag(page.more)}, {"end_cursor", end_cursor}}}};
}

// The typed lists send the last video held; the older screens a text cursor, with the tag's own record.
Json VideoTagsVideos(Call& call) {
  const int64_t id = call.Integer("tag_id");
  if (call.request.Find("last_regdate")) return DatedPage(call, WithTag(call, id), DatedRow);
  Json reply = TextCursorPage(call, WithTag(call, id));
  reply["tag_info"] = TagInfo(call, FindHashtag(call.world, id));
  return reply;
}

// The popular tags, each with its newest videos.
Json PopularTagVideoList(Call& call) {
  const int64_t limit = std::clamp<int64_t>(call.Integer("limit"), 1, 50);
  Json tags = Json::array();
  for (const Json* tag : ByPopularity(call.world)) {
    const std::vector<const Json*> videos = WithTag(call, tag->at("id"));
    if (tags.size() == kPopularShown || videos.empty()) break;
    Json rows = Json::array();
    for (const Json* video : videos) {
      if (std::ssize(rows) == limit) break;
      rows.push_back(OlderRow(call, *video));
    }
    const Json info = TagInfo(call, *tag);
    tags.push_back({{"tag_id", info.at("id")},
                    {"tag_name", tag->at("name")},
                    {"videos", rows},
                    {"tag_info", {{"detail", info.at("detail")}, {"image_filename", info.at("image_filename")}}}});
  }
  return {{"host_url", HostUrl(call)}, {"tags", tags}};
}

}  // namespace

void AddHashtagCommands(Routes& routes) {
  routes.ForMembers(702, RetrieveTags);
  routes.ForMembers(734, PopularVideoTags);
  routes.ForMembers(742, VideoTagsVideos);
  routes.ForMembers(759, PopularTagVideoList);
}

}  // namespace sandbox
