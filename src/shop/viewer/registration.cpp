#include "shop/viewer/registration.h"

#include <memory>

#include "core/config/global_config.h"
#include "engine/base/json.h"
#include "engine/scene/gallery.h"
#include "net/data_module/data_module.h"
#include "net/images/held_picture.h"
#include "net/request_cipher.h"
#include "platform/addresses.h"
#include "shop/viewer/ui_view_leaflet_popup.h"
#include "shop/viewer/view_leaflet_bottom_adver.h"
#include "shop/viewer/view_leaflet_panel.h"

namespace Trovi {
namespace {

constexpr char kPanelTemplate[] = "ui/prefab/leaflet/ViewLeafletPanel";

// What the gallery puts on show: the sandbox's first leaflet with its event, and the first of its public videos.
struct LiveLeaflet {
  int64_t idx = 0;
  Json event;
  Json video;
};

using Then = void (*)(const LiveLeaflet&);

std::string Absolute(const std::string& path) {
  return path.empty() || platform::IsWebAddress(path) ? path : GlobalConfig::GetInstance()->ContentsURLPrefix + path;
}

void WithVideo(LiveLeaflet leaflet, Then then) {
  DataModule::GetInstance()->LoadData_new(
      LOAD_DATA_API::LOAD_VIDEO_LIST, {{"sort_type", "RAND"}, {"end_cursor", ""}},
      DataModule::LoadCallback::Unowned([leaflet, then](bool success, const Json& answer, const std::string&) mutable {
        if (!success || answer["data"].Items().empty()) return;
        leaflet.video = answer["data"][0];
        then(leaflet);
      }));
}

// Asks the sandbox for its leaflets and videos, then shows them.
void WithLiveLeaflet(Then then) {
  DataModule::GetInstance()->LoadData_new(
      LOAD_DATA_API::MAP_RELATED_DATA, {},
      DataModule::LoadCallback::Unowned([then](bool success, const Json& answer, const std::string&) {
        if (!success || answer["leafletList"].Items().empty()) return;
        LiveLeaflet leaflet{.idx = answer["leafletList"][0]["idx"].AsInt64()};
        for (const Json& event : answer["eventList"].Items()) {
          if (event["id"].AsInt64() == answer["leafletList"][0]["eventId"].AsInt64()) leaflet.event = event;
        }
        WithVideo(std::move(leaflet), then);
      }));
}

// The marker's video address is sealed as the server sends it.
std::string SealedVideo(const LiveLeaflet& leaflet) {
  return RequestCipher::EncryptedString(Absolute(leaflet.video["video"].AsString()));
}

void OpenVideoLeaflet(const LiveLeaflet& leaflet) {
  API::GetVideoAllListResponse::Data data;
  data.idx = leaflet.idx;
  data.title = leaflet.event["title"].AsString();
  data.thumb_url = leaflet.event["img"].AsString();
  data.video = SealedVideo(leaflet);
  UIViewLeafletPopUp::Open(std::make_shared<VideoMapMarker>(std::move(data)));
}

void OpenPanel(const LiveLeaflet& leaflet, bool eventLeaflet, float distance) {
  const auto panel = SceneObject::Instantiate(kPanelTemplate)->Require<ViewLeafletUGUI>();
  Json record = Json::Object();
  record.Set("idx", leaflet.idx);
  record.Set("video", SealedVideo(leaflet));
  record.Set("thumb_url", leaflet.event["img"].AsString());
  record.Set("title", leaflet.event["title"].AsString());
  record.Set("pageUrl", leaflet.event["pageUrl"].AsString());
  if (eventLeaflet) record.Set("eventLeaflet", true);
  panel->DataProvider(record, distance, nullptr);
  if (!eventLeaflet) return panel->LaunchPanel(true, false);
  // The event's picture comes first, as the owner of the panel would have it.
  auto& picture = PerRun<HeldPicture>();
  picture.Load(leaflet.event["img"].AsString(), {panel.Get(), [panel, record, distance](TexturePtr texture) {
                                                   panel->DataProvider(record, distance, std::move(texture));
                                                   panel->LaunchPanel(true, false);
                                                 }});
}

}  // namespace

void RegisterLeafletViewer() {
  RegisterComponents<ViewLeafletBottomAdverUGUI, UIViewLeafletPopUp, ViewLeafletUGUI>();

  using Stage = GalleryEntry::Stage;
  AddToGallery({"shop/leaflet_viewer_loading", [] { WithLiveLeaflet(&OpenVideoLeaflet); }, Stage::Home, 0.4});
  AddToGallery({"shop/leaflet_viewer_locked", [] { WithLiveLeaflet(&OpenVideoLeaflet); }, Stage::Home, 3});
  AddToGallery({"shop/leaflet_viewer_unlocked", [] { WithLiveLeaflet(&OpenVideoLeaflet); }, Stage::Home, 12});
  AddToGallery({"shop/leaflet_panel_video",
                [] { WithLiveLeaflet([](const LiveLeaflet& leaflet) { OpenPanel(leaflet, false, 0); }); }, Stage::Home,
                9});
  AddToGallery({"shop/leaflet_panel_event",
                [] { WithLiveLeaflet([](const LiveLeaflet& leaflet) { OpenPanel(leaflet, true, 40); }); }, Stage::Home,
                2});
}

}  // namespace Trovi
