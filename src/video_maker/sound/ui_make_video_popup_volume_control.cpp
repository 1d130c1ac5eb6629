#include "video_maker/sound/ui_make_video_popup_volume_control.h"

#include "engine/base/per_run.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/panel_base.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/sound/ui_make_video_popup_select_snd.h"

namespace Trovi {
namespace {

struct Volumes {
  float original = 1;
  float track = 1;
};
Volumes& TheVolumes() { return PerRun<Volumes>(); }

constexpr float kVolumeDim = 0.15f;

}  // namespace

float UIMakeVideo_popupVolumeControl::f_originalVolume() { return TheVolumes().original; }
float UIMakeVideo_popupVolumeControl::f_trackVolume() { return TheVolumes().track; }

void UIMakeVideo_popupVolumeControl::Awake() {
  UIMakeVideo_popupBase::Awake();
  f_bgAlpha = kVolumeDim;
  slider_originalSnd = Child<Slider>("slider_originalSnd");
  slider_sndTrack = Child<Slider>("slider_sndTrack");
  btn_nextPage = Child<Button>("btn_nextPage");
  Reset();
}

void UIMakeVideo_popupVolumeControl::ResetVolumes() { TheVolumes() = {}; }

void UIMakeVideo_popupVolumeControl::Reset() {
  ResetVolumes();
  slider_originalSnd->SetValueWithoutNotify(1);
  slider_sndTrack->SetValueWithoutNotify(1);
}

void UIMakeVideo_popupVolumeControl::AddEvent() {
  UIMakeVideo_popupBase::AddEvent();
  slider_originalSnd->OnValueChanged.Add(this, &UIMakeVideo_popupVolumeControl::ChangeOriginalSndVolume);
  slider_sndTrack->OnValueChanged.Add(this, &UIMakeVideo_popupVolumeControl::ChangeSndTrackVolume);
  btn_nextPage->OnClick.Add(this, &UIMakeVideo_popupVolumeControl::GoForward);
}

void UIMakeVideo_popupVolumeControl::SetStage() {
  slider_originalSnd->SetValueWithoutNotify(f_originalVolume());
  slider_sndTrack->SetValueWithoutNotify(f_trackVolume());
  const auto sounds = UIMakeVideo_popupSelectSnd::instance();
  SetEnableVolumeSlider(slider_sndTrack, sounds && sounds->IsSelectedBGSnd());
  SetEnableVolumeSlider(slider_originalSnd, IsOriginalSoundAdjustable());
}

// The video has a sound of its own to turn up or down when a segment was recorded without the chosen track, or the
// clip is an import or a duet.
bool UIMakeVideo_popupVolumeControl::IsOriginalSoundAdjustable() const {
  const auto type = UIMakeVideo::makeVideoType();
  if (type == UIMakeVideo::MAKE_VIDEO_TYPE::IMPORT_MEDIA || type == UIMakeVideo::MAKE_VIDEO_TYPE::RECORD_DUET)
    return true;
  const auto recorder = UIMakeVideo_recordVideo::instance();
  return recorder && recorder->IsVoiceRecordSegment();
}

void UIMakeVideo_popupVolumeControl::SetEnableVolumeSlider(const Ref<Slider>& slider, bool enabled) {
  slider->SetInteractable(enabled);
}

// No source of the video's own sound is set here: the voice goes straight from the microphone into the segment at full
// level (see the record panel), and nothing plays it back while recording.
void UIMakeVideo_popupVolumeControl::ChangeOriginalSndVolume(float value) {
  TheVolumes().original = value;
  OnChangeOriginalVolume(value);
}

void UIMakeVideo_popupVolumeControl::ChangeSndTrackVolume(float value) {
  TheVolumes().track = value;
  if (const auto source = UIMakeVideo_popupSelectSnd::BackgroundSource()) source->SetVolume(value);
  OnChangeTrackVolume(value);
}

void UIMakeVideo_popupVolumeControl::GoForward() {
  CloseLaunchPanel();
  if (const auto maker = UIMakeVideo::Existing()) maker->GotoForwardPanel();
}

}  // namespace Trovi
