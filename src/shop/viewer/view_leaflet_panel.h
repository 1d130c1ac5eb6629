#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/json.h"
#include "engine/base/subscription.h"
#include "engine/media/media_player.h"
#include "engine/scene/component.h"
#include "engine/scene/texture.h"
#include "engine/scene/tween.h"
#include "platform/prelude.h"

namespace engine {
class Button;
}

namespace Trovi {

class ViewLeafletBottomAdverUGUI;

// The older leaflet viewer: a panel over the current view. A video leaflet plays with the earn bar and its lock; an
// event leaflet shows its picture and is earned by a tap on it within reach; a tap anywhere else closes the panel.
// Its owner hands it the leaflet and the distance with DataProvider, then opens it with LaunchPanel.
class ViewLeafletUGUI final : public Component {
 public:
  enum class LEAFLET_TYPE { VIDEO, IMG };

  static constexpr double kShowSeconds = 0.5;
  static constexpr double kHideSeconds = 0.45;
  static constexpr float kHiddenScale = 0.3f;
  static constexpr double kTapGraceSeconds = 0.5;

  void DataProvider(Json leafletJsonData, float f_distance, TexturePtr texture_eventBanner);
  const Json& GetLeafletData() const { return leafletJsonData; }
  void LaunchPanel(bool b_show, bool b_force);
  void OnClickBtnAtViewLeaflet(const Ref<Button>& uiBtn);
  // Pops the picture in over its backdrop, up to its parent's scale, then calls `cb_complete`.
  void DispVideoTexture(Action cb_complete);

  bool ShowFlag() const { return b_showFlag; }
  LEAFLET_TYPE Type() const { return leafletType; }
  Ref<ViewLeafletBottomAdverUGUI> BottomAdver() const { return bottomAdver; }
  Ref<MediaPlayer> Player() const { return videoPlayer; }

  Event<void()> OnPanelEvent;
  Event<void()> OffnPanelEvent;

 private:
  void Awake() override;
  void Start() override;
  void SetInit();
  void AddEvent();
  void Show();
  void Hide();
  void OpenMedia();
  void OpenVideoFile();
  void OpenFullImg();
  Routine ExecOpenVideoFile();
  Routine ExecOenFullImg(std::string s_imgURL);
  Routine ExecClickOutsideRoutine();
  void TappedPicture();
  void HeardPlayer(Ref<MediaPlayer> player, MediaPlayer::EventType type, MediaPlayer::ErrorCode error);
  std::string LeafletID() const;

  Ref<ViewLeafletBottomAdverUGUI> bottomAdver;
  // Also the sound's output: the desktop player plays the video's track itself (see ExecOpenVideoFile).
  Ref<MediaPlayer> videoPlayer;
  Ref<MediaDisplay> _display;
  Ref<SceneObject> sprite_bg, sprite_videoProgressBar, texture_videoImg, texture_videoImgBG;
  Ref<Button> btn_close;
  std::vector<Ref<SceneObject>> perfectCleanEffect;
  bool b_showFlag = false;
  bool _prepared = false;
  LEAFLET_TYPE leafletType = LEAFLET_TYPE::VIDEO;
  float f_selectedLealfetDistance = 0;
  std::string s_videoPath;
  Json leafletJsonData;
  RoutineHandle openMediaRoutine, chkClickOutsideRoutine;
  Tween _open, _backdrop, _popIn;
  Subscription _playerEvents;
};

}  // namespace Trovi
