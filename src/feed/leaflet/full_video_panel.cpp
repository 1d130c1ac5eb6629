#include "feed/leaflet/full_video_panel.h"

#include <cmath>
#include <stdexcept>

#include "core/config/global_config.h"
#include "core/overlay/message_box.h"
#include "core/player/player_info.h"
#include "core/popup/popup_list_manager.h"
#include "core/scene/scene_controller.h"
#include "core/sound/sound_center.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/audio.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "feed/leaflet/ffmpeg_helper.h"
#include "feed/leaflet/full_video_bottom_banner.h"
#include "main/home/videos/video_thumb_url.h"
#include "net/data_module/data_module.h"
#include "platform/addresses.h"
#include "platform/http.h"

namespace Trovi {
namespace {

constexpr char kTrackPath[] = "Sounds/FullVideoListBG/{0}";
// A start at -1 would open the list on its second video, with the first one waiting unseen above it.
constexpr float kStartCuePoint = 0;
constexpr double kMascotSeconds = 0.5;
constexpr double kHeadTimeOut = 10;  // a host that never answers would leave the callback waiting for good

// Read as a text, or as the number that the command's reply record holds: read only as a text, every page from a
// server that sends numbers would be unreadable.
int CountOf(const Json& value) {
  if (value.IsNumber()) return value.AsInt();
  const auto parsed = ParseInt<int>(value.AsString());
  if (!parsed) throw std::invalid_argument("unreadable count: " + value.Dump());
  return *parsed;
}

// A path below the content address, as the lists give it, or an address as it stands. The list comes from the server,
// so a name that looks like a local file is taken below the content address too, never from the phone's disk.
std::string VideoAddress(const std::string& video) {
  if (video.empty() || platform::IsWebAddress(video)) return video;
  return GlobalConfig::GetInstance()->ContentsURLPrefix + video;
}

// The lists name the picture by its path below the video host, as they name the video; a path alone would load no
// picture at all. A name that looks like a local file is taken below the host too.
std::string ThumbAddress(const std::string& thumb) {
  return thumb.empty() || platform::IsWebAddress(thumb) ? thumb : VideoThumbUrl(thumb);
}

bool IsTrue(const Json& flag) { return ToLower(flag.AsString()) == "true"; }

int RowAt(float cuePoint) { return -static_cast<int>(std::lround(cuePoint)); }

std::vector<std::string> TrackNames(const Json& setting) {
  std::vector<std::string> names;
  for (const Json& name : setting.Items()) names.push_back(name.AsString());
  return names;
}

}  // namespace

void FullVideoPanel::Awake() {
  btn_back = Child<Button>("Back_Btn");
  videoList = Child<QuarnoViewListUGUI>("Video_List");
  bottomAdver = Child("BottomBanner")->Require<FullVideoBottomBanner>();
  audioSource = Object()->GetOrAddComponent<AudioSource>();
  label_leafletPoint = Child<Text>("LeafletPoint_Text");
  obj_imsi_pibboGirlPopupPanel = Child("PibboGirlPopup");
  btn_closePibboGirlPopup = Child<Button>("ClosePibboGirl_Btn");
  _tracks = ShuffledTracks(TrackNames(Object()->Get("randomAudioNames")));
  SetInit();
}

void FullVideoPanel::SetInit() {
  b_nextVideoListPageNation = false;
  s_videoListEndCursor.clear();
  a_providerData = ViewListRows{};
  videoList->Object()->SetActive(false);
}

std::vector<FullVideoListItemData> FullVideoPanel::Rows() const {
  std::vector<FullVideoListItemData> rows;
  for (const auto& row : a_providerData) rows.push_back(*std::static_pointer_cast<FullVideoListItemData>(row));
  return rows;
}

std::vector<Ref<FullVideoListItem>> FullVideoPanel::Items() const {
  std::vector<Ref<FullVideoListItem>> items;
  for (const auto& item : videoList->a_itemAry) {
    if (const auto cell = item ? item.As<FullVideoListItem>() : nullptr) items.push_back(cell);
  }
  return items;
}

// The items are made by the list's first rows.
void FullVideoPanel::ListenToItems() {
  for (const auto& cell : Items()) {
    cell->OnVideoStarted.Remove(this, &FullVideoPanel::DetectAudioInfoInMovie);
    cell->OnVideoStarted.Add(this, &FullVideoPanel::DetectAudioInfoInMovie);
  }
}

void FullVideoPanel::Start() {
  SetStage();
  AddEvent();
  LoadMapData();
  StartFirstLoad();
  PopupListManager::GetInstance()->PushList({this, &FullVideoPanel::ClosePopupPanelFromPopupListManager});
}

// A background track of these videos would otherwise play on, looping, in the scene that comes next.
void FullVideoPanel::OnDestroy() { StopRandomBGNVideoSnd(); }

void FullVideoPanel::SetStage() {
  ShowBalance(PlayerInfo::GetInstnace()->_i_haveLeafletPoint());
  obj_imsi_pibboGirlPopupPanel->SetActive(false);
  bottomAdver->LaunchPanel(false);
}

void FullVideoPanel::AddEvent() {
  btn_back->OnClick.Add(this, &FullVideoPanel::OnClickBack);
  btn_closePibboGirlPopup->OnClick.Add(this, [this] { obj_imsi_pibboGirlPopupPanel->SetActive(false); });
  videoList->AddEventListener(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT, this,
                              &FullVideoPanel::OnListNextLimitedFlinkingEvent);
  videoList->AddEventListener(QuarnoViewListUGUI::S_LIST_DRAGIMG_SNAP_START_EVENT, this,
                              &FullVideoPanel::OnLoadingImgSnapStartEvent);
  videoList->AddEventListener(QuarnoViewListUGUI::S_LIST_COMPLETE_FLICKING_SNAP_EVENT, this,
                              &FullVideoPanel::OnCompleteFlickingSnapEvent);
  // Nothing calls EarnLeafletPoint, so the balance would otherwise stay at its old figure after the banner's earn.
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Add(
      this, [this] { ShowBalance(PlayerInfo::GetInstnace()->_i_haveLeafletPoint()); });
}

// The banner looks its leaflets' events up in the map data, which the data module keeps once it has been asked; nothing
// else gives the banner any, and without it no leaflet would find its event and no banner would ever come up.
void FullVideoPanel::LoadMapData() {
  auto* data = DataModule::GetInstance();
  const auto give = [this, data] {
    API::GetMapDataResponse events;
    events.eventList = data->_eventJsonList();
    bottomAdver->SetMapData(std::move(events));
  };
  if (!data->_eventJsonList().empty()) return give();
  data->LoadData_new(LOAD_DATA_API::MAP_RELATED_DATA, {},
                     {this, [data, give](bool success, const Json& answer, const std::string&) {
                        if (!success) return;
                        if (auto reply = DataModule::ConvertJson<API::GetMapDataResponse>(answer.Dump())) {
                          data->DataProvider_mapRelatedData(std::move(*reply));
                          give();
                        }
                      }});
}

void FullVideoPanel::FirstLoad() { LoadLeafletData({this, &FullVideoPanel::AfterFirstPage}); }

void FullVideoPanel::AfterFirstPage() {
  MakeViewList();
  if (a_providerData.empty()) ShowMessageBox(kNoVideos);
}

void FullVideoPanel::LoadLeafletData(Action continuation) {
  _pageRequested = true;
  // Both twins leave the escaping to the form, which escapes once: escaped here as well, the cursor would reach the
  // server escaped twice, and the server would read back another cursor than the one it sent.
  const Form form{{"sort_type", "RAND"}, {"end_cursor", s_videoListEndCursor}};
  DataModule::GetInstance()->LoadData_new(
      LOAD_DATA_API::LOAD_VIDEO_LIST, form,
      {this, [this, continuation](bool success, const Json& answer,
                                  const std::string& text) { Loaded(success, answer, text, continuation); }},
      {.showLabel = true});
}

// The data module has shown a failure in its message box already.
void FullVideoPanel::Loaded(bool success, const Json& answer, const std::string& /*text*/, const Action& continuation) {
  _pageRequested = false;
  if (!success) return;
  try {
    ReadPage(answer);
  } catch (const std::exception& error) {
    ShowMessageBox(error.what());
    return;
  }
  continuation();
}

// Read whole before anything is kept, so that a bad page leaves the rows and the cursor as they were.
void FullVideoPanel::ReadPage(const Json& answer) {
  std::vector<FullVideoListItemData> page;
  const Json& data = answer["data"];
  for (const Json& video : data.IsArray() ? data.Items() : std::vector<Json>{}) {
    page.emplace_back(CountOf(video["idx"]), VideoAddress(video["video"].AsString()), CountOf(video["like_count"]),
                      CountOf(video["view_count"]), video["title"].AsString(),
                      ThumbAddress(video["thumb_url"].AsString()), "");
  }
  const Json& pageInfo = answer["page_info"];
  b_nextVideoListPageNation = IsTrue(pageInfo["next_page"]);
  s_videoListEndCursor = pageInfo["end_cursor"].AsString();
  for (auto& row : page) a_providerData.push_back(std::make_shared<FullVideoListItemData>(std::move(row)));
}

void FullVideoPanel::MakeViewList() {
  videoList->Object()->SetActive(true);
  videoList->Active(true);
  videoList->DataProvider(a_providerData, kListName, kStartCuePoint);
  videoList->InitLoadSnap();
  ListenToItems();
  if (!a_providerData.empty()) Rested(RowAt(videoList->GetMoveCuePoint()));
}

// A pull while a page is on its way would ask for the same cursor again, and add its rows twice.
void FullVideoPanel::OnListNextLimitedFlinkingEvent() {
  Log::Info("===UILeafletFullVideoPanel>OnListNextLimitedFlinkingEvent  !!!");
  const float end = videoList->_f_minMoveCuePoint();
  if (_pageRequested) return;
  if (!b_nextVideoListPageNation) return ShowMessageBox(kLastVideo);
  LoadLeafletData({this, [this, end] { AfterNextPage(end); }});
}

// The view stays where the old end was.
void FullVideoPanel::AfterNextPage(float cuePoint) {
  videoList->DataProvider(a_providerData, kListName, cuePoint);
  videoList->Active(true);
  ListenToItems();
}

void FullVideoPanel::OnCompleteFlickingSnapEvent() { Rested(RowAt(videoList->GetMoveCuePoint())); }

void FullVideoPanel::OnLoadingImgSnapStartEvent() { LoadBottomAdverInfo(); }

void FullVideoPanel::LoadBottomAdverInfo() {
  bottomAdver->DataProvider(DataModule::GetInstance()->GetRandomATypeBannerLeafletData());
  bottomAdver->LaunchPanel(true);
}

// Only the row at rest plays.
void FullVideoPanel::Rested(int row) {
  _restingRow = row;
  for (const auto& cell : Items()) {
    if (cell->Object()->ActiveSelf() && cell->_i_loadIndex() == row) {
      cell->Play();
    } else {
      cell->Pause();
    }
  }
}

void FullVideoPanel::OnClickBack() {
  btn_back->SetInteractable(false);
  StartRoutine(GoBack());
}

Routine FullVideoPanel::GoBack() {
  co_await Seconds(kBackDelay);
  PopupListManager::GetInstance()->PopList({this, &FullVideoPanel::ClosePopupPanelFromPopupListManager}, false, false);
  SoundCenter::GetInstance()->PlaySound("Sounds/Common/NormalClickSnd");
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
}

bool FullVideoPanel::ClosePopupPanelFromPopupListManager(bool b_fromEscapeKey) {
  if (b_fromEscapeKey) OnClickBack();
  return true;
}

void FullVideoPanel::ShowBalance(uint64_t points) { label_leafletPoint->SetPlainText(Format("{0:#,0}", points)); }

void FullVideoPanel::EarnLeafletPoint(uint64_t total) { ShowBalance(total); }

void FullVideoPanel::LaunchPibboGirlPopupPanel() {
  obj_imsi_pibboGirlPopupPanel->SetActive(true);
  obj_imsi_pibboGirlPopupPanel->SetLocalScale(0.f);
  Tween::StopAll(obj_imsi_pibboGirlPopupPanel.Get());
  Tween::Scale(obj_imsi_pibboGirlPopupPanel, Vector3::One(), kMascotSeconds).SetEase(Ease::OutBack);
}

void FullVideoPanel::CheckFileExistsRemoteServer(const std::string& url, Callback<void(bool)> callback) {
  platform::Http::Client().Send(
      {.url = url, .method = platform::HttpRequest::Method::Head, .timeOut = kHeadTimeOut},
      {this, [this, callback](const platform::HttpResponse& response) {
         if (!response.Ok())
           Log::Info("--UILeafletFullVideoPanel>CheckFileExistsRemoteServer exception :" + response.error);
         callback(response.Ok());
         if (!response.Ok()) StopRandomBGNVideoSnd();
       }});
}

// The videos play on the rows' own players, so those are muted: silencing a panel player that plays nothing would
// leave a row's sound on under the background track.
void FullVideoPanel::StopRandomBGNVideoSnd() {
  SoundCenter::GetInstance()->BGStopSound();
  audioSource->Pause();
  for (const auto& cell : Items()) {
    if (const auto player = cell->Player()) player->SetMuted(true);
  }
}

void FullVideoPanel::DetectAudioInfoInMovie(const std::string& path) {
  StopRandomBGNVideoSnd();
  FFmpegHelper::DetectAudioInfoInMovie(path, {this, [this, path](bool hasAudio) {
                                                SoundCenter::GetInstance()->BGStopSound();
                                                if (hasAudio) return UnmuteVideo(path);
                                                try {
                                                  PlayRandomBGSnd();
                                                } catch (const std::exception& error) {
                                                  Log::Error(
                                                      Format("*** UILeafletFullViewoPanel>DetectAudioInfoInMovie:: "
                                                             "BGPlaySound exception :{0}",
                                                             error.what()));
                                                }
                                              }});
}

// A video of its own sound is heard once the movie has been looked at; the others get a background track. Without
// this, the sound that StopRandomBGNVideoSnd turned off would stay off for every video that has one.
void FullVideoPanel::UnmuteVideo(const std::string& path) {
  const auto item = videoList->GetListItem(_restingRow);
  const auto cell = item ? item.As<FullVideoListItem>() : nullptr;
  if (cell && cell->Row().s_videoURL == path && cell->Player()) cell->Player()->SetMuted(false);
}

void FullVideoPanel::PlayRandomBGSnd() {
  try {
    SoundCenter::GetInstance()->BGPlaySound(Format(kTrackPath, _tracks.Next()), {.b_loop = true});
  } catch (const std::exception& error) {
    Log::Error(Format("UILeafltFullVideoPlayer>PlayRandomBGSnd Exception :{0}", error.what()));
  }
}

}  // namespace Trovi
