#pragma once

#include <optional>
#include <string>

#include "engine/scene/audio.h"
#include "platform/http.h"
#include "platform/prelude.h"
#include "video_maker/shell/maker_links.h"
#include "video_maker/shell/popup_base.h"
#include "video_maker/sound/sound_list.h"

namespace engine {
class Text;
}

namespace Trovi {

class UrlPicture;

// The background sounds of the server: a tap previews one after downloading its MP3, the check chooses it. The chosen
// sound is what the recording, the preview and the upload use; a previewed one never takes its place.
class UIMakeVideo_popupSelectSnd final : public UIMakeVideo_popupBase, public MakerSoundChoice {
 public:
  static constexpr const char* S_SELECTED_SND_PREVIEW_LIST = "selectedSndPreviewList";
  static constexpr const char* S_SELECTED_SND_LIST = "selectedSndList";
  static constexpr const char* kEmptyListNotice = "사운드 데이터가 없습니다 !";
  static constexpr const char* kBadClipNotice = "서버에서 사운드 로딩에 실패 하였습니다 !";
  static constexpr const char* kNoChoiceTitle = "사운드 선택";
  static constexpr double kCheckCloseSeconds = 0.2;

  // The live popup, or null.
  static Ref<UIMakeVideo_popupSelectSnd> instance();
  // The server id of the chosen sound, -1 when none: the upload's sound_id.
  static int i_selectedSndIDX();
  // The background source that the sound popup, the record panel, the preview and the import popup share. It lives on
  // the maker, so that it keeps playing while this popup is closed.
  static Ref<AudioSource> BackgroundSource();

  void LaunchPanel() override;
  void SetStage() override;
  void Reset() override;
  void CloseLaunchPanel() override;
  void DelayCloseLaunchPanel(float f_delayTime);
  void AddEvent() override;
  bool ClosePopupPanelFromPopupListManager(bool fromEscapeKey) override;

  void LoadSoundListData(Action callback);
  void MakeViewList();
  void PlayPreviewSnd(int i_selectedIndex);
  void SetPreviewSelectedSndIndex(int i_selectedIndex);
  // Choosing the chosen row again drops the choice.
  void SetSelectedSndIndex(int i_selectedIndex);
  void UnSelectedSndList();
  int GetSelectedSndIndex() const { return i_selectedSndIndex; }
  int GetSelectedPrevSndIndex() const { return i_prevSelectedIndex; }
  // The chosen sound's MP3, once it has arrived; empty otherwise.
  const Bytes& GetSelectedBGAudioData() const { return ChosenSoundBytes(); }
  void PlaySelectBGSnd();
  void PauseSelectBGSnd();
  bool IsDownloading(int row) const { return _download.row == row && _download.running; }
  const UIMakeVideo_selectSndListItemData* Row(int row) const;
  int RowCount() const;

  // The list's hooks.
  void SetPreviewRow(int row) { i_prevSelectedIndex = row; }
  void ChooseFromCheck(int row);

  bool IsSelectedBGSnd() const override;
  const Bytes& ChosenSoundBytes() const override;
  void PlayChosenFrom(float seconds) override;
  void StopChosen() override;

 private:
  // A sound that arrived and decoded: the clip that plays and the bytes that an upload merges.
  struct LoadedSound {
    int row = -1;
    std::string url;
    AudioClipPtr clip;
    Bytes mp3;
  };
  struct Download {
    int row = -1;
    std::string url;
    bool running = false;
    HttpCall call;
  };

  void Awake() override;
  void OnDestroy() override;
  void ReadSoundList(bool success, const Json& answer, const std::string& text, Action callback);
  void OnDoubleclickedListItemHandler();
  void LoadRemoteSnd(std::string url, int row);
  void RemoteSndArrived(const HttpResponse& response);
  void StartPreviewClip(const LoadedSound& sound);
  // However the popup closes, the shared source holds the chosen sound again, not the last one previewed.
  void RestoreChosenClip();
  void DispSelectedAlbumIcon();
  void DispProgressIcon();
  void HideProgressIcon();
  void MarkRowLoading(int row, bool loading);
  Routine TurnProgressIcon();

  Ref<UIMakeVideo_popupSndViewlist> sndList;
  Ref<SceneObject> img_loadProgressIcon;
  Ref<SceneObject> obj_defaultAlbumInfo;
  Ref<SceneObject> obj_selectedAlbumInfo;
  Ref<UrlPicture> img_selectedAlbumIcon;
  Ref<Text> label_selectedAlbum;
  int i_prevSelectedIndex = -1;
  int i_selectedSndIndex = -1;
  std::optional<ViewListRows> a_providerData;
  LoadedSound _preview;  // what the source was last given by a preview
  LoadedSound _chosen;
  Download _download;
  RoutineHandle _progressTurn;
  RoutineHandle _delayedClose;
};

}  // namespace Trovi
