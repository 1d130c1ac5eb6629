/*
 * Registers gallery entries that show the recognition hunt at its stages, from the intro to a win
 * or a loss. Each fills the manager's hand-off and the held picture before it loads the scene. The
 * winning one also listens for the load, then polls until the product is found and moves the game
 * on without a tap.
 */
#include "ar_games/recognition/recognition_gallery.h"

#include "ar_games/recognition/object_recognition_scene_manager.h"
#include "ar_games/recognition/recognition_states.h"
#include "ar_games/recognition/store_data_set.h"
#include "engine/base/per_run.h"
#include "engine/scene/gallery.h"
#include "engine/scene/scenes.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

using Manager = ObjectRecognitionSceneManager;

// Taps the tap target for the player as soon as the product is found, and the mascot comes out.
struct TapWhenFound : Tracked {
  void Loaded(const std::string& scene) {
    if (scene != "ObjectRecognitionScene") return;
    // The listener is one object for the run, so it leaves after the first hunt; otherwise it
    // would tap in later ones too.
    Scenes::OnLoaded().Remove(this, &TapWhenFound::Loaded);
    if (const Ref<Manager> game = Manager::Instance()) Look(game);
  }

  static void Look(const Ref<Manager>& game) {
    if (game->CurStateType() != Manager::RECOGNITION_STATE::TRACKING_SUCCESS_STATE) {
      game->After(0.25, {game, [game] { Look(game); }});
      return;
    }
    auto* success =
        static_cast<TrackingSuccessState*>(game->StateOf(Manager::RECOGNITION_STATE::TRACKING_SUCCESS_STATE));
    // Takes the path of a real tap: the ray state hides its tap target, the mascot shows, and
    // result 1 is sent a second later.
    success->ChangeDirectState(TrackingSuccessState::DIRECT_STATE::CLICK_STATE);
  }
};

// The bakery's strawberry cake hunt; with `held`, the cake's package is in view of the drawn street, turned.
void ShowHunt(bool held, int playTime = 60) {
  Manager::Statics() = {.DataSetName = std::string(StoreDataSet::NAME),
                        .ProductData = {.st_prd_name = "딸기 생크림 케이크", .st_prd_img_name = "strawberry_cake"},
                        .PlayTime = playTime,
                        .MiningSessionID = "gallery"};
  // The slot outlasts a scene, so a cake held by an earlier entry would still be in view of a hunt
  // that should find nothing.
  RecognitionFrames::Held().reset();
  if (held) {
    RecognitionFrames::Held() = RecognitionFrames::HeldPicture{
        "strawberry_cake", {.centre = {320, 240}, .scale = 0.6f, .degrees = 30, .covered = 1 / 3.f}};
  }
  Scenes::Load("ObjectRecognitionScene");
}

void ShowWonHunt() {
  // Added before the load is requested, so the notice cannot be missed.
  Scenes::OnLoaded().Add(&PerRun<TapWhenFound>(), &TapWhenFound::Loaded);
  ShowHunt(true);
}

}  // namespace

void AddRecognitionGallery() {
  // The sandbox knows no game of the gallery's made-up session, so its results are answered here.
  const GalleryEntry::Answer won = {
      .command = "AI322",
      .reply = R"({"result":"ok","result_text":"","token_count":"3","mb_token_count":"51","symbol":"TMQ",)"
               R"("token_image_url":"SERVER/pictures/token/TMQ.png","is_coupon":0,"is_token":1})"};
  // The time-out state shows its panel on the reply without reading any field.
  const GalleryEntry::Answer lost = {
      .command = "AI322",
      .reply = R"({"result":"ok","result_text":"","token_count":"","mb_token_count":"48","symbol":"TMQ",)"
               R"("token_image_url":"","is_coupon":0,"is_token":0})"};
  AddToGallery({"ar_games/recognition_intro", [] { ShowHunt(false); }, Stage::SignedIn, 1.5});
  AddToGallery({"ar_games/recognition_search", [] { ShowHunt(false); }, Stage::SignedIn, 7});
  AddToGallery({"ar_games/recognition_found", [] { ShowHunt(true); }, Stage::SignedIn, 7});
  AddToGallery({"ar_games/recognition_won", Action::Unowned(&ShowWonHunt), Stage::SignedIn, 11, {won}});
  // With a play time of 1, the search ends a second after the intro's 3 + 2 seconds, and result 0
  // goes out.
  AddToGallery({"ar_games/recognition_lost", [] { ShowHunt(false, 1); }, Stage::SignedIn, 10, {lost}});
}

}  // namespace Trovi
