#include "ar_games/second_game/second_game_gallery.h"

#include <memory>

#include "api/video_list.h"
#include "ar_games/second_game/popups/ui_ar_game_popup.h"
#include "ar_games/second_game/snapshots/ar_view_scroller.h"
#include "engine/scene/gallery.h"
#include "main/home/videos/video_thumb_url.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

constexpr char kStage[] = "gallery/ar_games/ArGameStage";

void ShowArGamePopup() {
  const Ref<SceneObject> stage = SceneObject::Instantiate(kStage);
  const auto close = UIArGamePopup::ButtonCallback::Unowned([](Ref<UIArGamePopup> popup) { popup->Close(); });
  UIArGamePopupManager::GetInstance()->Show("토큰을 모두 찾았어요!\n한 번 더 도전해 볼까요?",
                                            {"다시 하기", "그만하기", "닫기"}, {close, close},
                                            stage->Find("ArGameCanvas"));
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
  api.CompleteMsg =
      Callback<void(const API::GetVideoAllListResponse&)>::Unowned([stage](const API::GetVideoAllListResponse& reply) {
        std::vector<ARViewListItemData> rows;
        for (auto video : reply.data) {
          video.thumb_url = VideoThumbUrl(video.thumb_url);
          rows.emplace_back(static_cast<int>(rows.size()), 0.f, video.title, std::make_shared<VideoMapMarker>(video));
        }
        const auto controller = stage->AddComponent<ARViewScrollerController>();
        controller->Bind(stage->Find<RecyclingList>("Snapshot_List"), std::move(rows));
      });
  api.Request();
}

}  // namespace

void AddSecondGameGallery() {
  AddToGallery({"ar_games/ar_game_popup", Action::Unowned(&ShowArGamePopup), Stage::Empty, 1});
  AddToGallery({"ar_games/ar_snapshot_list", Action::Unowned(&ShowSnapshotList), Stage::SignedIn, 3});
}

}  // namespace Trovi
