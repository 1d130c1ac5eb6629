#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/base/per_run.h"
#include "engine/base/subscription.h"
#include "engine/media/media_player.h"
#include "engine/scene/routine.h"
#include "engine/scene/texture.h"
#include "engine/scene/tween.h"
#include "map/pins/map_markers.h"

namespace Trovi {

class ViewLeafletBottomAdverUGUI;

// One leaflet that a map marker stands for. A video leaflet plays in the middle on a player of the scene's pool, with
// the earn bar locked until its cool time has run from the first frame; other kinds show their celebration instead.
class UIViewLeafletPopUp final : public UIPopupBase {
 public:
  static constexpr char COLLISION_IMG[] = "Collision_Img";
  static constexpr double kFadeInSeconds = 0.5;

  struct UIViewLeafletPopUpParam : UIPopUpParameterBase {
    float f_selectedLealfetDistance = 0;
    std::shared_ptr<const Trovi::MapMarkerBase> MapMarkerBase;
    TexturePtr texture_videoImg;
  };
  static UIViewLeafletPopUpParam& Param() { return PerRun<UIViewLeafletPopUpParam>(); }

  // Fills Param with the marker and shows the popup.
  static Ref<UIViewLeafletPopUp> Open(std::shared_ptr<const MapMarkerBase> marker);

  void Init() override;
  void Show(const UIViewLeafletPopUpParam& param);
  void HIde(bool fromEscapeKey) override;

  const MapMarkerBase* GetMapMarkerData() const { return Param().MapMarkerBase.get(); }
  // The tap on the leaflet: the earning kind earns, every other kind closes.
  void Close();
  void OpenMedia();
  void OpenVideoFile();
  void ExecOenFullImg(const std::string& imageURL);
  // Turns the loading indicator a full turn a second until it is stopped.
  Routine UpdateProgressBar();

  Ref<ViewLeafletBottomAdverUGUI> BottomAdver() const { return bottomAdver; }
  Ref<MediaPlayer> Player() const { return _mediaPlayer; }
  const std::string& VideoPath() const { return s_videoPath; }

 private:
  void Start() override;
  // The picture leaflet transparent and the celebration hidden, as at the first start.
  void SetInit();
  void OnDestroy() override;
  void OnPlayerEvent(Ref<MediaPlayer> player, MediaPlayer::EventType type, MediaPlayer::ErrorCode error);
  void FirstFrameReady();
  void StopIndicator();
  void FitDisplay();

  Ref<ViewLeafletBottomAdverUGUI> bottomAdver;
  Ref<SceneObject> sprite_bg, VideoProgressBar, VideoImgTexture, VideoImgBG, _displayObject;
  std::vector<Ref<SceneObject>> perfectCleanEffect;
  Ref<MediaPlayer> _mediaPlayer;
  Ref<MediaDisplay> _mediaDispUGUI;
  MapMarkerBase::BANNERY_TYPE leafletType = MapMarkerBase::BANNERY_TYPE::MAX_YTPE;
  std::string s_videoPath;
  RoutineHandle openMediaCoroutine, _indicator;
  Tween _fadeIn;
  Subscription _playerEvents;
};

}  // namespace Trovi
