/*
 * Registers the leaflet components with the engine and adds five gallery entries for looking at
 * them. Two entries open the full-video scenes through the scene controller and need a signed-in
 * stage. The other three build the banner alone on an empty stage, from the sample event and
 * leaflet made here.
 */
#include "feed/leaflet/registration.h"

#include "core/player/player_info.h"
#include "core/scene/scene_controller.h"
#include "engine/scene/gallery.h"
#include "engine/scene/scene_object.h"
#include "feed/leaflet/full_video_bottom_banner.h"
#include "feed/leaflet/full_video_item.h"
#include "feed/leaflet/full_video_panel.h"

namespace Trovi {
namespace {

constexpr char kBannerStage[] = "gallery/fullvideo/BannerStage";

// The id must equal the eventId of the leaflet in ShowSampleBanner, 7001 in both, because the
// banner looks up a leaflet's event by that id.
API::GetMapDataResponse SampleEvents() {
  API::GetMapDataResponse events;
  events.eventList.push_back({.id = 7001,
                              .bannerType = "A",
                              .leafletGrade = "BRONZE",
                              .title = "모닝브루 아메리카노 1+1",
                              .contents = "영상을 끝까지 보면 전단 포인트를 드려요. 매장에서 이 화면을 보여 주세요.",
                              .untilDate = "2027.01.31 까지",
                              .pageUrl = "https://trovi.example/events/7001",
                              .duplication = "하루 한 번 받을 수 있어요"});
  return events;
}

// The map data goes in before the leaflet, so that the event can be found when DataProvider runs;
// the panel is launched once it has its content.
Ref<FullVideoBottomBanner> ShowSampleBanner() {
  const auto banner = SceneObject::Instantiate(kBannerStage)->Child("BottomBanner")->Require<FullVideoBottomBanner>();
  banner->SetMapData(SampleEvents());
  const FullVideoBottomBanner::LeafletData leaflet{.idx = 51, .eventId = 7001};
  banner->DataProvider(&leaflet);
  banner->LaunchPanel(true);
  return banner;
}

void OpenScene(SCENE_GENRE scene) { SceneController::GetInstance()->ChangeScene(scene); }

}  // namespace

void RegisterLeafletPanels() {
  RegisterComponents<FullVideoBottomBanner, FullVideoListBottomCoupon, FullVideoListItem, UISpreadFullVideoPanel,
                     UILeafletFullVideoPanel>();

  using Stage = GalleryEntry::Stage;
  AddToGallery({"feed/leaflet_full_video", [] { OpenScene(SCENE_GENRE::FullListLeaflet_ugui); }, Stage::SignedIn, 4});
  AddToGallery({"feed/leaflet_spread_full_video", [] { OpenScene(SCENE_GENRE::SpreadScene); }, Stage::SignedIn, 4});
  AddToGallery({"feed/leaflet_banner_locked", [] { ShowSampleBanner(); }, Stage::Empty, 2});
  // Starts exactly as the locked entry does and differs only in its name and last figure, since
  // the earn button unlocks by itself after the cool time.
  AddToGallery({"feed/leaflet_banner_unlocked", [] { ShowSampleBanner(); }, Stage::Empty, 8});
  AddToGallery({"feed/leaflet_banner_earned",
                [] {
                  // Hands the banner a reply made by hand instead of going through EarnLeaflet;
                  // "51" is the sample leaflet's idx as text.
                  const auto banner = ShowSampleBanner();
                  API::IssueLeafletResponse reply;
                  reply.my_leaflet_point = 12'530;
                  reply.notice_msg = "전단 포인트 30 TP를 받았어요!";
                  banner->AfterEarnLeaflet(reply, "51");
                },
                Stage::Empty, 0.45});
}

}  // namespace Trovi
