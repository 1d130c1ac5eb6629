#include "ar_games/recognition/recognition_gallery.h"

#include "ar_games/recognition/object_recognition_scene_manager.h"
#include "ar_games/recognition/store_data_set.h"
#include "engine/scene/gallery.h"
#include "engine/scene/scenes.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

// The bakery's strawberry cake hunt; with `held`, the cake's package is in view of the drawn street, turned.
void ShowHunt(bool held) {
  ObjectRecognitionSceneManager::Statics() = {
      .DataSetName = std::string(StoreDataSet::NAME),
      .ProductData = {.st_prd_name = "딸기 생크림 케이크", .st_prd_img_name = "strawberry_cake"},
      .PlayTime = 60,
      .MiningSessionID = "gallery"};
  RecognitionFrames::Held().reset();
  if (held) {
    RecognitionFrames::Held() = RecognitionFrames::HeldPicture{
        "strawberry_cake", {.centre = {320, 240}, .scale = 0.6f, .degrees = 30, .covered = 1 / 3.f}};
  }
  Scenes::Load("ObjectRecognitionScene");
}

}  // namespace

void AddRecognitionGallery() {
  AddToGallery({"ar_games/recognition_intro", [] { ShowHunt(false); }, Stage::SignedIn, 1.5});
  AddToGallery({"ar_games/recognition_search", [] { ShowHunt(false); }, Stage::SignedIn, 7});
  AddToGallery({"ar_games/recognition_found", [] { ShowHunt(true); }, Stage::SignedIn, 7});
}

}  // namespace Trovi
