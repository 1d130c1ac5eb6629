/*
 * Shows banners, interstitials and rewarded videos as still pictures on overlays made from scene
 * templates. Each advert owns a PictureFetch, which downloads from an address in the
 * configuration, decodes in the background and answers with a picture or an error. A banner
 * appears as soon as its picture arrives, while the other two hold theirs until Show. Closing an
 * interstitial uses its picture up until the next Load, whereas a rewarded video loads the next
 * one by itself.
 */
#include "platform/desktop/sheet_adverts.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/background.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/configuration.h"
#include "platform/http.h"

namespace platform {

using namespace engine;

namespace {

// Adverts lie over everything the app draws, and below the store's own dialog.
constexpr int kBannerOrder = 29000;
// Above the banner's order, so that a full-screen sheet covers a strip that is showing.
constexpr int kSheetOrder = 29500;
constexpr double kFetchSeconds = 10;
// A rewarded video pays once it has played this long.
constexpr int kRewardedSeconds = 5;

// Fetches the advert's picture; the answer is null when there is none to be had. The interstitial and the rewarded
// video show the same picture, which is then held once.
class PictureFetch : public Tracked {
 public:
  using Fetched = Callback<void(TexturePtr picture, const std::string& error)>;

  // A new fetch replaces the one under way, whose callback is then not called.
  void Fetch(const std::string& address, Fetched fetched) {
    Cancel();
    _fetched = std::move(fetched);
    _call = Http::Client().Send({.url = address, .timeOut = kFetchSeconds}, {this, &PictureFetch::Arrived});
  }
  // A picture still being decoded is then dropped when it is done.
  void Cancel() {
    _call.Cancel();
    _fetched = nullptr;
    ++_fetchNumber;
  }
  ~PictureFetch() override { _call.Cancel(); }

 private:
  // A full-screen picture takes tens of milliseconds to decode: that is done off the main thread, so that the
  // screens under way keep their frames.
  void Arrived(const HttpResponse& response) {
    // Take empties _fetched before the call, so the callback may start another fetch from within.
    if (!response.Ok()) return _fetched.Take()(nullptr, response.error);
    RunInBackground<TexturePtr>([file = response.body] { return Texture::DecodeShared(file); },
                                {this, [this, number = _fetchNumber](TexturePtr picture) {
                                   // A decode begun as number 3 finds the count at 4 after a
                                   // Cancel or another Fetch, and returns without touching the
                                   // newer callback.
                                   if (number != _fetchNumber || !_fetched) return;
                                   _fetched.Take()(picture, picture ? "" : "the picture cannot be decoded");
                                 }});
  }

  HttpCall _call;
  Fetched _fetched;
  int _fetchNumber = 0;
};

// Null when the template cannot be instantiated, which each caller checks. The template needs an
// "Advert_Img" child for the picture.
Ref<SceneObject> ShowOverTheApp(std::string_view path, int order, const TexturePtr& picture) {
  const Ref<SceneObject> shown = SceneObject::Instantiate(path);
  if (!shown) return nullptr;
  shown->KeepAcrossScenes();
  shown->Set("sortingOrder", order);
  shown->Child<Image>("Advert_Img")->SetTexture(picture);
  return shown;
}

class SheetBanner final : public BannerView {
 public:
  explicit SheetBanner(BannerOptions options) : _options(std::move(options)) {}
  ~SheetBanner() override { Stop(); }

  void Load() override {
    // While a strip is up, loading again does nothing; Stop has to remove it first.
    if (_strip) return;
    _fetch.Fetch(Use<Configuration>().Text("advert_banner_url"), {this, &SheetBanner::Arrived});
  }
  void Stop() override {
    // Cancelled as well, so that a picture arriving late does not bring the banner back.
    _fetch.Cancel();
    if (_strip) _strip->Destroy();
    _strip = nullptr;
  }
  void Pause() override { _paused = true; }
  void Resume() override { _paused = false; }

 private:
  void Arrived(TexturePtr picture, const std::string& error) {
    if (!picture) return Log::Info("The banner " + _options.placementId + " got no advert: " + error);
    _strip = ShowOverTheApp("ui/phone/AdvertBanner", kBannerOrder, picture);
    if (!_strip) return;
    // The routine is started on the strip itself, so each strip has a refresh clock of its own.
    _strip->AddComponent<Component>()->StartRoutine(Refresh(_options.refreshSeconds));
    OnAdReceiveSuccess();
  }

  // Each round reports another advert received, though the picture stays the same; 0 seconds or
  // less reports none. A pause drops reports but does not stop the clock: with 30 seconds, a pause
  // from 50 to 70 skips the report at 60, and the next comes at 90.
  Routine Refresh(double seconds) {
    while (seconds > 0) {
      co_await RealSeconds(seconds);
      if (!_paused) OnAdReceiveSuccess();
    }
  }

  BannerOptions _options;
  PictureFetch _fetch;
  Ref<SceneObject> _strip;
  bool _paused = false;
};

class SheetInterstitial final : public Interstitial {
 public:
  explicit SheetInterstitial(InterstitialOptions options) : _options(std::move(options)) {}
  ~SheetInterstitial() override {
    if (_sheet) _sheet->Destroy();
  }

  void Load() override {
    // The old picture goes at once, so it cannot be shown while the new one is on its way.
    _picture = nullptr;
    _fetch.Fetch(Use<Configuration>().Text("advert_interstitial_url"), {this, &SheetInterstitial::Arrived});
  }

  void Show() override {
    if (_picture && !_sheet) _sheet = ShowOverTheApp("ui/phone/AdvertSheet", kSheetOrder, _picture);
    // Reached without a picture as well as without a template. The failure is reported in the next
    // frame, after Show has returned.
    if (!_sheet) return CallNextFrame({this, [this] { OnOpenFailed("the advert has not loaded"); }});
    _sheet->Set("closeOnLeft", _options.closeButtonOnLeft);
    // The option holds the colour without its sign: "102030" becomes "#102030". An empty one keeps
    // the template's own backdrop.
    if (!_options.backgroundColor.empty()) _sheet->Set("backdrop", "#" + _options.backgroundColor);
    _sheet->Child<Button>("Close_Btn")->OnClick.Add(this, [this] { Close("CLOSE"); });
    _sheet->Child<Button>("Skip_Btn")->OnClick.Add(this, [this] { Close("SKIP"); });
  }

 private:
  void Arrived(TexturePtr picture, const std::string& error) {
    _picture = std::move(picture);
    // A failed load is reported through the same event as a failed Show.
    if (!_picture) return OnOpenFailed(error);
    OnLoaded();
  }

  // The sheet and the picture are cleared before OnClosed, so a listener may call Load right away.
  // Another Show needs that Load first.
  void Close(const std::string& closeType) {
    _sheet->Destroy();
    _sheet = nullptr;
    _picture = nullptr;
    OnClosed(closeType);
  }

  InterstitialOptions _options;
  PictureFetch _fetch;
  TexturePtr _picture;
  Ref<SceneObject> _sheet;
};

// The rewarded video: the interstitial's picture on a sheet that counts down before it may be closed. Skipping it
// early pays nothing; showing one that has not loaded fails.
class SheetRewardedVideo final : public RewardedVideo {
 public:
  ~SheetRewardedVideo() override {
    if (_sheet) _sheet->Destroy();
  }

  void Initialize(const std::string& gameId) override {
    // Only a warning, since the id plays no part in fetching the picture.
    if (gameId.empty()) Log::Warning("The rewarded videos have no game id");
    Load();
  }
  // False while a sheet is up, although the picture is still held then.
  bool IsReady(const std::string& /*placementId*/) const override { return _picture && !_sheet; }

  void Show(const std::string& placementId) override {
    _placementId = placementId;
    if (IsReady(placementId)) _sheet = ShowOverTheApp("ui/phone/RewardedSheet", kSheetOrder, _picture);
    if (!_sheet) return CallNextFrame({this, [this] { Finish(ShowResult::Failed); }});
    _sheet->Child<Button>("Skip_Btn")->OnClick.Add(this, [this] { Finish(ShowResult::Skipped); });
    const Ref<Button> close = _sheet->Child<Button>("Close_Btn");
    close->OnClick.Add(this, [this] { Finish(ShowResult::Finished); });
    // Close is the button that pays, so it stays locked until CountDown has run out. Skip works
    // from the start.
    close->SetInteractable(false);
    _sheet->AddComponent<Component>()->StartRoutine(CountDown(_sheet, kRewardedSeconds));
    OnStarted(placementId);
  }

 private:
  void Load() {
    _picture = nullptr;
    _fetch.Fetch(Use<Configuration>().Text("advert_interstitial_url"), {this, &SheetRewardedVideo::Arrived});
  }

  void Arrived(TexturePtr picture, const std::string& error) {
    _picture = std::move(picture);
    if (!_picture) return OnError("the rewarded video did not load: " + error);
    OnReady(kPlacement);
  }

  // With 5 seconds the text counts 5, 4, 3, 2, 1, each for a second, and then Close is unlocked.
  // The routine is static and keeps its own reference to the sheet, so it needs nothing of the
  // advert.
  static Routine CountDown(Ref<SceneObject> sheet, int seconds) {
    const Ref<Text> left = sheet->Child<Text>("Countdown_Text");
    for (; seconds > 0; --seconds) {
      left->SetText(std::to_string(seconds) + "초 후 보상");
      co_await RealSeconds(1);
    }
    left->SetText("보상 지급 완료");
    sheet->Child<Button>("Close_Btn")->SetInteractable(true);
  }

  // Closed, skipped and failed shows all end here. Load comes before OnFinished, so a listener
  // finds the used picture gone and the next one already requested.
  void Finish(ShowResult result) {
    if (_sheet) _sheet->Destroy();
    _sheet = nullptr;
    Load();
    OnFinished(_placementId, result);
  }

  // OnReady names this fixed placement, while OnStarted and OnFinished pass on the id given to
  // Show.
  static constexpr const char* kPlacement = "rewardedVideo";
  PictureFetch _fetch;
  TexturePtr _picture;
  Ref<SceneObject> _sheet;
  std::string _placementId;
};

// Keeps no state: each call makes a new advert with its own fetch and picture, owned by the
// caller.
class SheetAdverts final : public AdvertService {
 public:
  std::shared_ptr<BannerView> MakeBanner(const BannerOptions& options) override {
    return std::make_shared<SheetBanner>(options);
  }
  std::shared_ptr<Interstitial> MakeInterstitial(const InterstitialOptions& options) override {
    return std::make_shared<SheetInterstitial>(options);
  }
  std::shared_ptr<RewardedVideo> MakeRewardedVideo() override { return std::make_shared<SheetRewardedVideo>(); }
};

}  // namespace

std::shared_ptr<AdvertService> MakeSheetAdverts() { return std::make_shared<SheetAdverts>(); }

}  // namespace platform
