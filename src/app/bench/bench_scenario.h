#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// After a screen comes up, before it is measured.
inline constexpr double kBenchSettleSeconds = 1;

// Plays one scenario of the bench mode on an object that outlives scenes, then quits the app.
class BenchScenario final : public Component {
 public:
  void Play(std::string name);

 private:
  Routine Run(std::string name);

  struct Flung;

  Routine FlingLists();
  Routine FlingList(int rows, double seconds, Flung* into);
  Routine PanMap();
  Routine WatchStillMap();
  Routine BossBattle();
  Routine Rounds(int warmUp, int measured);
  Routine OpenPopups();
  Routine MatchFrames();
  Routine Basketball();
  Routine MakeVideo();

  struct FlickResult;
  struct SwipeTimes;
  struct HomeMemory;
  Routine Feed();
  Routine TimeSwipes(int count, SwipeTimes* into, std::vector<double>* resident);
  Routine CloseFeed(HomeMemory* into);
  Routine OpenFeed();
  Routine WatchLargeVideo();
  Routine Swipes();
  Routine Flick(int direction, FlickResult* into);

  Routine OpenMap(bool allPins);
  Routine LeaveMap();
  Routine EnterBossHunt();
  Routine FrameTheMonster();
  Routine BackToMapAndHome();
  Routine Stroke(Vector2 from, Vector2 to, int frames);
  Routine Drag(Vector2 from, Vector2 to, int frames);
  Routine CloseAdvert();
  Routine BackHome();
};

// Of values sorted from the least: the one that this share of them does not exceed; NaN for none.
double Percentile(const std::vector<double>& sorted, double share);
// "frames=N mean=… p50=… p99=… max=…", in milliseconds.
std::string CostSummary(std::vector<double> seconds);
double ResidentMegabytes();
// User and system time of the whole process, every thread's.
double ProcessCpuSeconds();
// Megabytes the allocator has handed out and not had back.
double HeapInUseMegabytes();
// Of the least-squares line through the values at 0, 1, 2 ...; 0 for fewer than two.
double Slope(const std::vector<double>& values);
double WallSeconds();

}  // namespace Trovi
