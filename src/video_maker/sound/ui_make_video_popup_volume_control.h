#pragma once

#include "video_maker/shell/popup_base.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

namespace Trovi {

// The two volumes of the maker, the video's own sound and the background track, each from 0 to 1. They change what
// the phone plays (preview, import preview, record monitoring); no encoding uses them.
class UIMakeVideo_popupVolumeControl final : public UIMakeVideo_popupBase {
 public:
  // Both are 1 when the app starts, when a maker's volume popup first wakes and when the record panel resets; in
  // between they keep the last values.
  static float f_originalVolume();
  static float f_trackVolume();
  // Back to 1, whether or not the popup has been shown; it reads them when it is.
  static void ResetVolumes();

  void SetStage() override;
  void Reset() override;
  void AddEvent() override;

  void ChangeOriginalSndVolume(float value);
  void ChangeSndTrackVolume(float value);
  static void SetEnableVolumeSlider(const Ref<Slider>& slider, bool enabled);

  Event<void(float)> OnChangeOriginalVolume;
  Event<void(float)> OnChangeTrackVolume;

 private:
  void Awake() override;
  void GoForward();
  bool IsOriginalSoundAdjustable() const;

  Ref<Slider> slider_originalSnd;
  Ref<Slider> slider_sndTrack;
  Ref<Button> btn_nextPage;
};

}  // namespace Trovi
