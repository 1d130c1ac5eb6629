/*
 * Starts the app and a bare reference window repeatedly against a sandbox server, reads the marks
 * they print, and boils the runs down to medians held against targets. Main picks the mode: the
 * whole bench, one scenario, or one of two helper modes in which the bench starts its own binary.
 * Run gathers a vector of readings per figure, Figures turns the medians into named rows, and
 * PrintTable and WriteJson report them. Within a run StartAtHome comes first, since it stores the
 * window size that later steps need. A missing mark throws and ends the whole bench.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "child.h"
#include "fields.h"
#include "floor.h"
#include "member_folder.h"
#include "support/app/sandbox.h"
#include "support/temp_folder.h"

namespace bench {
namespace {

constexpr const char* kUsage = R"(trovi-bench [--out FILE] [--runs N] [--starts-only] | --scenario NAME
  --out FILE       where to write the figures as JSON (bench.json)
  --runs N         how many runs each figure is the median of (5, at least 5)
  --starts-only    only the figures of a start: first frame, home page, memory and idle; not the app's scenarios
  --scenario NAME  plays one of the app's bench scenarios once and prints its marks: popups, list, map, still-map,
                   hunt, rounds, feed, recognition, basketball, maker
)";

constexpr double kStartTimeOut = 60;
// The loading bar on the way to the home page always takes this long.
constexpr double kLoadingBarSeconds = 0.3;
// Memory is read once the start has settled.
constexpr double kSettleSeconds = 1.5;
// The title screen is up by then on a fresh start. Its "이미 계정이 있어요" button, at this share of the window's width
// and height, opens the login popup, which is then left alone until it is still; the CPU is watched for as long again.
constexpr double kTitleAfterFirstFrame = 5;
constexpr double kHasAccountX = 0.5, kHasAccountY = 0.487;
constexpr double kPopupSettles = 2;
constexpr double kIdleWatched = 5;
// The home page at rest is watched for this long once the start has settled.
constexpr double kHomeWatched = 10;
// The rounds of home, map and hunt take minutes.
constexpr double kScenarioTimeOut = 900;
// The map's pins: this many stores in rings round the player at Seoul City Hall, within the server's range, and the
// ten summoned monsters.
constexpr int kStoreSpots = 290;
constexpr double kCityHallLat = 37.5666, kCityHallLng = 126.9784;
constexpr int kFirstStoreSpot = 1;

// Half of what the first frame after a preloaded flick cost, drawing included, when this figure was first read
// (8.4 ms, in a run of the feed scenario).
constexpr double kPreloadedFirstFrameCostLine = 4.2;

// Shown beside a figure that has a target, to explain it.
constexpr double kNoTarget = NAN;

// One row of the report. The key names it in both the table and the JSON. Key and what are bare
// pointers, so their text must outlive the row, as the literals in Figures do.
struct Figure {
  const char* key;
  const char* what;
  double target;  // or kNoTarget
  std::optional<double> value;
  std::string missing;  // why there is no value
};

// Takes its own copy to sort, so the caller's readings keep their order. An even count averages
// the middle two: 3, 1, 10, 2 sorts to 1, 2, 3, 10 and gives 2.5.
double Median(std::vector<double> values) {
  // Normal with --starts-only, where the scenarios' vectors stay empty; Figures turns the NaN into
  // "not measured".
  if (values.empty()) return NAN;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::filesystem::path LogFolder() { return std::filesystem::temp_directory_path() / "trovi-bench"; }

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// Turns a mark that did not come into an exception naming the log to look in. Only main catches
// it, so a failed start leaves no table and no JSON.
double Required(std::optional<double> seconds, const char* what, const std::string& log) {
  if (!seconds) throw std::runtime_error(std::string("No mark for ") + what + " came; see " + log);
  return *seconds;
}

// State shared by the measurements. _server and _memberFolder are set by Run or PlayOnce before a
// scenario is played, and _server points at a local of that call, so Scenario and the seeding work
// only while it runs.
class Bench {
 public:
  // The link /proc/self/exe names the running binary whatever the working folder is; the app's
  // binary, trovi, is expected beside it.
  Bench(int runs, bool startsOnly)
      : _runs(runs), _startsOnly(startsOnly), _bin(std::filesystem::read_symlink("/proc/self/exe").parent_path()) {
    // Building a Bench throws away the logs and pictures of the one before. The --floor and
    // --screenshot children return from Main without building one, so they leave their parent's
    // logs alone.
    std::filesystem::remove_all(_logs);
    std::filesystem::create_directories(_logs);
  }

  std::vector<Figure> Run() {
    platform::TempFolder serverFolder, memberFolder;
    Trovi::Sandbox server(serverFolder.Path());
    bench::RememberReadyMember(server, memberFolder.Path());
    _server = &server;
    _memberFolder = memberFolder.Path();
    SeedTheMap(server);
    std::vector<double> floorStart, floorMemory, appStart, home, appMemory, homeIdle, idle;
    std::vector<double> popups, lists, map, stillMap, hunt, growth;
    std::vector<double> preloaded, preloadedCost, cold, swipeP95, swipeFrames, videoFrames, feedGrowth, feedFirstPass,
        feedSlope, recognition, physicsSteps;
    std::vector<double> recordDropped, recordDrift, makerRatio;
    for (int run = 0; run < _runs; ++run) {
      std::fprintf(stderr, "Run %d of %d\n", run + 1, _runs);
      // Must come first in each run: it fills _windowSize, which StartFloor passes on as the
      // floor's size and ClickAt scales by. The Child is a local of each method, so one program
      // has ended before the next is started.
      const HomeValues start = StartAtHome(server.Url(), memberFolder.Path());
      appStart.push_back(start.firstFrame);
      // A home mark at 1.5 s counts as 1.2 s, which against a floor of 0.6 s gives a ratio of 2.0.
      home.push_back(start.home - kLoadingBarSeconds);
      appMemory.push_back(start.memory);
      homeIdle.push_back(start.idle);
      const auto [floorAt, floorRss] = StartFloor();
      floorStart.push_back(floorAt);
      floorMemory.push_back(floorRss);
      idle.push_back(IdleOnLogin(server.Url()));
      if (_startsOnly) continue;
      SeedBossEntries();
      popups.push_back(SlowestFirstPopup());
      lists.push_back(ListRatio());
      map.push_back(MapFrames());
      stillMap.push_back(StillMapCpu());
      hunt.push_back(HuntFrames());
      growth.push_back(Growth());
      const FeedValues feed = FeedFigures();
      preloaded.push_back(feed.preloaded);
      preloadedCost.push_back(feed.preloadedCost);
      cold.push_back(feed.cold);
      swipeP95.push_back(feed.swipeP95);
      swipeFrames.push_back(feed.swipeMaxFrames);
      videoFrames.push_back(feed.frames);
      feedGrowth.push_back(feed.growth);
      feedFirstPass.push_back(feed.firstPassGrowth);
      feedSlope.push_back(feed.growthSlope);
      recognition.push_back(RecognitionFrame());
      physicsSteps.push_back(PhysicsSteps());
      const MakerValues maker = MakerFigures();
      recordDropped.push_back(maker.dropped);
      recordDrift.push_back(maker.drift);
      makerRatio.push_back(maker.ratio);
    }
    std::printf(
        "Medians: the floor's first frame %.0f ms and %.0f MB; the app's first frame %.0f ms, its home page %.0f ms "
        "(less the loading bar) and %.0f MB\n\n",
        Median(floorStart) * 1000, Median(floorMemory), Median(appStart) * 1000, Median(home) * 1000,
        Median(appMemory));
    // The braces fill Values by position and every member is a double, so two swapped entries
    // would compile and be reported under each other's names. The ratios are taken between
    // medians, not run by run: 0.6 s for the app over 0.5 s for the floor gives 1.2.
    return Figures({Median(appStart) / Median(floorStart),
                    Median(home) / Median(floorStart),
                    Median(appMemory) / Median(floorMemory),
                    Median(popups),
                    Median(lists),
                    Median(map),
                    Median(hunt),
                    Median(homeIdle),
                    Median(idle),
                    Median(stillMap),
                    Median(growth),
                    Median(preloaded),
                    Median(preloadedCost),
                    Median(cold),
                    Median(swipeP95),
                    Median(swipeFrames),
                    Median(videoFrames),
                    Median(feedGrowth),
                    Median(feedFirstPass),
                    Median(feedSlope),
                    Median(recognition),
                    Median(physicsSteps),
                    Median(recordDropped),
                    Median(recordDrift),
                    Median(makerRatio)});
  }

  // Plays one scenario once and prints its marks.
  int PlayOnce(const std::string& name) {
    // Sets up the member, stores and boss entries as Run does, so that a scenario played alone
    // meets similar conditions. A failure throws; it is not told by the returned number.
    platform::TempFolder serverFolder, memberFolder;
    Trovi::Sandbox server(serverFolder.Path());
    bench::RememberReadyMember(server, memberFolder.Path());
    _server = &server;
    _memberFolder = memberFolder.Path();
    SeedTheMap(server);
    SeedBossEntries();
    Scenario(name, true);
    return 0;
  }

 private:
  // The window is the only one on the display, at its top left. The mouse is then moved out of it.
  void ClickAt(double shareOfWidth, double shareOfHeight) {
    // Scales the shares by the size the app reported with its first frame: at 400x800 the shares
    // 0.5 and 0.487 give x 200 and y 389, the fraction being cut off. The mouse then goes to x
    // 450.
    int width = 0, height = 0;
    std::sscanf(_windowSize.c_str(), "%dx%d", &width, &height);
    const std::string x = std::to_string(static_cast<int>(width * shareOfWidth));
    const std::string y = std::to_string(static_cast<int>(height * shareOfHeight));
    // The wait matters: the Child is a temporary, and its destructor would otherwise stop xdotool
    // before it had clicked.
    Child({"xdotool", "mousemove", x, y, "click", "1", "mousemove", std::to_string(width + 50), y}, Log("xdotool"))
        .WaitForEnd(10);
  }

  // After the first run's measurement, so that it costs the figures nothing.
  void SaveScreenOnce(const std::string& name) {
    // insert reports false for a name already there, so later runs stop here. SaveMemoryMapOnce
    // shares the set; its "-memory" suffix keeps the picture "home" apart from the memory map
    // "home".
    if (!_saved.insert(name).second) return;
    const std::string file = (_logs / (name + ".png")).string();
    // While this waits, the caller's Child is still alive and keeps the window up for the picture.
    Child({(_bin / "trovi-bench").string(), "--screenshot", file}, Log("screenshot")).WaitForEnd(10);
  }

  // Where the resident memory lies, after the first run's measurement.
  void SaveMemoryMapOnce(const Child& app, const std::string& name) {
    if (!_saved.insert(name + "-memory").second) return;
    std::ofstream out(_logs / (name + "-memory.txt"));
    for (const auto& [mapping, megabytes] : app.ResidentByMapping()) out << megabytes << " MB  " << mapping << "\n";
  }

  std::string Log(const char* name) const { return (_logs / (std::string(name) + ".log")).string(); }

  struct HomeValues {
    double firstFrame, home;  // seconds from the start
    double memory;            // megabytes resident on the home page
    double idle;              // percent of one core, every thread, on the home page at rest
  };

  HomeValues StartAtHome(const std::string& server, const std::string& folder) {
    const std::string log = Log("app");
    Child app({(_bin / "trovi").string(), "--server", server, "--data-dir", folder}, log);
    const double first = Required(app.WaitForMark("first-frame", kStartTimeOut, &_windowSize), "the first frame", log);
    const double home = Required(app.WaitForMark("home", kStartTimeOut), "the home page", log);
    Sleep(kSettleSeconds);
    const double memory = app.ResidentMegabytes();
    // Only CPU time spent during the watch counts, not that of the start: 0.2 s over 10 s is 2
    // percent. The clock is read again afterwards because a sleep may last longer than asked.
    const double cpu = app.CpuSeconds(), from = Now();
    Sleep(kHomeWatched);
    const double idle = (app.CpuSeconds() - cpu) / (Now() - from) * 100;
    SaveMemoryMapOnce(app, "home");
    SaveScreenOnce("home");
    return {first, home, memory, idle};
  }

  std::pair<double, double> StartFloor() {
    const std::string log = Log("floor");
    // This same binary in its --floor mode, which Main hands to RunFloor. An empty _windowSize
    // would not parse there, and the child would end without a mark.
    Child floor({(_bin / "trovi-bench").string(), "--floor", _windowSize}, log);
    const double first = Required(floor.WaitForMark("first-frame", kStartTimeOut), "the floor's first frame", log);
    Sleep(kSettleSeconds);
    SaveMemoryMapOnce(floor, "floor");
    return {first, floor.ResidentMegabytes()};
  }

  // Percent of one core, with the login popup up and no field focused.
  double IdleOnLogin(const std::string& server) {
    // A new data folder holds no remembered member, so the app stays at the title screen instead
    // of logging in. It is declared before the app, so the app is ended before the folder object
    // goes.
    const platform::TempFolder fresh;
    const std::string log = Log("login");
    Child app({(_bin / "trovi").string(), "--server", server, "--data-dir", fresh.Path()}, log);
    Required(app.WaitForMark("first-frame", kStartTimeOut), "the first frame", log);
    // The title screen and the popup get fixed waits, not marks. A click before the title screen
    // is up would miss the button, and the CPU would then be watched on the wrong screen.
    Sleep(kTitleAfterFirstFrame);
    ClickAt(kHasAccountX, kHasAccountY);
    Sleep(kPopupSettles);
    const double cpu = app.CpuSeconds(), from = Now();
    Sleep(kIdleWatched);
    const double percent = (app.CpuSeconds() - cpu) / (Now() - from) * 100;
    SaveScreenOnce("login");
    return percent;
  }

  // The stores of the map, in rings round the player; a merge patch replaces the server's list.
  static void SeedTheMap(Trovi::Sandbox& server) {
    engine::Json spots = engine::Json::Array();
    const int events[] = {101, 102, 103, 104, 105, 106, 107, 108};
    for (int spot = 0; spot < kStoreSpots; ++spot) {
      // A ring's area grows with its radius, so the square root keeps the outer stores from
      // thinning out. Spot 0 lies at 100 m and spot 289 at about 998 m.
      const double metres = 100 + 900 * std::sqrt(static_cast<double>(spot) / kStoreSpots);
      const double angle = spot * 2.39996;  // the golden angle spreads them evenly
      // A degree of latitude is about 111,320 m. One of longitude shrinks with the cosine of the
      // latitude, here to about 88,200 m; without the cosine the rings would be squeezed from east
      // to west.
      const double lat = kCityHallLat + metres * std::cos(angle) / 111'320;
      const double lng = kCityHallLng + metres * std::sin(angle) / (111'320 * std::cos(kCityHallLat * M_PI / 180));
      // The idx runs from 1 to 290 and the events are dealt out in turn, so 101 and 102 get 37
      // stores and the other six 36. to_string writes six decimals, about 0.1 m.
      spots.Push(engine::Json::Object({{"idx", kFirstStoreSpot + spot},
                                       {"evt_idx", events[spot % std::size(events)]},
                                       {"lat", std::to_string(lat)},
                                       {"lng", std::to_string(lng)}}));
    }
    const engine::Json map = engine::Json::Object({{"spots", std::move(spots)}});
    // A merge patch leaves alone what it does not name, so only content.map.spots changes.
    server.PatchState(engine::Json::Object({{"content", engine::Json::Object({{"map", map}})}}).Dump());
  }

  // Bought entries of the boss event, for a run's battles and rounds: more than a run plays, and few enough that the
  // count of entries left still fits the byte the reply carries it in.
  void SeedBossEntries() { _server->SeedMember(R"({"boss_tickets": {"1": 200}})"); }

  // The text of each of the scenario's marks, in order, its name first.
  std::vector<std::string> Scenario(const std::string& name, bool echo = false) {
    const std::string log = Log(name.c_str());
    // TROVI_BENCH tells the app which scenario to play. Each call is a new start on the same
    // member folder, so what the app saves there is still there for the next scenario.
    Child app({(_bin / "trovi").string(), "--server", _server->Url(), "--data-dir", _memberFolder}, log,
              {"TROVI_BENCH=" + name});
    // A scenario can fail in two ways. Without "bench-done", by time-out or an early end, there is
    // no list at all; a "bench-error" mark sent before it is found by the loop below.
    const auto marks = app.MarksUntil("bench-done", kScenarioTimeOut, echo);
    if (!marks) throw std::runtime_error("The " + name + " scenario did not finish; see " + log);
    for (const std::string& mark : *marks) {
      if (mark.starts_with("bench-error")) throw std::runtime_error("The " + name + " scenario: " + mark);
    }
    return *marks;
  }

  // The one mark of that name; throws when it is missing.
  static std::string MarkNamed(const std::vector<std::string>& marks, const std::string& name) {
    // The added space makes the name match whole: "map" does not take "map-still", and "list
    // rows=100" does not take "list rows=100000". The first match wins, and a mark with nothing
    // after its name is not found.
    for (const std::string& mark : marks) {
      if (mark.starts_with(name + " ")) return mark;
    }
    throw std::runtime_error("No mark \"" + name + "\" came");
  }

  // Stops the bench at a missing number. Passed on, a NaN would upset the sorting in Median and
  // could pass for a figure left out by --starts-only.
  static double Number(const std::string& mark, std::string_view key) {
    const double value = FieldOf(mark, key);
    if (std::isnan(value)) throw std::runtime_error("The mark \"" + mark + "\" has no " + std::string(key));
    return value;
  }

  double SlowestFirstPopup() {
    const std::string mark = MarkNamed(Scenario("popups"), "popups");
    std::fprintf(stderr, "  %s\n", mark.c_str());
    return Number(mark, "ms");
  }

  double ListRatio() {
    const std::vector<std::string> marks = Scenario("list");
    const std::string few = MarkNamed(marks, "list rows=100"), many = MarkNamed(marks, "list rows=100000");
    std::fprintf(stderr, "  %s\n  %s\n", few.c_str(), many.c_str());
    return Number(many, "mean") / Number(few, "mean");
  }

  // The server keeps only its latest requests, so its log is emptied first for the count of tiles.
  double MapFrames() {
    _server->ClearLog();
    const std::string mark = MarkNamed(Scenario("map"), "map");
    // Counted once the scenario has returned, so it covers that playing's requests. The tiles are
    // only printed and are not a figure.
    std::fprintf(stderr, "  %s tiles=%d\n", mark.c_str(), _server->Count("/tiles/"));
    return Number(mark, "p99");
  }

  double StillMapCpu() {
    const std::string mark = MarkNamed(Scenario("still-map"), "map-still");
    std::fprintf(stderr, "  %s\n", mark.c_str());
    return Number(mark, "cpu_percent");
  }

  double HuntFrames() {
    const std::string mark = MarkNamed(Scenario("hunt"), "hunt");
    std::fprintf(stderr, "  %s\n", mark.c_str());
    return Number(mark, "p99");
  }

  double RecognitionFrame() {
    const std::string mark = MarkNamed(Scenario("recognition"), "recognition");
    std::fprintf(stderr, "  %s\n", mark.c_str());
    return Number(mark, "p50");
  }

  double Growth() {
    const std::vector<std::string> marks = Scenario("rounds");
    const std::string mark = MarkNamed(marks, "rounds");
    // The "round 5" mark is only printed, yet MarkNamed throws without it, so the scenario must
    // send both.
    std::fprintf(stderr, "  %s after %s\n", mark.c_str(), MarkNamed(marks, "round 5").c_str());
    return Number(mark, "growth_mb");
  }

  // A game takes three of the member's ten batteries, which recharge slowly: every run's game starts full, or the
  // fourth would be refused.
  double PhysicsSteps() {
    _server->SeedMember(R"({"batteries": 10})");
    const std::string mark = MarkNamed(Scenario("basketball"), "basketball");
    std::fprintf(stderr, "  %s\n", mark.c_str());
    return Number(mark, "p99");
  }

  struct FeedValues {
    double preloaded, preloadedCost, cold, swipeP95, swipeMaxFrames, frames, growth, firstPassGrowth, growthSlope;
  };

  // The medians of one run's flicks, the slowest of them, the playing video's p99 and the growth over its swipes.
  FeedValues FeedFigures() {
    // One playing yields all nine values: the video's p99 comes from feed-play, the rest from
    // feed-swipes. They are returned by position, so their order must follow FeedValues.
    const std::vector<std::string> marks = Scenario("feed");
    const std::string play = MarkNamed(marks, "feed-play"), swipes = MarkNamed(marks, "feed-swipes");
    std::fprintf(stderr, "  %s\n  %s\n", play.c_str(), swipes.c_str());
    return {Number(swipes, "preloaded_p50"), Number(swipes, "preloaded_cost_p50"),   Number(swipes, "cold_p50"),
            Number(swipes, "all_p95"),       Number(swipes, "all_frames_max"),       Number(play, "p99"),
            Number(swipes, "growth_mb"),     Number(swipes, "first_pass_growth_mb"), Number(swipes, "growth_slope_mb")};
  }

  struct MakerValues {
    double dropped, drift, ratio;
  };

  // The frames the recorder dropped over the maker's 40 s of segments, its largest drift between sound and pictures,
  // and its time from the stop to the preview against the same FFmpeg commands run directly.
  MakerValues MakerFigures() {
    // The ratio arrives ready made in the maker-combine mark; the bench runs no FFmpeg itself.
    const std::vector<std::string> marks = Scenario("maker");
    const std::string record = MarkNamed(marks, "maker-record"), combine = MarkNamed(marks, "maker-combine");
    std::fprintf(stderr, "  %s\n  %s\n", record.c_str(), combine.c_str());
    return {Number(record, "dropped"), Number(record, "drift_ms"), Number(combine, "ratio")};
  }

  // One median per figure, NaN where nothing was measured. A new figure needs a member here, an
  // entry at the same place in Run's list and a row in Figures.
  struct Values {
    double firstFrame, home, memory, popup, list, map, hunt, homeIdle, idle, stillMap, growth;
    double preloadedFlick, preloadedFlickCost, coldFlick, swipeP95, swipeMaxFrames, videoFrame, feedGrowth,
        feedFirstPass, feedSlope;
    double recognition;
    double physicsStep;
    double recordDropped, recordDrift, makerRatio;
  };

  static std::vector<Figure> Figures(const Values& values) {
    std::vector<Figure> figures = {
        {"first_frame_vs_floor", "start to the splash's first frame, against the floor", 1.3, values.firstFrame, {}},
        {"home_vs_floor", "start to a drawn home page on automatic login, less 0.3 s", 2.0, values.home, {}},
        {"memory_vs_floor", "resident memory on the home page, against the floor", 1.4, values.memory, {}},
        {"popup_first_open_ms", "main-thread time of the slowest popup's first opening", 33, values.popup, {}},
        {"list_100k_vs_100", "frame cost flinging 100,000 rows against 100 rows", 1.1, values.list, {}},
        {"map_frame_p99_ms", "main-thread time panning among 300 pins, tiles arriving", 3, values.map, {}},
        {"hunt_frame_p99_ms", "main-thread time in a boss battle", 4, values.hunt, {}},
        {"home_idle_cpu_percent",
         "of one core, all threads, on the home page at rest, over 10 s",
         2,
         values.homeIdle,
         {}},
        {"idle_cpu_percent", "of one core, on the login popup with no field focused", 2, values.idle, {}},
        {"map_idle_cpu_percent",
         "of one core, all threads, the map open and the player still",
         25,
         values.stillMap,
         {}},
        {"growth_mb_50_hunts", "resident growth over 50 rounds of home, map, hunt and back", 5, values.growth, {}},
        {"feed_swipe_first_frame_ms",
         "a flick's release to the next video's first frame on screen, preloaded",
         17,
         values.preloadedFlick,
         {}},
        {"feed_swipe_first_frame_cost_ms",
         "the main thread's time, drawing included, of that first frame after a preloaded flick's release",
         kPreloadedFirstFrameCostLine,
         values.preloadedFlickCost,
         {}},
        {"feed_swipe_cold_first_frame_ms",
         "the same for a video opened only by the flick, from the server",
         150,
         values.coldFlick,
         {}},
        {"feed_swipe_p95_ms",
         "a flick's release to its video's first frame, preloaded and cold together: the 95th percentile",
         33,
         values.swipeP95,
         {}},
        {"feed_swipe_max_frames",
         "the frames drawn until the slowest flick's video showed",
         3,
         values.swipeMaxFrames,
         {}},
        {"feed_frame_p99_ms", "main-thread time while a 720 x 1280 video plays", 4, values.videoFrame, {}},
        {"growth_mb_200_swipes",
         "the home page's resident memory after 200 swipes of the feed against before, the feed closed, the swipes "
         "going over the videos of 200 swipes before them",
         5,
         values.feedGrowth,
         {}},
        {"growth_first_pass_mb_200_swipes",
         "the same, over the 200 swipes before them, which meet members, texts and pictures for the first time",
         kNoTarget,
         values.feedFirstPass,
         {}},
        {"growth_slope_mb_200_swipes",
         "resident growth over 200 swipes, the slope through a reading after each",
         kNoTarget,
         values.feedSlope,
         {}},
        {"recognition_frame_ms",
         "the median time to match one 640 x 480 frame against the stores' products",
         30,
         values.recognition,
         {}},
        {"physics_step_p99_ms", "one physics step while a game of basketball is thrown", 1, values.physicsStep, {}},
        {"record_dropped_frames",
         "frames the recorder dropped over 40 s of the maker's segments",
         0,
         values.recordDropped,
         {}},
        {"record_av_drift_ms",
         "the largest gap between a segment's sound and its pictures",
         40,
         values.recordDrift,
         {}},
        {"maker_vs_ffmpeg",
         "the maker's stop to its preview, against its FFmpeg commands run directly",
         1.1,
         values.makerRatio,
         {}},
    };
    // A NaN becomes an empty value with a reason, so that PrintTable shows a dash and WriteJson
    // leaves the key out; JSON has no way to write NaN.
    for (Figure& figure : figures) {
      if (figure.value && std::isnan(*figure.value))
        figure = {figure.key, figure.what, figure.target, {}, "not measured"};
    }
    return figures;
  }

  int _runs;
  bool _startsOnly;
  std::filesystem::path _bin;
  std::filesystem::path _logs = LogFolder();
  // Written as "WIDTHxHEIGHT" by the latest StartAtHome and empty until then.
  std::string _windowSize;
  std::set<std::string> _saved;
  Trovi::Sandbox* _server = nullptr;
  std::string _memberFolder;
};

void PrintTable(const std::vector<Figure>& figures) {
  std::printf("%-30s %10s %8s  %s\n", "key", "value", "target", "");
  for (const Figure& figure : figures) {
    if (!figure.value) {
      std::printf("%-30s %10s %8g  %s\n", figure.key, "-", figure.target, figure.missing.c_str());
      continue;
    }
    // The NaN test has to come first: comparing with NaN is false, so a figure without a target
    // would read MISSED. Equality counts as met, which lets 0 dropped frames meet a target of 0.
    const char* verdict = std::isnan(figure.target) ? "no target" : *figure.value <= figure.target ? "met" : "MISSED";
    std::printf("%-30s %10.3f %8g  %s: %s\n", figure.key, *figure.value, figure.target, verdict, figure.what);
  }
}

void WriteJson(const std::vector<Figure>& figures, const std::string& path) {
  std::ofstream out(path);
  out << "{";
  // Becomes a comma and line break after the first figure written, so skipped figures leave no
  // stray comma.
  const char* separator = "\n";
  for (const Figure& figure : figures) {
    if (!figure.value) continue;
    char number[32];
    std::snprintf(number, sizeof number, "%.4f", *figure.value);
    out << separator << "  \"" << figure.key << "\": " << number;
    separator = ",\n";
  }
  out << "\n}\n";
  // A file that would not open also ends here, since its stream stays failed through the writes.
  if (!out) throw std::runtime_error("Cannot write " + path);
}

// Returns 2 for arguments it cannot use and 0 once the figures are written, even when some are
// MISSED; an exception becomes 1 in main. The single-purpose modes are tried first and take
// exactly one flag with its value.
int Main(int argc, char** argv) {
  InheritedEnvironment();
  if (argc == 3 && std::string_view(argv[1]) == "--floor") {
    int width = 0, height = 0;
    if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2) return 2;
    return RunFloor(argc, argv, width, height);
  }
  if (argc == 3 && std::string_view(argv[1]) == "--screenshot") return SaveScreen(argc, argv, argv[2]);
  if (argc == 3 && std::string_view(argv[1]) == "--scenario") return Bench(5, false).PlayOnce(argv[2]);
  std::string out = "bench.json";
  int runs = 5;
  bool startsOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (flag == "--runs" && i + 1 < argc) {
      // atoi gives 0 for text that is no number, so "--runs abc" ends at the usage text just as
      // "--runs 4" does.
      runs = std::atoi(argv[++i]);
    } else if (flag == "--starts-only") {
      startsOnly = true;
    } else {
      // Also reached by --out or --runs as the last argument, with no value after it.
      runs = 0;
    }
  }
  if (runs < 5) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::vector<Figure> figures = Bench(runs, startsOnly).Run();
  // Printed before the file is written, so a path that cannot be written does not lose the
  // figures.
  PrintTable(figures);
  std::printf("The logs, and screenshots of what was measured, are in %s\n", LogFolder().c_str());
  WriteJson(figures, out);
  std::printf("Wrote %s\n", out.c_str());
  return 0;
}

}  // namespace
}  // namespace bench

// The handler covers the whole body. Unwinding to it destroys the Child objects on the way, which
// ends the programs they started.
int main(int argc, char** argv) try { return bench::Main(argc, argv); } catch (const std::exception& error) {
  std::fprintf(stderr, "trovi-bench: %s\n", error.what());
  return 1;
}
