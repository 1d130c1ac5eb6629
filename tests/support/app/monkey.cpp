#include "support/app/monkey.h"

#include <algorithm>

#include "ar_games/basketball/basketball.h"
#include "ar_games/basketball/basketball_manager.h"
#include "ar_games/basketball/ui_basket_ball.h"
#include "ar_hunt/battle/ar_view_marker.h"
#include "ar_hunt/game/ar_view_game_manager.h"
#include "ar_hunt/game/hunt_screen.h"
#include "ar_hunt/monsters/ar_view_monster_base.h"
#include "core/overlay/message_box.h"
#include "core/popup/ui_popup_manager.h"
#include "core/util/util.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/qt/screen_reader.h"
#include "engine/scene/background.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/ui/control.h"
#include "engine/ui/input_field.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "main/bar_scene/main_scene_manager.h"
#include "map/pins/map_pin_base.h"
#include "platform/http.h"
#include "platform/motion.h"
#include "platform/permissions.h"
#include "support/app/map_taps.h"
#include "support/app/monkey_screens.h"
#include "support/app/returning_member.h"
#include "support/oath_code.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

constexpr double kStartTime = 1798156800;  // a Friday morning in Seoul
constexpr char kSplash[] = "SplashScene_new";
constexpr char kMainScene[] = "MainScene";
constexpr char kMapPopup[] = "UIMapPopUp";
constexpr char kCollectPage[] = "BarMainScene/CollectPage";
// Signed out, it may never find its way in again, so after this many steps it is let in.
constexpr int kPatienceSignedOut = 30;
// The ready member's, and an address outside the app to send tokens to.
constexpr char kPassword[] = "trovi1234!";
constexpr char kOutsideAddress[] = "0x9e7d5c3b1a0f2e4d6c8b0a1f3e5d7c9b2a4f6e8d";
constexpr int kPatienceOnOneScreen = 1500;
// Taps of one thing on one screen after which the monkey looks elsewhere.
constexpr int kTriedEnough = 3;
constexpr size_t kActionsRecalled = 5;
constexpr char kRecordButton[] = "btn_startCapture";
constexpr char kUploadButton[] = "btn_upload";
constexpr char kUploadPanel[] = "UIMakeVideo/Upload";
constexpr char kUploadCommand[] = "AI699";
constexpr double kUploadSeconds = 30;  // in real time, for the clip to be made and sent

// Roads that chance seldom follows to their end, by their screens: the video maker's from the camera to an upload,
// the home page's to the map, where the hunts and games are, each game's start from the popup that offers it, and the
// mall's from a coupon of the shop to its purchase or raffle. A step is a button's name or the text it shows; where no
// step is in reach, the monkey scrolls the road's list.
struct Road {
  std::string_view screen;
  std::vector<std::string_view> steps;
  int takenInTen = 7;
  bool makesVideo = false;
  std::string_view list = {};
};
constexpr char kStartButton[] = "Start_Btn";
const Road kRoads[] = {
    {"UIMakeVideo/Permission", {"btn_cameraPermission", "btn_microphonePermission", "btn_permit", "btn_next"}, 7, true},
    {"UIMakeVideo/Record", {kRecordButton, "btn_minimumRecordTimeIcon"}, 7, true},
    {"UIMakeVideo/Preview", {"btn_next"}, 7, true},
    {"UIMakeVideo/Upload", {"input_hashNContent", kUploadButton}, 7, true},
    {"MainScene/Home/REWARD_TYPE", {"포인트 획득(지도)"}, 2, false, "Reward"},
    {"UIMonsterHuntingPopUp", {kStartButton}},
    {"UIBossStartPopUp", {kStartButton}},
    {"UIFixTokenPopUp", {kStartButton}},
    {"UIRandomTokenPopUp", {kStartButton}},
    {"UIStoreTokenPopUp", {kStartButton}},
    {"UIBasketBallRankingPopUp", {kStartButton}},
    {"UIADNoticePopUp", {"ADWatch_Btn"}},
    {"PibboBasketballSceneNew", {"HelpCloseButton", "SummonButton", "해 볼게요"}},
    {"BarMainScene/ShopPage", {"MoreInfo_Btn"}, 5, false, "Scroller"},
    {"UILeafletMallCouponDetailPopUp", {"Entry_Btn", "Buy_Btn"}, 6},
};
constexpr char kRewardedAdvert[] = "RewardedSheet";
constexpr double kAdvertSeconds = 6;  // a rewarded advert can be closed after five
// A hunt is won by hitting its markers before their rings close, which taps at random seldom do.
constexpr int kMarkerWaitFrames = 240;
constexpr float kMarkerLine = 0.25f;  // seconds left on a ring
// Pins the monkey goes for first when the map has them: what follows them is the deepest play.
constexpr MapPinBase::PIN_TYPE kPinsSought[] = {MapPinBase::PIN_TYPE::BOSS_TYPE, MapPinBase::PIN_TYPE::TOKEN_TYPE,
                                                MapPinBase::PIN_TYPE::RANDOM_TOKEN_TYPE,
                                                MapPinBase::PIN_TYPE::STORE_TOKEN_TYPE};
constexpr MapPinBase::PIN_TYPE kOwnPin = MapPinBase::PIN_TYPE::CHAR_TYPE;

// Holds back one command's reply in ten for up to two seconds. It counts frames, where the server's delay would not
// repeat.
class LaggingHttp final : public Http {
 public:
  explicit LaggingHttp(uint64_t seed) : _dice(seed) { _clock->Object()->KeepAcrossScenes(); }

  HttpCall Send(HttpRequest request, Done done) override {
    if (request.method != HttpRequest::Method::PostForm || _dice() % 10 != 0) return _real->Send(request, done);
    const auto holdBack = [clock = _clock, frames = _dice() % 120, done](const HttpResponse& response) {
      clock->StartRoutine(Deliver(frames, response, done));
    };
    return _real->Send(request, {_clock, holdBack});
  }

 private:
  static Routine Deliver(uint64_t frames, HttpResponse response, Done done) {
    while (frames-- > 0) co_await NextFrame();
    done(response);
  }

  std::mt19937_64 _dice;
  std::shared_ptr<Http> _real = MakeReal();
  Ref<Component> _clock = SceneObject::Create("LaggingHttp")->AddComponent<Component>();
};

// A new player's phone, on which the app has not been allowed the camera and the microphone yet. The player answers
// each request for them as a new player does: mostly allowing, at times refusing, now and then for good; in the phone's
// settings, allowing both. The other permissions are the scripted phone's.
class NewPhonePermissions final : public platform::Permissions {
 public:
  NewPhonePermissions(std::shared_ptr<platform::Permissions> phone, uint64_t seed)
      : _phone(std::move(phone)), _dice(seed) {
    for (const std::string_view name : {kCamera, kMicrophone}) _answers.emplace(name, std::nullopt);
  }

  bool IsGranted(std::string_view permission) const override {
    const auto found = _answers.find(permission);
    return found == _answers.end() ? _phone->IsGranted(permission) : found->second == Answer::Granted;
  }

  void Request(std::string_view permission, Answered answered) override {
    const auto found = _answers.find(permission);
    if (found == _answers.end()) return _phone->Request(permission, answered);
    if (found->second != Answer::Granted && found->second != Answer::DontAskAgain) found->second = Choose();
    CallNextFrame(Action::Unowned([answered, answer = *found->second] { answered(answer); }));
  }

  bool OpenSettings() override {
    for (auto& [name, answer] : _answers) answer = Answer::Granted;
    return true;
  }

 private:
  Answer Choose() {
    const uint64_t roll = _dice() % 8;
    return roll < 5 ? Answer::Granted : roll < 7 ? Answer::Denied : Answer::DontAskAgain;
  }

  std::shared_ptr<platform::Permissions> _phone;
  std::mt19937_64 _dice;
  std::map<std::string, std::optional<Answer>, std::less<>> _answers;  // none until the player is first asked
};

bool TakesTaps(Component* component) {
  const auto* control = dynamic_cast<Control*>(component);
  return dynamic_cast<PressHandler*>(component) && component->Enabled() && (!control || control->Interactable());
}

bool IsStepOf(const Road& road, const Ref<SceneObject>& object) {
  if (std::ranges::find(road.steps, object->Name()) != road.steps.end()) return true;
  const auto shows = [&](const ScreenReader::Shown& shown) {
    return std::ranges::find(road.steps, shown.text) != road.steps.end();
  };
  return std::ranges::any_of(ScreenReader::Texts(object.Get()), shows);
}

}  // namespace

Monkey::Monkey(uint64_t seed) : Monkey(seed, Options()) {}

Monkey::Monkey(uint64_t seed, Options options)
    : _dice(seed), _options(options), _rig({.seed = seed, .startTime = kStartTime, .awaitsIo = true}) {
  Log::AddSink(this);
  _rig.server.SetClock(kStartTime, true);
  _rig.server.SeedDice(static_cast<int>(seed));
  // Every other seed meets the tutorials.
  if (seed % 2 == 0) _rig.server.SeedMember(R"({"tutorial_status": {"monster_hunting": 0, "monster_boss": 0}})");
  // Every third has joined staking, whose popup then leads on to its terms, its benefits and the withdrawal.
  if (seed % 3 == 0) {
    _rig.server.SeedMember(Format(R"({{"staking": {{"serialno": 2, "tokens": 10000, "joined": {0}}}}})",
                                  static_cast<int64_t>(kStartTime)));
  }
  // Every other has played a while: saved points, which buy and raffle the mall's coupons, and mileage from hunts,
  // which opens the day's first monsters of the collect page's ladder.
  if (seed % 2 == 1) _rig.server.SeedMember(R"({"points": 20000, "mileage": 40})");
  // In every fourth world a boss event runs, with its list, its pins and their fights.
  if (seed % 4 == 1) _rig.server.PatchState(R"({"content": {"rules": {"boss_monster_event_status": 1}}})");
  // A deposit gives the token's history a row to open.
  _rig.server.Control("POST", "deposit", Json::Object({{"symbol", "QRB"}, {"amount", "120.5"}}));
  const Json kinds = Json::Array({"drop", "status", "empty", "cut", "html", "result"});
  _rig.server.Control("POST", "chaos",
                      Json::Object({{"one_in", 10}, {"seed", seed}, {"target", "command"}, {"kinds", kinds}}));
  Launch();
}

Monkey::~Monkey() { Log::RemoveSink(this); }

void Monkey::Launch() {
  Provide<Http>(std::make_shared<LaggingHttp>(_dice()));
  // One launch in four is on a new player's phone, which shows the video maker's permission panel.
  if (Below(4) == 0)
    Provide<platform::Permissions>(std::make_shared<NewPhonePermissions>(_rig.phone.permissions, _dice()));
  _rig.server.SetClock(kStartTime, true);
  _rig.server.SeedMember(R"({"batteries": 10})");
  RememberMember(_rig.server);
  Scenes::Load(kSplash);
  _rig.app->Wait(2);
  if (_options.barScene) EnterBarScene();
}

// The bar-based main scene has no door of its own; the monkey goes there once the member is in.
void Monkey::EnterBarScene() {
  const auto signedIn = [] { return Scenes::CurrentName() == kMainScene; };
  for (int second = 0; second < 30 && !signedIn(); ++second) _rig.app->Wait(1);
  if (!signedIn()) return;
  Say("enter the bar scene");
  Scenes::Load(MainSceneManager::SCENE_NAME);
  _rig.app->Wait(1);
}

std::vector<std::string> Monkey::ScreensNeverReached() const { return ScreensNotIn(_screens); }

void Monkey::Relaunch() {
  Say("restart");
  _rig.phone.application->hasQuit = false;
  _stepsSignedOut = 0;
  _rig.Restart();
  Launch();
}

void Monkey::Play(int steps, void (*say)(const std::string&)) {
  _say = say;
  for (_step = 1; _step <= steps; ++_step) {
    Look();
    if (_rig.HasQuit() || _stepsSignedOut > kPatienceSignedOut) Relaunch();
    TakeStep();
    _rig.app->Step(Below(8));
  }
}

void Monkey::Look() {
  const std::string screen = CurrentScreen();
  _stepsOnScreen = std::exchange(_screen, screen) == screen ? _stepsOnScreen + 1 : 0;
  _stepsSignedOut = Scenes::CurrentName() == kSplash ? _stepsSignedOut + 1 : 0;
  _screens.insert({screen, Scenes::CurrentName()});
  if (std::optional<std::string> warning = WarningShown()) _screens.insert(*std::move(warning));
  CountUpload();
  WatchWork();
  if (_stepsOnScreen < kPatienceOnOneScreen) return;
  Find(Format("step {0}: nothing leads away from {1}", _step, screen));
  _stepsOnScreen = 0;
  Relaunch();
}

void Monkey::TakeStep() {
  static constexpr std::pair<int, void (Monkey::*)()> kShares[] = {
      {540, &Monkey::Tap}, {130, &Monkey::TapAnywhere}, {60, &Monkey::TapTheWorld}, {110, &Monkey::Drag},
      {25, &Monkey::Walk}, {15, &Monkey::WalkToPin},    {50, &Monkey::Back},        {55, &Monkey::Wait},
      {6, &Monkey::Pause}, {4, &Monkey::JumpClock}};
  if (InputField::Focused() && Below(4) != 0) return Type();
  // In a hunt a player mostly plays it: turns to the monster, taps it and hits the markers.
  if (Below(50) != 0 && InAHunt()) return Hunt();
  // In basketball a player mostly plays too: throws each ball as it is ready, and waits for the next.
  if (Below(50) != 0 && InABasketballGame()) return PlayBasketball();
  // The map is where the hunts and games start, and its pins are reached on foot.
  if (Below(3) == 0 && OnTheMap()) return WalkToPin();
  int roll = Below(1000);
  for (const auto& [share, action] : kShares) {
    if ((roll -= share) < 0) return (this->*action)();
  }
}

// Up to `sample` things within reach, in no order.
std::vector<Monkey::Target> Monkey::Reachable(size_t sample) {
  std::vector<Ref<Component>> components = SceneObject::FindAllAnywhere<Component>();
  std::erase_if(components, [](const Ref<Component>& component) { return !TakesTaps(component); });
  std::shuffle(components.begin(), components.end(), _dice);
  std::vector<Target> reachable;
  for (size_t i = 0; i < components.size() && reachable.size() < sample; ++i) {
    const auto shown = ScreenReader::Locate(components[i]->Object());
    const auto point = shown ? ScreenReader::ReachablePoint(*shown) : std::nullopt;
    if (point) reachable.push_back({shown->object, *point});
  }
  return reachable;
}

// Of up to `sample` things within reach, the one tapped least on this screen: that leads deeper than pure chance does.
std::optional<Monkey::Target> Monkey::PickTarget(size_t sample) {
  const std::vector<Target> reachable = Reachable(sample);
  if (reachable.empty()) return std::nullopt;
  return std::ranges::min(reachable, {}, [&](const Target& target) { return TapsOf(target); });
}

// Some screens lie on a long road that chance seldom follows to its end: there the monkey mostly takes one of its
// steps that is in reach.
std::optional<Monkey::Target> Monkey::NextOnRoad() {
  const auto road = std::ranges::find_if(kRoads, [&](const Road& road) { return _screen.starts_with(road.screen); });
  if (road == std::end(kRoads) || (road->makesVideo && !_options.makesVideos) || Below(10) >= road->takenInTen) {
    return std::nullopt;
  }
  std::vector<Target> steps = Reachable(SIZE_MAX);
  std::erase_if(steps, [&](const Target& target) { return !IsStepOf(*road, target.object); });
  // At the list's place now: it may be covered or gone by the time a steady aim is had.
  const std::optional<Vector2> list =
      steps.empty() && !road->list.empty() ? _rig.app->PointOf(road->list) : std::nullopt;
  if (list) {
    Say(Format("scroll {0}", road->list));
    _rig.app->WheelAt(*list, -2);
  }
  if (steps.empty()) return std::nullopt;
  return steps[Below(static_cast<int>(steps.size()))];
}

int& Monkey::TapsOf(const Target& target) { return _taps[_screen + " " + target.object->Path()]; }

// The map shows, and nothing covers it.
bool Monkey::OnTheMap() const {
  return (_screen == kMapPopup || _screen == kCollectPage) && !SceneObject::FindAllAnywhere<MapPinBase>().empty();
}

// Mostly the least tried of all that is in reach, at times of a few. Where all has been tried often, there is more
// to find elsewhere.
void Monkey::Tap() {
  std::optional<Target> target = NextOnRoad();
  const bool onRoad = target.has_value();
  if (!onRoad) target = PickTarget(Below(4) == 0 ? 3 : SIZE_MAX);
  if (!target) return CheckForWayOut();
  int& taps = TapsOf(*target);
  if (!onRoad && taps >= kTriedEnough && Below(2) == 0) return Back();
  if (target->object->Path().starts_with(kRewardedAdvert) && Below(4) != 0) return WatchAdvert();
  Say("tap " + target->object->Path());
  ++taps;
  // The tap may end the object, so what it is is read before.
  const std::string name = target->object->Name();
  _rig.app->TapAt(target->point);
  // A player who starts a recording lets it run a while, and one who uploads waits for the answer.
  if (name == kRecordButton && _options.makesVideos) _rig.app->Wait(1 + Below(6));
  if (name == kUploadButton && _options.makesVideos) AwaitUpload();
}

// There is nothing to tap. That must pass by itself, or with the back key.
void Monkey::CheckForWayOut() {
  Say("wait for something to tap");
  for (int halfSeconds = 1; halfSeconds <= 240; ++halfSeconds) {
    _rig.app->Wait(0.5);
    if (halfSeconds % 20 == 0) _rig.app->Back();
    if (PickTarget(1) || _rig.HasQuit()) return;
  }
  Find(Format("step {0}: there is no way out of {1}", _step, CurrentScreen()));
  Relaunch();
}

// Once for each stretch of time that some work stays open past the limit.
void Monkey::WatchWork() {
  const double open = Background::LongestOpen();
  if (open < _options.hungAfter) {
    _hungWorkFound = false;
  } else if (!std::exchange(_hungWorkFound, true)) {
    Find(Format("step {0} on {1}: work off the main thread has been under way for {2} s", _step, _screen,
                static_cast<int>(open)));
  }
}

Vector2 Monkey::AnyPoint() {
  const int x = Below(static_cast<int>(Screen::Size().x));
  return {x, Below(static_cast<int>(Screen::Size().y))};
}

void Monkey::TapAnywhere() {
  const Vector2 point = AnyPoint();
  Say(Format("tap at {0}, {1}", point.x, point.y));
  _rig.app->TapAt(point);
}

void Monkey::Drag() {
  const Vector2 from = AnyPoint();
  const Vector2 to = AnyPoint();
  const bool turning = Below(3) == 0;
  Say(turning ? "turn" : "drag");
  _rig.app->Drag(from, to, 1 + Below(12), turning ? Input::Button::Secondary : Input::Button::Primary);
}

// Mostly what a player would type into that field, where the field asks for something; else anything at all.
void Monkey::Type() {
  static const std::string kTexts[] = {"",
                                       "   ",
                                       "산책하는 고양이",
                                       "01055556666",
                                       "monkey@trovi.example",
                                       "😀👩‍👩‍👧‍👦🇰🇷",
                                       "<color=#f00><size=900>큰<img src=x></b>",
                                       "&%+{}{0}{1:N0}%zz='\"\\",
                                       std::string(5000, '9')};
  const Ref<InputField> field = InputField::Focused();
  const std::optional<std::string> fitting = field ? FittingText(field->Object()->Name()) : std::nullopt;
  if (fitting && Below(4) != 0) {
    Say("type into " + field->Object()->Name());
    ScreenReader::ReplaceTypedText(*fitting);
  } else {
    const int index = Below(std::size(kTexts));
    Say(Format("type text {0}", index));
    ScreenReader::ReplaceTypedText(kTexts[index]);
  }
  _rig.app->Press(Below(2) ? Key::Enter : Key::Tab);
}

// By the field's name, as a player reads its label.
std::optional<std::string> Monkey::FittingText(std::string field) {
  static const std::string kAmounts[] = {"1", "100", "300", "0.5"};
  std::ranges::transform(field, field.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto says = [&](std::string_view word) { return field.find(word) != std::string::npos; };
  if (says("password") || says("pw")) return kPassword;
  if (says("promotion") || says("authorization")) return std::nullopt;
  if (says("otp") || says("code")) return CodeNow();
  if (says("hash")) return "#산책하는원숭이 #트로비";
  if (says("amount") || says("qrb") || says("exchange") || says("count")) return kAmounts[Below(std::size(kAmounts))];
  if (says("address")) return kOutsideAddress;
  if (says("phone")) return "01055556666";
  if (says("email")) return "monkey@trovi.example";
  if (says("birthday")) return "19990101";
  if (says("nick")) return Format("산책원숭이{0}", Below(1000));
  return std::nullopt;
}

// The code an authenticator shows now for the member's secret, registered or pending.
std::optional<std::string> Monkey::CodeNow() {
  const Json otp = _rig.server.Member()["otp"];
  for (const char* key : {"secret", "pending"}) {
    const std::string secret = otp[key].AsString();
    if (!secret.empty()) return OathCode(secret, _rig.server.Now());
  }
  return std::nullopt;
}

void Monkey::Walk() {
  static constexpr Key kArrows[] = {Key::Left, Key::Right, Key::Up, Key::Down};
  const Key key = kArrows[Below(4)];
  Say("hold an arrow key");
  Input::PostKey(key, true);
  _rig.app->Step(1 + Below(90));
  Input::PostKey(key, false);
}

// A walk of a few minutes, to just south of a pin on the map, and mostly a tap on it there, as a player goes for one.
void Monkey::WalkToPin() {
  const Ref<MapPinBase> pin = PinToWalkTo();
  if (!pin) return Walk();
  Say("walk to the pin " + pin->Object()->Path());
  const Vector2 place = pin->Pos();
  _rig.phone.location->MoveTo(Geo::Destination(GeoPoint(place), 0.06, 180));
  _rig.app->Wait(1);
  // Pins are pooled and laid out again as the player moves, so the one there now is looked up by its place.
  const std::vector<Ref<MapPinBase>> pins = SceneObject::FindAllAnywhere<MapPinBase>();
  const auto there = std::ranges::find(pins, place, &MapPinBase::Pos);
  const std::optional<Vector2> point = there != pins.end() ? UncoveredPointOf(**there) : std::nullopt;
  if (!point || Below(4) == 0) return;
  Say("tap the pin");
  _rig.app->TapAt(*point);
}

// Mostly one of the kinds sought where the map shows one, else any pin but the player's own.
Ref<MapPinBase> Monkey::PinToWalkTo() {
  std::vector<Ref<MapPinBase>> pins = SceneObject::FindAllAnywhere<MapPinBase>();
  std::erase_if(pins, [](const Ref<MapPinBase>& pin) { return pin->Type() == kOwnPin; });
  if (pins.empty()) return nullptr;
  std::vector<Ref<MapPinBase>> sought;
  for (const Ref<MapPinBase>& pin : pins) {
    if (std::ranges::find(kPinsSought, pin->Type()) != std::end(kPinsSought)) sought.push_back(pin);
  }
  const auto& from = !sought.empty() && Below(3) != 0 ? sought : pins;
  return from[Below(static_cast<int>(from.size()))];
}

// Where the collider's middle shows, when it is in view and takes taps.
std::optional<Vector2> Monkey::OnScreen(const Ref<Collider>& collider) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !collider || !collider->Enabled() || !collider->Object()->ActiveInHierarchy()) return std::nullopt;
  const Vector3 point = camera->WorldToScreen(collider->WorldBounds().center);
  const bool shows =
      point.z > 0 && point.x >= 0 && point.y >= 0 && point.x < Screen::Size().x && point.y < Screen::Size().y;
  return shows ? std::optional<Vector2>(Vector2{point.x, point.y}) : std::nullopt;
}

// Things in the world, such as the map's pins and a hunt's monsters, take taps through their colliders.
void Monkey::TapTheWorld() {
  std::vector<Vector2> points;
  for (const Ref<Collider>& collider : SceneObject::FindAllAnywhere<Collider>()) {
    if (const std::optional<Vector2> point = OnScreen(collider)) points.push_back(*point);
  }
  if (points.empty()) return TapAnywhere();
  const Vector2 point = points[Below(static_cast<int>(points.size()))];
  Say(Format("tap the world at {0}, {1}", point.x, point.y));
  _rig.app->TapAt(point);
}

bool Monkey::InAHunt() const {
  const Ref<ARViewGameManager> game = ARViewGameManager::Instance();
  const auto popups = UIPopupManager::Instance();
  return game && !QuarnoMessageBox_new::IsLaunchMessagebox() && !(popups && popups->GetLastPopUp());
}

// What the hunt asks for now; once the fight is over, the wait for its result.
void Monkey::Hunt() {
  const Ref<ARViewGameManager> game = ARViewGameManager::Instance();
  if (game->CurStateType == ARViewGameManager::STATE::FindingMonster && game->MonsterObject) {
    return FaceTheMonster(game);
  }
  if (game->CurStateType == ARViewGameManager::STATE::Battle && game->Screen()) return HitAMarker(game);
  Wait();
}

// Turns the phone to the monster, as a player follows the radar, and mostly taps it once it is framed.
void Monkey::FaceTheMonster(const Ref<ARViewGameManager>& game) {
  if (!game->ArCamera) return Tap();
  Say("turn to the monster");
  const Ref<Camera> camera = game->ArCamera;
  const Ref<SceneObject> monster = game->MonsterObject->Object();
  Use<platform::PhoneAim>().LookAlong(monster->Position() - camera->Object()->Position(), camera->Object()->Rotation());
  _rig.app->Wait(0.5 + Below(3) * 0.5);
  if (!monster || !camera || Below(4) == 0) return;
  const Vector3 point = camera->WorldToScreen(monster->Position());
  if (point.z <= 0) return;
  Say("tap the monster");
  _rig.app->TapAt({point.x, point.y});
}

// Waits for a marker to come out and taps its aim once its ring has closed by a random share, early or late as a
// player's thumb is.
void Monkey::HitAMarker(const Ref<ARViewGameManager>& game) {
  Say("hit a marker");
  // Seconds left on the ring: mostly in its last stretch, where a hit grades best, at times far too early.
  const float left =
      Below(5) == 0 ? 1.f + static_cast<float>(Below(20)) / 10.f : kMarkerLine + static_cast<float>(Below(50)) / 100.f;
  const auto hit = [&] {
    if (!game || !game->Screen()) return true;
    for (const Ref<ARViewMarker>& marker : game->Screen()->MarkerScripts) {
      if (!marker || !marker->Object()->ActiveSelf() || marker->IsResolved()) continue;
      if (marker->MarkerTimer() > left) continue;
      const Ref<SceneObject> aim = Util::GetChildObject(marker->Object(), ARViewMarker::AIM_BUTTON);
      const auto shown = aim ? ScreenReader::Locate(aim) : std::nullopt;
      const auto point = shown ? ScreenReader::ReachablePoint(*shown) : std::nullopt;
      if (!point) continue;
      Say(Format("hit the marker with {0} s left", marker->MarkerTimer()));
      _rig.app->TapAt(*point);
      return true;
    }
    return false;
  };
  for (int frame = 0; frame < kMarkerWaitFrames && !hit(); ++frame) _rig.app->Step();
}

// From the mascot's summoning to the end of the clock, with nothing over the field.
bool Monkey::InABasketballGame() const {
  using enum UIBasketBall::GAME_STATE;
  const Ref<UIBasketBall> screen = SceneObject::FindAnywhere<UIBasketBall>();
  const auto popups = UIPopupManager::Instance();
  if (!screen || (popups && popups->GetLastPopUp()) || QuarnoMessageBox_new::IsLaunchMessagebox()) return false;
  const UIBasketBall::GAME_STATE state = screen->CurrentState();
  return state == Start || state == PibboBallChange || state == CountDown || state == Play;
}

void Monkey::PlayBasketball() {
  const Ref<UIBasketBall> screen = SceneObject::FindAnywhere<UIBasketBall>();
  const Ref<BasketBallManager> game = BasketBallManager::Instance();
  const Ref<Basketball> ball = game ? game->BbStageState.BasketBall : nullptr;
  const bool ready = screen->CurrentState() == UIBasketBall::GAME_STATE::Play && ball &&
                     ball->Object()->ActiveInHierarchy() && !ball->IsThrown();
  if (!ready) return Wait();
  // A swipe up the middle, of about the length that carries the ball into the basket, as a player's who has the
  // knack: a game is won by a few goals in a row.
  const Vector2 size = Screen::Size();
  const Vector2 from{size.x / 2 + static_cast<float>(Below(5) - 2), size.y / 9};
  const Vector2 to{from.x + static_cast<float>(Below(5) - 2), size.y * static_cast<float>(500 + Below(16)) / 900};
  Say("throw the ball");
  _rig.app->Drag(from, to);
}

// Until the upload is answered, by a notice or by the maker closing: the clip is made and sent in real time.
void Monkey::AwaitUpload() {
  Say("wait for the upload");
  if (!_uploadsBefore) _uploadsBefore = _rig.server.Count(kUploadCommand);
  const auto popups = UIPopupManager::Instance();
  const Ref<UIPopupBase> below = popups ? popups->GetLastPopUp() : nullptr;
  const auto answered = [&] {
    const bool noticed = QuarnoMessageBox_new::IsLaunchMessagebox() || (popups && popups->GetLastPopUp() != below);
    return noticed || !UIMakeVideo::IsActive() || CurrentScreen() != kUploadPanel;
  };
  _rig.app->WaitInRealTime(answered, kUploadSeconds);
}

// An upload that the server took ends the maker, and counts as a screen of its own.
void Monkey::CountUpload() {
  if (!_uploadsBefore || UIMakeVideo::IsActive()) return;
  if (_rig.server.Count(kUploadCommand) > *std::exchange(_uploadsBefore, std::nullopt)) _screens.insert(kUploadedVideo);
}

// Mostly to its end, for the reward that waits behind it.
void Monkey::WatchAdvert() {
  Say("watch the advert");
  _rig.app->Wait(kAdvertSeconds);
}

void Monkey::Back() {
  Say("back");
  _rig.app->Back();
}

void Monkey::Wait() {
  Say("wait");
  _rig.app->Step(Below(120));
}

void Monkey::Pause() {
  const int seconds = Below(4) == 0 ? 600 + Below(100000) : Below(300);
  Say(Format("pause for {0} s", seconds));
  _rig.server.AdvanceClock(seconds);
  _rig.app->Pause(seconds);
}

void Monkey::JumpClock() {
  const int seconds = Below(400);
  Say(Format("skip {0} s", seconds));
  _rig.server.AdvanceClock(seconds);
  _rig.app->Skip(seconds);
}

void Monkey::Say(const std::string& action) {
  std::string line = Format("{0} on {1}: {2}", _step, _screen, action);
  if (_say) _say(line);
  _recent.push_back(std::move(line));
  if (_recent.size() > kActionsRecalled) _recent.pop_front();
}

// A run does not repeat to the frame where the player threads take part, so a finding says what led to it.
void Monkey::Find(const std::string& finding) {
  _findings.push_back(finding + "\n    after: " + Join({_recent.begin(), _recent.end()}, "\n           "));
}

void Monkey::OnLine(Log::Level level, std::string_view line) {
  if (level == Log::Level::Fault) Find(Format("step {0} on {1}: {2}", _step, _screen, line));
}

}  // namespace Trovi
