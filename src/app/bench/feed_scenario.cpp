#include <algorithm>
#include <cmath>

#include "app/bench/bench_scenario.h"
#include "app/marks.h"
#include "engine/base/heap.h"
#include "engine/media/media_player.h"
#include "engine/qt/frame_costs.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "feed/spread/registration.h"
#include "feed/spread/ui_spread_page.h"
#include "feed/spread/ui_spread_video_list.h"
#include "feed/spread/ui_spread_video_list_item.h"
#include "feed/widget/ui_video_player.h"

namespace Trovi {
namespace {

constexpr double kFirstVideoTimeOut = 30;
// A flick is a quick stroke of a third of the screen, upwards to the next row (screen points grow upwards); its video
// has this long to show.
constexpr int kFlickFrames = 5;
constexpr float kFlickShare = 0.3F;
constexpr double kFrameTimeOut = 5;
constexpr double kSnapTimeOut = 3;
// The 720 by 1280 video is looked for among this many rows, then watched playing for this long.
constexpr int kSearchedRows = 40;
constexpr double kPlaySettles = 1;
constexpr double kPlayWatched = 10;
// Swipes go two rows on and two back, then one on: the rows coming back were bound to other videos meanwhile.
constexpr int kWarmUpSwipes = 20;
constexpr int kMeasuredSwipes = 200;
constexpr int kSwipePattern[] = {1, 1, -1, -1, 1};

Ref<UISpreadVideoList> List() {
  const Ref<SceneObject> page = SceneObject::FindAnywhere("Spread_Page");
  return page ? page->Require<UISpreadPage>()->CurrentList() : nullptr;
}

int RestingRow(const UISpreadVideoList& list) { return -static_cast<int>(std::lround(list._f_tMoveCuePoint())); }

Ref<UISpreadVideoListItem> ItemAt(const UISpreadVideoList& list, int row) {
  for (const auto& item : list.a_itemAry) {
    if (item && item->IsVisible() && item->_i_loadIndex() == row) return item.As<UISpreadVideoListItem>();
  }
  return nullptr;
}

// The row's video has been opened: it is the one its item holds.
bool IsOpened(const UISpreadVideoList& list, int row) {
  const Ref<UISpreadVideoListItem> item = ItemAt(list, row);
  return item && row < static_cast<int>(list.Records().size()) && item->Player()->IsVideoOpended() &&
         item->Player()->GetVideoURL() == list.Records()[row]->s_videoURL;
}

bool OverlapsScreen(const Rect& rect) {
  const Vector2 screen = Screen::Size();
  return rect.width > 0 && rect.height > 0 && rect.x < screen.x && rect.x + rect.width > 0 && rect.y < screen.y &&
         rect.y + rect.height > 0;
}

// What was drawn shows a frame of the row's own video: its surface is on, on screen, and holds its player's frame.
bool ShowsOwnFrame(const UISpreadVideoList& list, int row) {
  if (!IsOpened(list, row)) return false;
  const Ref<UIVideoPlayer> widget = ItemAt(list, row)->Player();
  const Ref<RawImage> display = widget->Child<RawImage>("Display");
  const TexturePtr frame = widget->Player()->Control().Frame();
  return frame && display->Object()->ActiveInHierarchy() && display->GetTexture() == frame &&
         OverlapsScreen(display->GetComponent<RectTransform>()->ScreenRect());
}

// The spread page opens a tab's list where it was left, which it keeps as the page closes; that list opens next at
// `cuePoint` among the same videos.
void ReopenAt(VIDEO_LIST_TAB_TYPE tab, float cuePoint) {
  const VideoListCacheData* left = UISpreadPage::GetCacheListData(tab);
  if (!left) return;
  VideoListCacheData moved = *left;
  moved.f_listCuePoint = cuePoint;
  UISpreadPage::SaveCache(tab, std::move(moved));
}

bool IsSettled(const UISpreadVideoList& list) {
  return !list.IsDragging() && std::abs(list.GetMoveCuePoint() - list._f_tMoveCuePoint()) < 1e-3F;
}

bool Plays720By1280(const UISpreadVideoList& list) {
  const Ref<UISpreadVideoListItem> item = ItemAt(list, RestingRow(list));
  if (!item || !item->Player()->IsVideoOpended()) return false;
  const VideoPlayer& video = item->Player()->Player()->Control();
  return UIVideoPlayer::DisplayedVideoSize(video.Width(), video.Height(), video.Rotation()) == Vector2{720, 1280};
}

std::vector<double> Sorted(std::vector<double> values) {
  std::ranges::sort(values);
  return values;
}

std::string Summary(const char* name, std::vector<double> values) {
  values = Sorted(std::move(values));
  return std::string(" ") + name + "_count=" + std::to_string(values.size()) + " " + name +
         "_p50=" + std::to_string(Percentile(values, 0.5)) + " " + name +
         "_max=" + std::to_string(Percentile(values, 1));
}

}  // namespace

struct BenchScenario::HomeMemory {
  double residentMb = NAN;
  double heapMb = NAN;  // handed out by the allocator
};

struct BenchScenario::FlickResult {
  bool opened = false;  // the list had opened the target's video before the stroke began
  bool landed = false;  // the list came to rest on the target
  double milliseconds = NAN;
  int frames = 0;       // drawn from the release to that one, itself included
  int aimedFrames = 0;  // drawn from the release until the list made the target the row to rest on
  // The first frame after the release: the main thread's time from its start to the end of the first drawing after
  // it, and the part of it that drawing took.
  double firstFrameMs = NAN, firstFrameDrawingMs = NAN;
};

// One stroke of the pointer, as a player flicks: on (+1) to the next row or back (-1). Timed from the release to the
// end of the first frame after it drawn with the target row's own video frame on screen; the target counts only once
// the list has come to rest on it.
Routine BenchScenario::Flick(int direction, FlickResult* into) {
  const Ref<UISpreadVideoList> list = List();
  const int target = RestingRow(*list) + direction;
  into->opened = IsOpened(*list, target);
  const Vector2 middle = Screen::Size() / 2, stroke{0, Screen::Size().y * kFlickShare * direction};
  const Vector2 from = middle - stroke / 2, to = middle + stroke / 2;
  co_await Stroke(from, to, kFlickFrames);
  Input::PostPointer(Input::Button::Primary, to, false);
  const double released = WallSeconds();
  // The frame under way was made before the release: the first to answer it is the next.
  co_await NextFrame();
  const double frameStarted = FrameCosts::Current().FrameStarted();
  const int64_t drawsBefore = FrameCosts::Current().Draws();
  for (int frames = 1; std::isnan(into->milliseconds) || !into->aimedFrames || std::isnan(into->firstFrameMs);
       ++frames) {
    co_await EndOfFrame{};
    if (std::isnan(into->firstFrameMs) && FrameCosts::Current().Draws() > drawsBefore) {
      into->firstFrameMs = (FrameCosts::Current().LastDrawingEnded() - frameStarted) * 1000;
      into->firstFrameDrawingMs = FrameCosts::Current().LastDrawing() * 1000;
    }
    if (!into->aimedFrames && RestingRow(*list) == target) into->aimedFrames = frames;
    if (std::isnan(into->milliseconds) && ShowsOwnFrame(*list, target)) {
      into->milliseconds = (WallSeconds() - released) * 1000;
      into->frames = frames;
    }
    if (WallSeconds() - released > kFrameTimeOut) break;
  }
  const double givenUp = Time::UnscaledNow() + kSnapTimeOut;
  co_await Until([&] { return IsSettled(*list) || Time::UnscaledNow() > givenUp; });
  into->landed = RestingRow(*list) == target;
}

Routine BenchScenario::OpenFeed() {
  OpenSpreadPage();
  const double givenUp = Time::UnscaledNow() + kFirstVideoTimeOut;
  co_await Until([&] {
    const Ref<UISpreadVideoList> list = List();
    return (list && !list->Records().empty() && ShowsOwnFrame(*list, RestingRow(*list))) ||
           Time::UnscaledNow() > givenUp;
  });
  co_await RealSeconds(kBenchSettleSeconds);
}

// Flicks on to a 720 by 1280 video and watches it play at rest.
Routine BenchScenario::WatchLargeVideo() {
  for (int row = 0; row < kSearchedRows && !Plays720By1280(*List()); ++row) {
    FlickResult flick;
    co_await Flick(1, &flick);
    if (!flick.landed) {
      PrintMark("bench-error a flick did not move the spread feed on");
      co_return;
    }
    co_await RealSeconds(kPlaySettles);
  }
  if (!Plays720By1280(*List())) {
    PrintMark("bench-error no 720 by 1280 video came in " + std::to_string(kSearchedRows) + " rows");
    co_return;
  }
  co_await RealSeconds(kPlaySettles);
  const Ref<UISpreadVideoListItem> item = ItemAt(*List(), RestingRow(*List()));
  FrameCosts::Current().Begin();
  co_await RealSeconds(kPlayWatched);
  const std::vector<double> costs = FrameCosts::Current().End();
  PrintMark("feed-play size=720x1280 playing=" + std::to_string(item->Player()->IsPlaying()) + " " +
            CostSummary(costs));
}

// A swipe's release to its video's first frame, in milliseconds and in frames, of every swipe that showed one.
struct BenchScenario::SwipeTimes {
  std::vector<double> preloaded, cold, all, preloadedFrames, allFrames, aimedFrames;
  std::vector<double> preloadedCost, preloadedDrawing;  // of the first frame after the release
  int missed = 0, strayed = 0;
};

Routine BenchScenario::TimeSwipes(int count, SwipeTimes* into, std::vector<double>* resident) {
  for (int swipe = 0; swipe < count; ++swipe) {
    FlickResult result;
    co_await Flick(kSwipePattern[swipe % std::size(kSwipePattern)], &result);
    if (!result.landed) {
      ++into->strayed;
    } else if (std::isnan(result.milliseconds)) {
      ++into->missed;
    } else {
      (result.opened ? into->preloaded : into->cold).push_back(result.milliseconds);
      into->all.push_back(result.milliseconds);
      if (result.opened) {
        into->preloadedFrames.push_back(result.frames);
        into->preloadedCost.push_back(result.firstFrameMs);
        into->preloadedDrawing.push_back(result.firstFrameDrawingMs);
      }
      into->allFrames.push_back(result.frames);
      into->aimedFrames.push_back(result.aimedFrames);
    }
    if (resident) resident->push_back(ResidentMegabytes());
  }
}

// The resident memory on the home page once the feed has closed and what it freed has gone back to the system, and
// the part of the heap still handed out: the rest of a rise is freed memory that the allocator could not give back.
Routine BenchScenario::CloseFeed(HomeMemory* into) {
  if (const Ref<SceneObject> page = SceneObject::FindAnywhere("Spread_Page")) page->Parent()->Destroy();
  co_await RealSeconds(kBenchSettleSeconds);
  engine::heap::HandBackFreed();
  co_await RealSeconds(kBenchSettleSeconds);
  into->residentMb = ResidentMegabytes();
  into->heapMb = HeapInUseMegabytes();
}

// After the warm-up, the feed closes and the home page's memory is read; it opens again for the measured swipes, which
// are timed, and closes, and the home page's memory is read again. The feed then opens once more at the row where they
// began, for the same swipes over the same rows, and a third reading after them is the growth that a leak would leave:
// the first 200 swipes meet members, texts and pictures that the caches have not held yet. The slope through the
// readings after each timed swipe is the second figure, which the decoding videos' swings dominate.
Routine BenchScenario::Swipes() {
  SwipeTimes warmUp, times, repeated;
  co_await TimeSwipes(kWarmUpSwipes, &warmUp, nullptr);
  HomeMemory first, before, after;
  co_await CloseFeed(&first);
  co_await OpenFeed();
  const VIDEO_LIST_TAB_TYPE tab = List()->ListType();
  const float began = List()->GetMoveCuePoint();
  std::vector<double> resident;
  co_await TimeSwipes(kMeasuredSwipes, &times, &resident);
  const double open = resident.empty() ? NAN : resident.back();
  co_await CloseFeed(&before);
  ReopenAt(tab, began);
  co_await OpenFeed();
  co_await TimeSwipes(kMeasuredSwipes, &repeated, nullptr);
  co_await CloseFeed(&after);
  if (repeated.strayed > times.strayed) PrintMark("bench-error the repeated swipes strayed where the first did not");
  PrintMark(
      "feed-swipes" + Summary("preloaded", times.preloaded) + Summary("preloaded_frames", times.preloadedFrames) +
      Summary("preloaded_cost", times.preloadedCost) + Summary("preloaded_drawing", times.preloadedDrawing) +
      Summary("cold", times.cold) + Summary("all", times.all) +
      " all_p95=" + std::to_string(Percentile(Sorted(times.all), 0.95)) + Summary("all_frames", times.allFrames) +
      Summary("aimed_frames", times.aimedFrames) + " no_frame=" + std::to_string(times.missed) + " strayed=" +
      std::to_string(times.strayed) + " growth_mb=" + std::to_string(after.residentMb - before.residentMb) +
      " first_pass_growth_mb=" + std::to_string(before.residentMb - first.residentMb) +
      " home_before_mb=" + std::to_string(before.residentMb) + " home_after_mb=" + std::to_string(after.residentMb) +
      " heap_before_mb=" + std::to_string(before.heapMb) + " heap_after_mb=" + std::to_string(after.heapMb) +
      " growth_slope_mb=" + std::to_string(Slope(resident) * kMeasuredSwipes) + " rss_mb=" + std::to_string(open));
}

Routine BenchScenario::Feed() {
  co_await OpenFeed();
  if (!List() || List()->Records().empty()) {
    PrintMark("bench-error the spread feed showed no video");
    co_return;
  }
  PrintMark("feed-open rows=" + std::to_string(List()->Records().size()));
  co_await WatchLargeVideo();
  co_await Swipes();
}

}  // namespace Trovi
