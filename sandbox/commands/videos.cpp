// The video lists and one video's detail. The lists page in three ways: by the date and number of the last video
// held, by an opaque cursor, and by page number.

#include "world/videos.h"

#include "base/calendar.h"
#include "base/text.h"
#include "commands/families.h"
#include "commands/older_lists.h"
#include "commands/paging.h"
#include "commands/people.h"
#include "commands/video_rows.h"
#include "world/members.h"
#include "world/sounds.h"

namespace sandbox {
namespace {

// The background track that the uploader chose, or the video's own sound.
Json Sound(World& world, const Json& video, const Json& user) {
  // A video stored without a "sound_id" is looked up as -1, the number an upload sends when it
  // uses no track. When no track is found, the uploader's nickname and picture stand in for the
  // singer and the album, taken from the record that the caller already built.
  if (const Json* track = FindSound(world, video.value("sound_id", int64_t{-1}))) {
    return {{"singer_name", track->at("singer_name")},
            {"title", track->at("title")},
            {"album_image_url", world.Url(AlbumPicturePath(*track))}};
  }
  return {{"singer_name", user.at("mb_nick")},
          {"title", "오리지널 사운드"},
          {"album_image_url", user.at("profile_img_url")}};
}

// The fields that every record of a video has.
Json VideoFacts(Call& call, const Json& video) {
  // The uploader's record and the like flag both depend on who is asking, so these facts can't be
  // built once and shared between members. The record is made once here and used twice, as "user"
  // and as the source for Sound.
  const Json& viewer = call.Member();
  const Json user = PersonSeenBy(call.world, viewer, video.at("mb_no"));
  return {{"idx", video.at("idx")},
          {"mb_no", video.at("mb_no")},
          {"memo", video.at("memo")},
          {"comment_flag", Flag(video.at("comments_allowed"))},
          {"like_cnt", video.at("like_cnt")},
          {"share_cnt", video.at("share_cnt")},
          {"view_cnt", video.at("view_cnt")},
          {"comment_cnt", video.at("comments").size()},
          {"video_url", VideoPath(video)},
          {"thumb_url", ThumbnailPath(video)},
          {"share_url", call.world.Url("/pages/video")},
          {"is_like", Flag(Holds(LikedVideos(viewer), video.at("idx")))},
          {"user", user},
          {"sound", Sound(call.world, video, user)}};
}

// Checks the shape alone: 19 characters, a digit wherever the pattern has '0' and the same
// separator elsewhere. "2024-99-99 00:00:00" therefore passes, while "2024-1-1" fails on its
// length.
bool IsDate(const std::string& text) {
  static constexpr std::string_view kPattern = "0000-00-00 00:00:00";
  return text.size() == kPattern.size() && std::ranges::equal(text, kPattern, [](char letter, char pattern) {
           return pattern == '0' ? letter >= '0' && letter <= '9' : letter == pattern;
         });
}

}  // namespace

// Adds to VideoFacts what the dated lists expect. The reward fields are constants, and the
// coordinates go out as stored, whereas VideoDetail and ShortRow pass them through Decimal.
Json DatedRow(Call& call, const Json& video) {
  Json row = VideoFacts(call, video);
  row.update({{"video_lat", video.at("lat")},
              {"video_lng", video.at("lng")},
              {"secret_flag", Flag(video.at("secret"))},
              {"reward_lp_amount", 0},
              {"reward_lp_status", ""},
              {"ad_total_reward", 0},
              {"ad_receptible_reward", 0},
              {"snapshot_url", ThumbnailPath(video)},
              {"ad_reward_status", 0}});
  return row;
}

// By "last_regdate" and "last_idx", the last video already held (empty and 0 before the first page); the older screens
// send a text cursor instead.
Json DatedPage(Call& call, const std::vector<const Json*>& videos, Row row) {
  // This must come before the typed fields are read, since an older request carries a text cursor
  // in their place.
  if (IsOlderListRequest(call)) return OlderCursorPage(call, videos, row);
  const std::string& last_date = call.Text("last_regdate");
  const int64_t last_idx = call.Integer("last_idx");
  if (!last_date.empty() && !IsDate(last_date))
    throw Refusal{"bad_request", "요청 값이 올바르지 않습니다. (last_regdate)"};
  const DatedSlice slice = AfterLastHeld(videos, last_date, last_idx, PageSize(call));
  Json rows = Json::array();
  // The cursor starts as the one received, so an empty page hands it back unchanged. Otherwise
  // each row overwrites it, and it ends on the last video of the page, which the app sends back to
  // get the next one.
  Json end_cursor = {{"idx", last_idx}, {"regdate", last_date}};
  for (const Json* video : slice.videos) {
    rows.push_back(row(call, *video));
    end_cursor = {{"idx", video->at("idx")}, {"regdate", PostedDate(*video)}};
  }
  return {{"videos", rows}, {"page_info", {{"next_page", Flag(slice.more)}, {"end_cursor", end_cursor}}}};
}

// Secret videos are left out even for their uploader, so a tag's list has the same members for
// everyone who asks.
std::vector<const Json*> WithTag(Call& call, int64_t tag) {
  return VideosWhere(call.world,
                     [&](const Json& video) { return video.at("tag_id") == tag && !video.at("secret").get<bool>(); });
}

namespace {

// The page-numbered lists use this row. It extends VideoFacts, so a field added there shows up
// here, in DatedRow and in VideoDetail too.
Json NumberedRow(Call& call, const Json& video) {
  Json row = VideoFacts(call, video);
  row.update({{"button_str", ""}, {"content_url", ""}, {"tag", video.at("tag")}});
  return row;
}

// For the uploader's own list, which can hold secret videos and so has to say which ones they are.
Json MyNumberedRow(Call& call, const Json& video) {
  Json row = NumberedRow(call, video);
  row.update({{"secret_flag", Flag(video.at("secret"))}, {"reward_lp_amount", 0}, {"reward_lp_status", ""}});
  return row;
}

// The call is unused but must stay in the signature, because DatedPage takes its row writer as a
// Row pointer.
Json TagRow(Call&, const Json& video) { return {{"idx", video.at("idx")}, {"thumb_url", ThumbnailPath(video)}}; }

// The rows of the older, cursor-paged lists.
Json ShortRow(Call& call, const Json& video) {
  return {{"idx", video.at("idx")},
          {"thumb_url", ThumbnailPath(video)},
          {"video", VideoPath(video)},
          {"view_count", video.at("view_cnt")},
          {"like_count", video.at("like_cnt")},
          {"lat", Decimal(video.at("lat"))},
          {"lng", Decimal(video.at("lng"))},
          {"comment_flag", Flag(video.at("comments_allowed"))},
          {"user_has_like", Flag(Holds(LikedVideos(call.Member()), video.at("idx")))}};
}

// The rows are written for the requested page alone, while the totals describe the whole list. The
// filtering is therefore done by the caller, before the list comes here.
Json NumberedList(Call& call, const std::vector<const Json*>& videos, Row row) {
  const Page page = NumberedPage(call, std::ssize(videos));
  Json rows = Json::array();
  for (int64_t index = page.first; index < page.end; ++index) rows.push_back(row(call, *videos[index]));
  return {{"is_page", page.Number()}, {"total_count", page.total}, {"total_page", page.Count()}, {"videos", rows}};
}

// The opaque-cursor lists that answer one video a page, as a single "data" object.
Json SingleVideoPage(Call& call, const std::vector<const Json*>& videos, Row row) {
  // Just the page's first video is written. When the page is empty, as for a list with no videos,
  // "data" is an empty object instead of a row.
  const Page page = CursorPage(call, std::ssize(videos));
  return {{"page_info", PageInfo(page)},
          {"data", page.first < page.end ? row(call, *videos[page.first]) : Json::object()}};
}

// The lists that everyone sees leave out every secret video, the uploader's own too.
std::vector<const Json*> Public(Call& call) {
  return VideosWhere(call.world, [](const Json& video) { return !video.at("secret").get<bool>(); });
}

// Their secret videos too, for the uploader alone.
std::vector<const Json*> VideosOf(Call& call, int64_t uploader) {
  // Whether the asker is the uploader is settled once, before the filter runs. Callers can thus
  // pass any member's number without checking for secret videos themselves.
  const bool mine = uploader == call.Member().at("no");
  return VideosWhere(call.world, [&](const Json& video) {
    return video.at("mb_no") == uploader && (mine || !video.at("secret").get<bool>());
  });
}

// The likes are the person's, but visibility is judged for the viewer, so asking for someone
// else's likes doesn't bring up videos hidden from the one who asks. The result follows the order
// of the video list, not the order in which the likes were given.
std::vector<const Json*> LikedBy(Call& call, const Json& person) {
  const Json& viewer = call.Member();
  return VideosWhere(call.world, [&](const Json& video) {
    return Holds(LikedVideos(person), video.at("idx")) && IsVisibleTo(video, viewer);
  });
}

std::vector<const Json*> OfFollowed(Call& call) {
  const Json& following = call.Member().at("following");
  return VideosWhere(call.world, [&](const Json& video) {
    return Holds(following, video.at("mb_no")) && !video.at("secret").get<bool>();
  });
}

Json MyVideos(Call& call) {
  // The older form is caught here, ahead of the same test in DatedPage, because this command has
  // its own older reply.
  if (IsOlderListRequest(call)) return MyOlderVideos(call, DatedRow);
  return DatedPage(call, VideosOf(call, call.Member().at("no")), DatedRow);
}
Json MyLikedVideos(Call& call) { return DatedPage(call, LikedBy(call, call.Member()), DatedRow); }

// Others' public videos.
std::vector<const Json*> Recommended(Call& call) {
  const Json& me = call.Member().at("no");
  return VideosWhere(call.world,
                     [&](const Json& video) { return video.at("mb_no") != me && !video.at("secret").get<bool>(); });
}

Json UsersVideos(Call& call) { return DatedPage(call, VideosOf(call, PersonAsked(call, "mb_no").at("no")), DatedRow); }
Json UsersLikedVideos(Call& call) { return DatedPage(call, LikedBy(call, PersonAsked(call, "mb_no")), DatedRow); }

Json PopularVideoTagsVideos(Call& call) {
  const int64_t tag = call.Integer("tag_id");
  Json reply = DatedPage(call, WithTag(call, tag), TagRow);
  reply["tag_id"] = tag;
  return reply;
}

// "follow" returns before the check of the other two kinds. "latest" keeps the order that Public
// gives, and "best" re-sorts that same list.
Json GetVideosList(Call& call) {
  const std::string& kind = call.Text("data_type");
  if (kind == "follow") return NumberedList(call, OfFollowed(call), NumberedRow);
  if (kind != "latest" && kind != "best") throw Refusal{"error", "알 수 없는 영상 목록입니다."};
  std::vector<const Json*> videos = Public(call);
  if (kind == "best") {
    // The sort is stable, so videos with equal likes stay in their earlier order: likes of 3, 5, 3
    // become 5, then the first 3, then the second. Page numbers rely on ties falling the same way
    // on every request.
    std::ranges::stable_sort(videos, std::greater(),
                             [](const Json* video) -> int64_t { return video->at("like_cnt"); });
  }
  return NumberedList(call, videos, NumberedRow);
}

Json GetMyVideosList(Call& call) { return NumberedList(call, VideosOf(call, call.Member().at("no")), MyNumberedRow); }

// "user" lists the person's uploads and "interest" the videos they like. Both go out in
// NumberedRow, which carries no secret flag.
Json GetUserVideosList(Call& call) {
  const std::string& kind = call.Text("data_type");
  if (kind != "user" && kind != "interest") throw Refusal{"error", "알 수 없는 영상 목록입니다."};
  const Json& person = PersonAsked(call, "mb_no");
  return NumberedList(call, kind == "user" ? VideosOf(call, person.at("no")) : LikedBy(call, person), NumberedRow);
}

Json GetPopularVideoList(Call& call) { return NumberedList(call, WithTag(call, call.Integer("tag_id")), NumberedRow); }

// The member's shuffle of a list, drawn anew at its first page (no cursor) and kept, under `seed_key`, for the pages
// after it.
void Shuffle(Call& call, std::vector<const Json*>& videos, const std::string& seed_key) {
  Json& member = call.Member();
  // An empty cursor marks a first page and draws a new seed; later pages reuse the stored one, or
  // they would repeat and skip videos. A member with no stored seed gets one even in mid-list.
  // Since each list has its own key, starting one doesn't reshuffle the other.
  if (call.request.Value("end_cursor").empty() || !member.contains(seed_key)) {
    member[seed_key] = call.world.NextNumber("video_shuffle");
  }
  // The products are meant to wrap: unsigned 64-bit arithmetic is modulo 2^64 by definition, so
  // the same seed gives the same numbers on every platform.
  uint64_t seed = member.at(seed_key).get<uint64_t>() * 2654435761ULL;
  // A Fisher-Yates shuffle from the back: slot i - 1 is swapped with one of the slots 0 to i - 1,
  // and lists of none or one are left alone. The shift drops the generator's low bits, which
  // repeat after short periods. The order depends on the list's length too, so a video added
  // between pages changes it.
  for (size_t i = videos.size(); i > 1; --i) {
    seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    std::swap(videos[i - 1], videos[(seed >> 33) % i]);
  }
}

// The full-video leaflet screens ask with "RAND", the cursor and nothing more: five at a time, shuffled. Any other
// sort, and the place, list the newest first.
Json GetVideoAllList(Call& call) {
  constexpr int64_t kShuffledPage = 5;
  std::vector<const Json*> videos = Public(call);
  const bool shuffled = call.Text("sort_type") == "RAND";
  if (shuffled) {
    call.Text("end_cursor");
    Shuffle(call, videos, "video_shuffle_seed");
  } else {
    call.Text("lat");
    call.Text("lng");
  }
  const int64_t total = std::ssize(videos);
  // The cursor counts the videos still to come, not those already sent. Of 12 videos, a cursor of
  // 7 starts the shuffled page at index 5. An empty cursor counts as all 12 and starts at 0; the
  // clamp turns 50 into 12 and -1 into 0, which gives an empty page.
  const int64_t left = call.Text("end_cursor").empty() ? total : call.Integer("end_cursor");
  const Page page =
      shuffled ? PageFrom(total - std::clamp<int64_t>(left, 0, total), kShuffledPage, total) : CursorPage(call, total);
  Json rows = Json::array();
  for (int64_t index = page.first; index < page.end; ++index) {
    Json row = ShortRow(call, *videos[index]);
    row["title"] = videos[index]->at("memo");
    rows.push_back(row);
  }
  return {{"page_info", PageInfo(page)}, {"data", rows}};
}

// The spread feed asks with the sizes of its lists and answers four of them at once, all drawn from the tab's videos
// (newest first): the most liked few, fixed on every page; the recent ones, paged by the cursor; the ones that the
// member or someone they follow likes, most liked first; and the member's own shuffle. As on the real server the lists
// overlap, within a page and from page to page, and the app keeps each video once.
bool AsksForFeed(const Call& call) { return call.request.Find("recently_limit") != nullptr; }

// Bounds what a request can ask of one list: 500 becomes 100, and a negative size becomes 0, which
// gives no rows.
int64_t ListLimit(const Call& call, const char* key) { return std::clamp<int64_t>(call.Integer(key), 0, 100); }

// A start past the end gives an empty array, so the feed's shorter lists simply run out while the
// recent one goes on. With 7 videos, a start of 6 and a count of 3 give one row.
Json Rows(Call& call, const std::vector<const Json*>& videos, int64_t first, int64_t count) {
  Json rows = Json::array();
  const int64_t end = std::min(first + count, std::ssize(videos));
  for (int64_t index = first; index < end; ++index) rows.push_back(DatedRow(call, *videos[index]));
  return rows;
}

// Takes its list by value, so the sort leaves the caller's newest-first order untouched. FeedPage
// depends on this, as it also pages the same list by date.
std::vector<const Json*> MostLikedFirst(std::vector<const Json*> videos) {
  std::ranges::stable_sort(videos, std::greater(), [](const Json* video) -> int64_t { return video->at("like_cnt"); });
  return videos;
}

std::vector<const Json*> Favourites(Call& call, const std::vector<const Json*>& videos) {
  const Json& member = call.Member();
  const auto liked = [&](const Json& video) {
    // The member's own like is tested first, which saves looking up everyone they follow. A
    // followed number that no longer finds a person is passed over.
    if (Holds(LikedVideos(member), video.at("idx"))) return true;
    return std::ranges::any_of(member.at("following"), [&](const Json& followed) {
      const Json* person = FindPerson(call.world, followed);
      return person && Holds(LikedVideos(*person), video.at("idx"));
    });
  };
  std::vector<const Json*> favourites;
  std::ranges::copy_if(videos, std::back_inserter(favourites), [&](const Json* video) { return liked(*video); });
  return MostLikedFirst(favourites);
}

Json FeedPage(Call& call, const std::vector<const Json*>& videos) {
  constexpr int64_t kFixed = 2;
  const int64_t total = std::ssize(videos);
  // As in GetVideoAllList, the cursor is the number of recent videos left, and a request without
  // one starts at the top.
  const int64_t left =
      call.request.Find("end_cursor") ? std::clamp<int64_t>(call.Integer("end_cursor"), 0, total) : total;
  // The recent list drives the paging, so its size is raised to at least 1; the next line divides
  // by it.
  const Page recent = PageFrom(total - left, std::max<int64_t>(ListLimit(call, "recently_limit"), 1), total);
  // The other lists have no cursors of their own and are paged by this number. With 20 videos, a
  // recently_limit of 6 and a cursor of 8, the recent page starts at 12 and the number is 2; a
  // random_limit of 3 then gives shuffled rows 6 to 8.
  const int64_t number = recent.first / recent.size;
  const int64_t random_limit = ListLimit(call, "random_limit");
  const int64_t favourite_limit = ListLimit(call, "favorite_limit");
  // The shuffle works in place, so it gets a copy; the recent, fixed and favourite lists still
  // need the original order.
  std::vector<const Json*> shuffled = videos;
  Shuffle(call, shuffled, "feed_shuffle_seed");
  const std::string hosts = call.world.Url("/contents/live/");
  return {{"host_url", {{"amazon", hosts}, {"cdn", hosts}}},
          {"fixed_videos", Rows(call, MostLikedFirst(videos), 0, kFixed)},
          {"recently_videos", Rows(call, videos, recent.first, recent.size)},
          {"favorite_videos", Rows(call, Favourites(call, videos), number * favourite_limit, favourite_limit)},
          {"random_videos", Rows(call, shuffled, number * random_limit, random_limit)},
          {"page_info", PageInfo(recent)}};
}

// The typed commands page by the last video held; the feed sends its own form.
Json MyFollowingsVideos(Call& call) {
  // Both forms draw on the same videos, so the choice affects the paging and the shape of the
  // reply, not what the member may see.
  return AsksForFeed(call) ? FeedPage(call, OfFollowed(call)) : DatedPage(call, OfFollowed(call), DatedRow);
}

// Others' videos, one at a time in the typed form.
Json RecommendedVideos(Call& call) {
  return AsksForFeed(call) ? FeedPage(call, Recommended(call)) : DatedPage(call, Recommended(call), DatedRow);
}

Json ShortRowWithoutLike(Call& call, const Json& video) {
  Json row = ShortRow(call, video);
  row.erase("user_has_like");
  return row;
}

// Built on the row without the like flag. The secret flag matters when members look at their own
// videos, since VideosOf leaves secret ones out for others.
Json PersonalRow(Call& call, const Json& video) {
  Json row = ShortRowWithoutLike(call, video);
  row.update({{"mb_no", video.at("mb_no")},
              {"profile_url", PersonSeenBy(call.world, call.Member(), video.at("mb_no")).at("profile_img_url")},
              {"secret_flag", Flag(video.at("secret"))},
              {"display_flag", "true"}});
  return row;
}

// The key here is "mb_No" with a capital N, as in GetVideoList, unlike the "mb_no" of the typed
// commands.
Json GetVideoLikeList(Call& call) {
  return SingleVideoPage(call, LikedBy(call, PersonAsked(call, "mb_No")), ShortRowWithoutLike);
}

// Another member's login is not told.
Json GetVideoList(Call& call) {
  const Json& person = PersonAsked(call, "mb_No");
  const int64_t number = person.at("no");
  // The whole list is needed although one video is sent, because the likes are summed over it.
  // Others therefore get a total without the secret videos, and the uploader gets one that
  // includes them.
  const std::vector<const Json*> videos = VideosOf(call, number);
  int64_t likes = 0;
  for (const Json* video : videos) likes += video->at("like_cnt").get<int64_t>();
  Json reply = SingleVideoPage(call, videos, PersonalRow);
  reply["user_info"] = {{"mb_no", number},
                        {"mb_id", number == call.Member().at("no") ? person.at("id") : ""},
                        {"mb_nick", person.at("nickname")},
                        {"profile_url", call.world.Url(person.at("picture"))},
                        {"profile", person.at("introduction")},
                        {"following_count", person.at("following").size()},
                        {"follower_count", CountFollowers(call.world, number)},
                        {"like_count", likes}};
  return reply;
}

Json VideoDetail(Call& call) {
  // The lookup goes through VisibleVideo with the asking member, so the rule on who may see a
  // video is applied before any of its facts are written.
  const Json& video = VisibleVideo(call.world, call.Member(), call.Integer("idx"));
  Json reply = VideoFacts(call, video);
  reply.update({{"video_lat", Decimal(video.at("lat"))},
                {"video_lng", Decimal(video.at("lng"))},
                {"secret_flag", Flag(video.at("secret"))},
                {"snapshot_url", ThumbnailPath(video)}});
  return reply;
}

}  // namespace

// Has external linkage, so that code outside this file can write its rows in the same form as
// DatedRow.
Json OlderVideoRow(Call& call, const Json& video) { return DatedRow(call, video); }

// The handlers read call.Member() freely, so they have to be registered through ForMembers.
void AddVideoListCommands(Routes& routes) {
  routes.ForMembers(276, MyVideos);
  routes.ForMembers(402, GetVideoAllList);
  routes.ForMembers(405, GetVideoLikeList);
  routes.ForMembers(407, GetVideoList);
  routes.ForMembers(701, VideoDetail);
  routes.ForMembers(722, MyLikedVideos);
  routes.ForMembers(723, MyFollowingsVideos);
  routes.ForMembers(732, RecommendedVideos);
  routes.ForMembers(735, PopularVideoTagsVideos);
  routes.ForMembers(740, UsersVideos);
  routes.ForMembers(741, UsersLikedVideos);
  routes.ForMembers(762, GetVideosList);
  routes.ForMembers(763, GetMyVideosList);
  routes.ForMembers(764, GetUserVideosList);
  routes.ForMembers(765, GetPopularVideoList);
}

}  // namespace sandbox
