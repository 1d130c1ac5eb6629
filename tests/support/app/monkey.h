#pragma once

#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/app/app_rig.h"

namespace engine {
class Collider;
}

namespace Trovi {

class ARViewGameManager;
class MapPinBase;

// Plays the whole app at random while the server fails, garbles or delays one reply in ten, steered to where it has
// been least. A seed repeats its run as far as the video threads allow.
class Monkey : private Log::Sink {
 public:
  struct Options {
    // Whether each launch goes on from the home page to the bar-based main scene.
    bool barScene = false;
    // Whether it lets recordings run and follows the video maker to an upload: the recorder and the clip's making go
    // at the speed of the machine, so a short run leaves them out.
    bool makesVideos = true;
    // Real seconds after which work still under way off the main thread, as an FFmpeg job or a recording's encoder,
    // counts as hung: frames go on beside such work, so a job that never ends would otherwise pass unseen.
    double hungAfter = 180;
  };
  explicit Monkey(uint64_t seed);
  Monkey(uint64_t seed, Options options);
  ~Monkey() override;

  // `say` hears each step before it is taken, so that a crash can be traced.
  void Play(int steps, void (*say)(const std::string&) = nullptr);

  // Logged faults and screens with no way out, each with its step.
  const std::vector<std::string>& Findings() const { return _findings; }
  const std::set<std::string>& ScreensReached() const { return _screens; }
  // The popups and pages the app has that the run never showed.
  std::vector<std::string> ScreensNeverReached() const;

 private:
  struct Target {
    Ref<SceneObject> object;
    Vector2 point;
  };

  void Launch();
  void EnterBarScene();
  void Relaunch();
  void TakeStep();
  void Look();
  void CheckForWayOut();
  void WatchWork();

  void Tap();
  void TapAnywhere();
  void Drag();
  void Type();
  std::optional<std::string> FittingText(std::string field);
  std::optional<std::string> CodeNow();
  void Walk();
  void WalkToPin();
  bool OnTheMap() const;
  void TapTheWorld();
  bool InAHunt() const;
  void Hunt();
  void FaceTheMonster(const Ref<ARViewGameManager>& game);
  void HitAMarker(const Ref<ARViewGameManager>& game);
  bool InABasketballGame() const;
  void PlayBasketball();
  void WatchAdvert();
  void AwaitUpload();
  void CountUpload();
  void Back();
  void Wait();
  void Pause();
  void JumpClock();

  std::vector<Target> Reachable(size_t sample);
  std::optional<Target> PickTarget(size_t sample);
  std::optional<Target> NextOnRoad();
  Ref<MapPinBase> PinToWalkTo();
  int& TapsOf(const Target& target);
  Vector2 AnyPoint();
  int Below(int limit) { return static_cast<int>(_dice() % limit); }
  void Say(const std::string& action);
  void Find(const std::string& finding);
  static std::optional<Vector2> OnScreen(const Ref<Collider>& collider);
  void OnLine(Log::Level level, std::string_view line) override;

  std::mt19937_64 _dice;
  Options _options;
  AppRig _rig;
  void (*_say)(const std::string&) = nullptr;
  int _step = 0;
  std::string _screen;
  int _stepsOnScreen = 0;
  int _stepsSignedOut = 0;
  std::map<std::string, int> _taps;  // by the screen and the object's path
  std::set<std::string> _screens;
  std::vector<std::string> _findings;
  std::deque<std::string> _recent;    // the last few actions
  std::optional<int> _uploadsBefore;  // while an upload may be under way
  bool _hungWorkFound = false;        // until that work ends
};

}  // namespace Trovi
