/*
 * Adds gallery entries that put the second game's screens and effects on show without a player.
 * Popup, coin burst and snapshot list are built on a bare stage; the game entries load the real
 * scene and let FindTokenCourse press its buttons on a timetable up to the wanted moment. The
 * course is one shared object for the run, so its moment is set before the scene load that reads
 * it.
 */
#include "ar_games/second_game/second_game_gallery.h"

#include <memory>

#include "api/video_list.h"
#include "ar_games/second_game/effects/disp_coin_effect.h"
#include "ar_games/second_game/popups/ui_ar_game_popup.h"
#include "ar_games/second_game/snapshots/ar_view_scroller.h"
#include "ar_games/second_game/token_find_data_manager.h"
#include "ar_games/second_game/token_find_manager.h"
#include "ar_games/second_game/ui_find_token.h"
#include "engine/base/per_run.h"
#include "engine/scene/gallery.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "main/home/videos/video_thumb_url.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

constexpr char kStage[] = "gallery/ar_games/ArGameStage";
constexpr char kScene[] = "TokenFindScene";

void ShowArGamePopup() {
  const Ref<SceneObject> stage = SceneObject::Instantiate(kStage);
  const auto close = UIArGamePopup::ButtonCallback::Unowned([](Ref<UIArGamePopup> popup) { popup->Close(); });
  // The stage's canvas is passed so that the manager does not pick the first one it finds.
  UIArGamePopupManager::GetInstance()->Show("토큰을 모두 찾았어요!\n한 번 더 도전해 볼까요?",
                                            {"다시 하기", "그만하기", "닫기"}, {close, close},
                                            stage->Find("ArGameCanvas"));
}

// Two bursts over the street, one climbing to the top bar and one falling to the foot, caught in mid-flight.
void ShowCoinBurst() {
  const Ref<SceneObject> canvas = SceneObject::Instantiate(kStage)->Find("ArGameCanvas");
  const Vector2 screen = Screen::Size();
  // Heights go from 0.35 to 0.9 of the screen here and from 0.7 to 0.1 in the next call, so one
  // burst drops before it climbs and the other pops up before it falls.
  DispCoinEffect::FlyCoin(6, canvas, {screen.x * 0.3f, screen.y * 0.35f, 0}, {screen.x * 0.8f, screen.y * 0.9f, 0},
                          1.2f);
  DispCoinEffect::FlyCoin(6, canvas, {screen.x * 0.6f, screen.y * 0.7f, 0}, {screen.x * 0.2f, screen.y * 0.1f, 0},
                          1.2f);
}

// The videos near the sandbox's town. The cells take a marker's thumbnail address as it stands, so these markers carry
// the whole address.
void ShowSnapshotList() {
  const Ref<SceneObject> stage = SceneObject::Instantiate(kStage);
  auto& api = GetApi<API::GetVideoAllList>();
  api.RequestData().limit = 10;
  api.RequestData().sort_type = "DIST";
  api.RequestData().lat = "37.5665";
  api.RequestData().lng = "126.9780";
  // The handler is set before the request goes out, so that the reply finds it; the list gets its
  // controller and rows only then.
  api.CompleteMsg =
      Callback<void(const API::GetVideoAllListResponse&)>::Unowned([stage](const API::GetVideoAllListResponse& reply) {
        std::vector<ARViewListItemData> rows;
        // Copied, because the thumbnail address is rewritten for the marker. A row's index is the
        // count before it is added, so rows number from 0.
        for (auto video : reply.data) {
          video.thumb_url = VideoThumbUrl(video.thumb_url);
          rows.emplace_back(static_cast<int>(rows.size()), 0.f, video.title, std::make_shared<VideoMapMarker>(video));
        }
        const auto controller = stage->AddComponent<ARViewScrollerController>();
        controller->Bind(stage->Find<RecyclingList>("Snapshot_List"), std::move(rows));
      });
  api.Request();
}

// Plays the second game's scene up to a moment, as a player's taps would.
struct FindTokenCourse : Tracked {
  // Help stops at the opening screen; the others share the three taps, and Quiz and Fail go one
  // step further.
  enum class Moment { Help, Search, Quiz, Fail };
  Moment moment = Moment::Help;

  void Loaded(const std::string& scene) {
    if (scene != kScene) return;
    // Taken off after the first match, so that a later load of the scene is not played through.
    Scenes::OnLoaded().Remove(this, &FindTokenCourse::Loaded);
    const auto screen = SceneObject::FindAnywhere<UIFindToken>();
    if (!screen || moment == Moment::Help) return;
    screen->After(0.1, {screen, [screen] { screen->OnClickHelpCloseButton(); }});
    screen->After(0.7, {screen, [screen] { screen->OnClickSummonButton(); }});
    screen->After(3.2, {screen, [screen] { screen->OnClickStartButton(); }});
    if (moment == Moment::Fail) {
      // Cuts the remaining time short, 3.3 seconds after the start button, instead of waiting for
      // it to run out.
      screen->After(6.5, {screen, [] { TokenFindManager::Instance()->RemainedTime = 0.2f; }});
    } else if (moment == Moment::Quiz) {
      screen->After(9, {screen, [screen] { OpenFirstPortal(*screen); }});
    }
  }

  // The portals come and go; with none up yet, the next look is half a second later.
  static void OpenFirstPortal(UIFindToken& screen) {
    // The first active portal in pool order is opened and the search ends; otherwise the method
    // books itself again until one is up.
    for (const Ref<SceneObject>& portal : TokenFindManager::Instance()->BlackholePool()) {
      if (portal->ActiveSelf()) {
        screen.StartRoutine(screen.OpenPortal(true, portal));
        return;
      }
    }
    const Ref<UIFindToken> again(&screen);
    screen.After(0.5, {again, [again] { OpenFirstPortal(*again); }});
  }
};

void ShowFindToken(FindTokenCourse::Moment moment) {
  TokenFindDataManager::SetMiningToken(false, "gallery", "");
  auto& course = PerRun<FindTokenCourse>();
  course.moment = moment;
  // Listening starts before the load, so that the course cannot miss it.
  Scenes::OnLoaded().Add(&course, &FindTokenCourse::Loaded);
  Scenes::Load(kScene);
}

}  // namespace

void AddSecondGameGallery() {
  using Moment = FindTokenCourse::Moment;
  // The sandbox knows no game of the gallery's made-up session, so its result is answered here.
  const GalleryEntry::Answer noTokens = {.command = "AI321",
                                         .reply = R"({"result":"ok","result_text":"","token_count":"",)"
                                                  R"("mb_token_count":"0","symbol":"QRB","token_image_url":""})"};
  // The game scene and the snapshot list are staged signed in; the popup and the coin burst start
  // from an empty stage.
  AddToGallery({"ar_games/find_token_help", [] { ShowFindToken(Moment::Help); }, Stage::SignedIn, 1.5});
  AddToGallery({"ar_games/find_token_search", [] { ShowFindToken(Moment::Search); }, Stage::SignedIn, 9});
  AddToGallery({"ar_games/find_token_quiz", [] { ShowFindToken(Moment::Quiz); }, Stage::SignedIn, 19});
  // Only this entry brings the canned reply, as its course lets the time run out.
  AddToGallery({"ar_games/find_token_fail", [] { ShowFindToken(Moment::Fail); }, Stage::SignedIn, 9, {noTokens}});
  AddToGallery({"ar_games/ar_game_popup", Action::Unowned(&ShowArGamePopup), Stage::Empty, 1});
  AddToGallery({"ar_games/coin_burst", Action::Unowned(&ShowCoinBurst), Stage::Empty, 0.45});
  AddToGallery({"ar_games/ar_snapshot_list", Action::Unowned(&ShowSnapshotList), Stage::SignedIn, 3});
}

}  // namespace Trovi
