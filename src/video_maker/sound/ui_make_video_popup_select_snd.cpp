#include "video_maker/sound/ui_make_video_popup_select_snd.h"

#include "core/sound/sound_center.h"
#include "engine/base/per_run.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/data_module/data_module.h"
#include "net/images/url_picture.h"
#include "video_maker/shell/maker_notice.h"
#include "video_maker/shell/panel_base.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/sound/ui_make_video_popup_volume_control.h"

namespace Trovi {
namespace {

struct SoundPopupRun {
  Ref<UIMakeVideo_popupSelectSnd> instance;
  int selectedId = -1;
};
SoundPopupRun& ThisRun() { return PerRun<SoundPopupRun>(); }

// A sound server that never answers would keep the progress icon turning and its row without a play icon for good.
constexpr double kDownloadSeconds = 30;
constexpr double kProgressStepSeconds = 1.0 / 12;
constexpr float kProgressStepDegrees = -30;

}  // namespace

Ref<UIMakeVideo_popupSelectSnd> UIMakeVideo_popupSelectSnd::instance() { return ThisRun().instance; }
int UIMakeVideo_popupSelectSnd::i_selectedSndIDX() { return ThisRun().selectedId; }

Ref<AudioSource> UIMakeVideo_popupSelectSnd::BackgroundSource() {
  const Ref<UIMakeVideo> maker = UIMakeVideo::Existing();
  if (!maker) return nullptr;
  Ref<SceneObject> holder = maker->Object();
  if (Ref<AudioSource> source = holder->GetComponent<AudioSource>()) return source;
  return holder->AddComponent<AudioSource>();
}

void UIMakeVideo_popupSelectSnd::Awake() {
  UIMakeVideo_popupBase::Awake();
  ThisRun().instance = this;
  sndList = Child<UIMakeVideo_popupSndViewlist>("sndList");
  sndList->SetPopup(this);
  img_loadProgressIcon = Child("img_loadProgressIcon");
  obj_defaultAlbumInfo = Child("obj_defaultAlbumInfo");
  obj_selectedAlbumInfo = Child("obj_selectedAlbumInfo");
  img_selectedAlbumIcon = Child<UrlPicture>("img_selectedAlbumIcon");
  label_selectedAlbum = Child<Text>("label_selectedAlbum");
  Reset();
}

void UIMakeVideo_popupSelectSnd::OnDestroy() {
  _download.call.Cancel();
  if (ThisRun().instance.Get() == this) ThisRun() = {};
}

void UIMakeVideo_popupSelectSnd::Reset() {
  _chosen = {};
  i_selectedSndIndex = -1;
  ThisRun().selectedId = -1;
  DispSelectedAlbumIcon();
  sndList->Object()->SetActive(false);
}

void UIMakeVideo_popupSelectSnd::AddEvent() {
  // In place of the base's exit, which only closes: this one first settles the choice.
  if (btn_exit) btn_exit->OnClick.Add(this, &UIMakeVideo_popupSelectSnd::OnDoubleclickedListItemHandler);
  sndList->AddEventListener(QuarnoViewListUGUI::S_DOUBLECLICKED_ITEM_EVENT, this,
                            &UIMakeVideo_popupSelectSnd::OnDoubleclickedListItemHandler);
}

void UIMakeVideo_popupSelectSnd::LaunchPanel() {
  UIMakeVideo_popupBase::LaunchPanel();
  HideProgressIcon();
  if (a_providerData) {
    sndList->Object()->SetActive(true);
    sndList->Active(true);
    sndList->StartInitSlideMotion(0);
    return;
  }
  LoadSoundListData({this, [this] {
                       MakeViewList();
                       if (RowCount() == 0) ShowMakerNotice(kEmptyListNotice);
                     }});
}

void UIMakeVideo_popupSelectSnd::SetStage() {
  i_prevSelectedIndex = i_selectedSndIndex;
  if (const auto source = BackgroundSource()) source->SetVolume(UIMakeVideo_popupVolumeControl::f_trackVolume());
}

void UIMakeVideo_popupSelectSnd::LoadSoundListData(Action callback) {
  a_providerData = ViewListRows{};
  DataModule::GetInstance()->LoadData_new(
      LOAD_DATA_API::VIDEO_SND_LIST, {},
      {this, [this, callback](bool success, const Json& answer,
                              const std::string& text) { ReadSoundList(success, answer, text, callback); }},
      {.showLabel = true});
}

void UIMakeVideo_popupSelectSnd::ReadSoundList(bool success, const Json& answer, const std::string& text,
                                               Action callback) {
  if (!success) return ShowMakerNotice(text);
  try {
    const Json& sounds = answer["sounds"];
    if (sounds.IsArray()) {
      for (const Json& sound : sounds.Items()) {
        auto row = std::make_shared<UIMakeVideo_selectSndListItemData>();
        row->i_idx = std::stoi(sound["id"].AsString());
        row->s_title = sound["title"].AsString();
        row->s_sourceURL = sound["source_url"].AsString();
        row->s_albumName = sound["album_name"].AsString();
        row->s_thumbURL = sound["album_image_url"].AsString();
        row->s_authName = sound["singer_name"].AsString();
        a_providerData->push_back(std::move(row));
      }
    }
  } catch (const std::exception& error) {
    return ShowMakerNotice(error.what());
  }
  callback();
}

void UIMakeVideo_popupSelectSnd::MakeViewList() {
  sndList->Object()->SetActive(true);
  sndList->Active(true);
  sndList->DataProvider(a_providerData, "UIMakeVideo_popupSelectSndPanel", 0);
  // The list may have been set up before its slide motion woke; this hears the motion's end, once.
  sndList->AddEvent();
  sndList->StartInitSlideMotion(0);
}

int UIMakeVideo_popupSelectSnd::RowCount() const {
  return a_providerData ? static_cast<int>(a_providerData->size()) : 0;
}

const UIMakeVideo_selectSndListItemData* UIMakeVideo_popupSelectSnd::Row(int row) const {
  if (row < 0 || row >= RowCount()) return nullptr;
  return dynamic_cast<const UIMakeVideo_selectSndListItemData*>(a_providerData->at(row).get());
}

void UIMakeVideo_popupSelectSnd::PlayPreviewSnd(int i_selectedIndex) {
  try {
    SetPreviewSelectedSndIndex(i_selectedIndex);
    if (const auto* row = Row(i_selectedIndex)) LoadRemoteSnd(row->s_sourceURL, i_selectedIndex);
  } catch (const std::exception& error) {
    ShowMakerNotice(error.what());
  }
}

void UIMakeVideo_popupSelectSnd::SetPreviewSelectedSndIndex(int i_selectedIndex) {
  i_prevSelectedIndex = i_selectedIndex;
  if (_download.running) {
    // A stopped download would leave the progress icon turning and its row without a play mark, for good when the
    // new row's sound is the one already loaded and nothing is downloaded after it.
    _download.call.Cancel();
    MarkRowLoading(_download.row, false);
    _download = {};
    HideProgressIcon();
  }
  DispatchEvent(S_SELECTED_SND_PREVIEW_LIST);
}

void UIMakeVideo_popupSelectSnd::LoadRemoteSnd(std::string url, int row) {
  const auto source = BackgroundSource();
  if (!url.empty() && url == _preview.url && _preview.clip) {
    _preview.row = row;
    StartPreviewClip(_preview);
    return;
  }
  if (source) {
    source->Stop();
    source->SetClip(nullptr);
  }
  MarkRowLoading(row, true);
  DispProgressIcon();
  _download = {.row = row, .url = url, .running = true};
  _download.call = Http::Client().Send({.url = url, .timeOut = kDownloadSeconds},
                                       {this, &UIMakeVideo_popupSelectSnd::RemoteSndArrived});
}

void UIMakeVideo_popupSelectSnd::RemoteSndArrived(const HttpResponse& response) {
  const Download download = std::exchange(_download, {});
  HideProgressIcon();
  MarkRowLoading(download.row, false);
  // Only a failed connection tells its own reason; a server's refusal is a sound that could not be loaded.
  if (!response.connected || response.timedOut) return ShowMakerNotice(response.error);
  // Only a clip that plays counts as loaded: an error page is neither kept nor merged, and is asked for again.
  AudioClipPtr clip = response.Ok() ? AudioClip::Decode(response.body, download.url) : nullptr;
  if (!clip) return ShowMakerNotice(kBadClipNotice);
  _preview = {.row = download.row, .url = download.url, .clip = std::move(clip), .mp3 = response.body};
  if (download.row == i_selectedSndIndex) _chosen = _preview;
  StartPreviewClip(_preview);
}

void UIMakeVideo_popupSelectSnd::StartPreviewClip(const LoadedSound& sound) {
  const auto source = BackgroundSource();
  if (!source) return;
  source->SetClip(sound.clip);
  source->SetVolume(UIMakeVideo_popupVolumeControl::f_trackVolume());
  const Ref<UIMakeVideo> maker = UIMakeVideo::Existing();
  if (maker && maker->IsPossibleBGSndAfterRemoteSndDownload()) source->Play();
}

void UIMakeVideo_popupSelectSnd::ChooseFromCheck(int row) {
  SetSelectedSndIndex(row);
  DelayCloseLaunchPanel(kCheckCloseSeconds);
}

// The exit button and the list's double tap settle on the previewed row. The previewed row starts as the chosen one,
// so leaving at once by the exit button drops the choice, as choosing the chosen row again does.
void UIMakeVideo_popupSelectSnd::OnDoubleclickedListItemHandler() {
  if (i_prevSelectedIndex != -1) SetSelectedSndIndex(i_prevSelectedIndex);
  CloseLaunchPanel();
  if (const auto sounds = SoundCenter::GetInstance()) sounds->PlaySound(UIMakeVideo_PanelBase::kClickSound);
}

void UIMakeVideo_popupSelectSnd::SetSelectedSndIndex(int i_selectedIndex) {
  if (i_selectedIndex == i_selectedSndIndex) {
    UnSelectedSndList();
  } else {
    i_selectedSndIndex = i_selectedIndex;
    const auto* row = Row(i_selectedIndex);
    // No row (-1) is no sound: a server id left from the earlier choice would go up with a clip that has none.
    ThisRun().selectedId = row ? row->i_idx : -1;
    _chosen = _preview.row == i_selectedIndex && row && _preview.url == row->s_sourceURL ? _preview : LoadedSound{};
  }
  DispatchEvent(S_SELECTED_SND_LIST);
  DispSelectedAlbumIcon();
}

void UIMakeVideo_popupSelectSnd::UnSelectedSndList() {
  i_selectedSndIndex = -1;
  ThisRun().selectedId = -1;
  _chosen = {};
  _preview = {};
  if (const auto source = BackgroundSource()) {
    source->Stop();
    source->SetClip(nullptr);
  }
}

bool UIMakeVideo_popupSelectSnd::IsSelectedBGSnd() const { return i_selectedSndIndex != -1; }

const Bytes& UIMakeVideo_popupSelectSnd::ChosenSoundBytes() const {
  static const Bytes kNone;
  return IsSelectedBGSnd() ? _chosen.mp3 : kNone;
}

void UIMakeVideo_popupSelectSnd::PlayChosenFrom(float seconds) {
  const auto source = BackgroundSource();
  if (!source || !_chosen.clip) return;
  source->SetClip(_chosen.clip);
  source->SetLoop(true);
  source->SetVolume(UIMakeVideo_popupVolumeControl::f_trackVolume());
  // Past the sound's end it goes on from its start, as the merge loops it under the whole clip.
  source->PlayFrom(seconds);
}

void UIMakeVideo_popupSelectSnd::StopChosen() {
  if (const auto source = BackgroundSource()) source->Stop();
}

void UIMakeVideo_popupSelectSnd::PlaySelectBGSnd() {
  const auto source = BackgroundSource();
  if (source && source->Clip()) source->Play();
}

void UIMakeVideo_popupSelectSnd::PauseSelectBGSnd() {
  const auto source = BackgroundSource();
  if (source && source->Clip()) source->Pause();
}

void UIMakeVideo_popupSelectSnd::CloseLaunchPanel() {
  RestoreChosenClip();
  UIMakeVideo_popupBase::CloseLaunchPanel();
}

void UIMakeVideo_popupSelectSnd::DelayCloseLaunchPanel(float f_delayTime) {
  _delayedClose.Stop();
  _delayedClose = After(f_delayTime, {this, &UIMakeVideo_popupSelectSnd::CloseLaunchPanel});
}

bool UIMakeVideo_popupSelectSnd::ClosePopupPanelFromPopupListManager(bool fromEscapeKey) {
  RestoreChosenClip();
  return UIMakeVideo_popupBase::ClosePopupPanelFromPopupListManager(fromEscapeKey);
}

// The chosen sound is kept apart from the last one previewed: with a single loaded clip, a row previewed after the
// choice and left by the back key would play under the recording and be merged into the video in the chosen one's
// place.
void UIMakeVideo_popupSelectSnd::RestoreChosenClip() {
  const auto source = BackgroundSource();
  if (!source || source->Clip() == _chosen.clip) return;
  source->Stop();
  source->SetClip(_chosen.clip);
}

void UIMakeVideo_popupSelectSnd::DispSelectedAlbumIcon() {
  try {
    const auto* row = Row(i_selectedSndIndex);
    obj_defaultAlbumInfo->SetActive(!row);
    obj_selectedAlbumInfo->SetActive(row != nullptr);
    label_selectedAlbum->SetPlainText(row ? row->s_title : kNoChoiceTitle);
    img_selectedAlbumIcon->SetUrl(row ? row->s_thumbURL : "");
  } catch (const std::exception& error) {
    ShowMakerNotice(error.what());
  }
}

void UIMakeVideo_popupSelectSnd::DispProgressIcon() {
  img_loadProgressIcon->SetActive(true);
  _progressTurn.Stop();
  if (Object()->ActiveInHierarchy()) _progressTurn = StartRoutine(TurnProgressIcon());
}

void UIMakeVideo_popupSelectSnd::HideProgressIcon() {
  _progressTurn.Stop();
  img_loadProgressIcon->SetActive(false);
}

Routine UIMakeVideo_popupSelectSnd::TurnProgressIcon() {
  for (float angle = kProgressStepDegrees;; angle += kProgressStepDegrees) {
    img_loadProgressIcon->SetLocalRotation(Quaternion::Euler({0, 0, angle}));
    co_await Seconds(kProgressStepSeconds);
  }
}

void UIMakeVideo_popupSelectSnd::MarkRowLoading(int row, bool loading) {
  for (const Ref<QuarnoViewListItemUGUI>& item : sndList->a_itemAry) {
    const auto cell = item.As<UIMakeVideo_selectSndListItem>();
    if (!cell || cell->_i_loadIndex() != row) continue;
    loading ? cell->StartLoadRemoteSnd() : cell->CompleteLoadRemoteSnd();
  }
}

}  // namespace Trovi
