#include "video_maker/import/ui_divide_rect.h"

#include <algorithm>

#include "core/sound/sound_center.h"
#include "core/util/utils.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "feed/widget/ui_video_player.h"
#include "video_maker/import/import_trim.h"
#include "video_maker/import/ui_make_video_popup_import_media.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

constexpr char kWarningSound[] = "Sounds/Common/WarningSnd";
constexpr double kSpringSeconds = 0.3;

// Every image is placed by its x from the bar's left edge, at the bar's middle height.
void PlaceOnBar(RectTransform& image, Vector2 pivot, float x) {
  image.SetAnchor({0, 0.5f});
  image.SetPivot(pivot);
  image.SetAnchoredPosition({x, 0});
}

}  // namespace

void UIDivideRect::Awake() {
  EventDispatcher::Awake();
  bar = GetComponent<RectTransform>();
  bar->SetPivot({0, 0.5f});
  img_left = Child<RectTransform>("img_left");
  img_right = Child<RectTransform>("img_right");
  img_center = Child<RectTransform>("img_center");
  img_playerHeader = Child<RectTransform>("img_playerHeader");
  label_videoTimeInfo = Child<Text>("label_videoTimeInfo");
  // A handle's x is its inner edge, so that the band between them starts and ends at the x's.
  const float width = bar->Size().x;
  PlaceOnBar(*img_left, {1, 0.5f}, 0);
  PlaceOnBar(*img_right, {0, 0.5f}, width);
  PlaceOnBar(*img_center, {0, 0.5f}, 0);
  PlaceOnBar(*img_playerHeader, {0.5f, 0.5f}, 0);
}

void UIDivideRect::SetImportMedia(Ref<UIMakeVideo_popupImportMedia> popup) {
  ListenToStrip(false);
  importMedia = std::move(popup);
  ListenToStrip(IsActiveAndEnabled());
}

void UIDivideRect::OnEnable() {
  if (!importMedia) importMedia = MakersImportPopup();
  ListenToStrip(true);
}

// The import popup of the open maker, which its record panel reaches too; none without a maker.
Ref<UIMakeVideo_popupImportMedia> UIDivideRect::MakersImportPopup() {
  const auto maker = UIMakeVideo::Existing();
  if (!maker || !maker->popup_importMedia) return nullptr;
  return dynamic_cast<UIMakeVideo_popupImportMedia*>(maker->popup_importMedia.Get());
}

void UIDivideRect::OnDisable() { ListenToStrip(false); }

// The popup may be given before or after the bar first becomes active, so the bar listens once whichever comes first.
void UIDivideRect::ListenToStrip(bool listen) {
  if (!importMedia) return;
  importMedia->OnSnapshotDragging.Remove(this, &UIDivideRect::OnStripDragging);
  importMedia->OnSnapshotStopDrag.Remove(this, &UIDivideRect::OnStripStopDrag);
  if (!listen) return;
  importMedia->OnSnapshotDragging.Add(this, &UIDivideRect::OnStripDragging);
  importMedia->OnSnapshotStopDrag.Add(this, &UIDivideRect::OnStripStopDrag);
}

void UIDivideRect::LaunchPanel() { SetStage(); }

void UIDivideRect::SetStage() {
  if (!b_setStageFlag) {
    b_setStageFlag = true;
    f_dragMinPos = X(img_left);
    f_dragMaxPos = X(img_right);
    importMedia->AddEventListener(UIMakeVideo_popupImportMedia::S_START_EXTRACT_MEDIA_FILE, this,
                                  &UIDivideRect::StopIndicator);
    importMedia->AddEventListener(UIMakeVideo_popupImportMedia::S_COMPLETE_EXTRACT_MEDIA_FILE, this,
                                  &UIDivideRect::StartIndicator);
  }
  // A handle still springing back would leave the home it is put at here.
  springBack.Stop();
  curDragTarget = DRAG_TARGET::NONE;
  SetX(img_left, f_dragMinPos);
  SetX(img_right, f_dragMaxPos);
  SetX(img_playerHeader, f_dragMinPos);
  UpdatePlayHeaderLimitPos();
  UpdateCenterImgResizeNPos();
}

float UIDivideRect::X(const Ref<RectTransform>& image) const { return image->AnchoredPosition().x; }

void UIDivideRect::SetX(const Ref<RectTransform>& image, float x) {
  image->SetAnchoredPosition({x, image->AnchoredPosition().y});
}

float UIDivideRect::Ratio(float x) const { return Utils::ReturenEquation(f_dragMinPos, 0, f_dragMaxPos, 1, x); }

void UIDivideRect::GetVideoTrimInfo(float& f_startRatio, float& f_endRatio) const {
  f_startRatio = Ratio(f_dragMinHeaderPos);
  f_endRatio = Ratio(f_dragMaxHeaderPos);
}

float UIDivideRect::GetPlayerHeaderPositionRatio() const { return std::clamp(Ratio(X(img_playerHeader)), 0.0f, 1.0f); }

float UIDivideRect::SetVideoPlayerHeader() {
  return importMedia->SetVideoPlayerHeader(GetPlayerHeaderPositionRatio(), f_startTime * 1000, f_endTime * 1000);
}

bool UIDivideRect::IsDragging() const {
  return curDragTarget == DRAG_TARGET::LEFT || curDragTarget == DRAG_TARGET::RIGHT ||
         curDragTarget == DRAG_TARGET::HEADER;
}

void UIDivideRect::UpdatePlayHeaderLimitPos() {
  f_dragMaxHeaderPos = std::min(f_dragMaxPos, X(img_right));
  f_dragMinHeaderPos = std::max(f_dragMinPos, X(img_left));
  const float header = X(img_playerHeader);
  if (header < f_dragMinHeaderPos) SetX(img_playerHeader, f_dragMinHeaderPos);
  if (header > f_dragMaxHeaderPos) SetX(img_playerHeader, f_dragMaxHeaderPos);
}

void UIDivideRect::UpdateCenterImgResizeNPos() {
  SetX(img_center, X(img_left));
  img_center->SetWidth(X(img_right) - X(img_left));
}

void UIDivideRect::OnPointerDown(const PointerEvent& event) {
  // A bar that no popup has been given yet has no frames either; asking the null popup would throw.
  if (!importMedia || !importMedia->IsCompleteExtractImportMediaFile()) {
    if (const auto sounds = SoundCenter::GetInstance()) sounds->PlaySound(kWarningSound);
    return;
  }
  const Ref<SceneObject> hit = event.hit;
  Ref<RectTransform> held;
  if (hit == img_left->Object()) {
    curDragTarget = DRAG_TARGET::LEFT;
    held = img_left;
  } else if (hit == img_right->Object()) {
    curDragTarget = DRAG_TARGET::RIGHT;
    held = img_right;
  } else if (hit == img_playerHeader->Object()) {
    curDragTarget = DRAG_TARGET::HEADER;
    held = img_playerHeader;
  } else {
    curDragTarget = hit == img_center->Object() ? DRAG_TARGET::CENTER : DRAG_TARGET::NONE;
    return;
  }
  // A handle caught again while it springs back follows the finger alone: left running, the tween would pull it away
  // from the finger and raise "stopDragEvent" in the middle of the new drag, which resumes the video under it.
  if (held == springing) springBack.Stop();
  f_grabOffset = X(held) - bar->ScreenToLocal(event.position).x;
  DispatchEvent(S_START_DRAG_EVENT);
}

void UIDivideRect::OnDrag(const PointerEvent& event) {
  if (IsDragging()) Follow(bar->ScreenToLocal(event.position).x + f_grabOffset);
}

// Each upper bound is kept at or above its lower one, since std::clamp is undefined when they cross.
// The header limits follow a handle once it is placed: taken before, they and so the trim window would stand where the
// handle was one move earlier, and stay there once it is let go.
void UIDivideRect::Follow(float wished) {
  switch (curDragTarget) {
    case DRAG_TARGET::LEFT:
      SetX(img_left,
           std::clamp(wished, f_dragMinPos - kSpringMargin,
                      std::max(f_dragMinPos - kSpringMargin, std::min(f_dragMaxPos, X(img_right) - kHandleGap))));
      UpdatePlayHeaderLimitPos();
      break;
    case DRAG_TARGET::RIGHT:
      SetX(img_right,
           std::clamp(wished, std::min(f_dragMaxPos + kSpringMargin, std::max(f_dragMinPos, X(img_left) + kHandleGap)),
                      f_dragMaxPos + kSpringMargin));
      UpdatePlayHeaderLimitPos();
      break;
    case DRAG_TARGET::HEADER:
      SetX(img_playerHeader, std::clamp(wished, f_dragMinHeaderPos, std::max(f_dragMinHeaderPos, f_dragMaxHeaderPos)));
      // Sought once placed: sought before, the video would stand where the header was one move earlier, and stay
      // there off the header once it is let go.
      SetVideoPlayerHeader();
      break;
    default:
      return;
  }
  UpdateCenterImgResizeNPos();
  RefreshTrimWindow();
}

void UIDivideRect::OnPointerUp(const PointerEvent&) {
  if (IsDragging()) StopDragControl(curDragTarget);
  curDragTarget = DRAG_TARGET::NONE;
}

void UIDivideRect::StopDragControl(DRAG_TARGET target) {
  const Ref<RectTransform> handle = target == DRAG_TARGET::LEFT ? img_left : img_right;
  const float home = target == DRAG_TARGET::LEFT ? f_dragMinPos : f_dragMaxPos;
  const bool pastHome =
      (target == DRAG_TARGET::LEFT && X(img_left) < home) || (target == DRAG_TARGET::RIGHT && X(img_right) > home);
  if (!pastHome) {
    DispatchEvent(S_STOP_DRAG_EVENT);
    return;
  }
  springing = handle;
  springBack = Tween::Value(this, X(handle), home, kSpringSeconds,
                            [this, handle](float x) {
                              SetX(handle, x);
                              UpdateCenterImgResizeNPos();
                            })
                   .SetEase(Ease::OutBack)
                   .OnComplete({this, [this] { DispatchEvent(S_STOP_DRAG_EVENT); }});
}

void UIDivideRect::RefreshTrimWindow() { importMedia->GetVideoTrimInfo(f_startTime, f_endTime); }

void UIDivideRect::UpdateTimeLabel(float seconds) {
  label_videoTimeInfo->SetPlainText(
      ImportTrim::TimeLabel(seconds, f_videoTotalDuration, {.start = f_startTime, .end = f_endTime}));
}

void UIDivideRect::StartIndicator() {
  StopIndicator();
  indicator = StartRoutine(ExecIndicateVideoFrame());
}

void UIDivideRect::StopIndicator() { indicator.Stop(); }

Routine UIDivideRect::ExecIndicateVideoFrame() {
  co_await Seconds(kFollowStep);
  f_videoTotalDuration = importMedia->GetVideoTotalDuration();
  RefreshTrimWindow();
  SetVideoPlayerHeader();
  while (true) {
    RefreshTrimWindow();
    float seconds = importMedia->GetCurrentVideoTime();
    UpdateTimeLabel(seconds);
    const Ref<UIVideoPlayer> player = importMedia->Player();
    const bool free =
        !IsDragging() && importMedia->IsPlayingVideo() && importMedia->IsReadySnapshotList() && player->CanMovieSeek();
    if (free) {
      const float ratio = Utils::ReturenEquationClamp(f_startTime, 0, f_endTime, 1, seconds);
      SetX(img_playerHeader, std::clamp(f_dragMinHeaderPos + (f_dragMaxHeaderPos - f_dragMinHeaderPos) * ratio,
                                        f_dragMinHeaderPos, std::max(f_dragMinHeaderPos, f_dragMaxHeaderPos)));
    }
    if (!free || (f_startTime <= seconds && seconds < f_endTime)) {
      co_await Seconds(kFollowStep);
      continue;
    }
    // Past the window's end: back to its start, and wait until the player says it is there.
    SetX(img_playerHeader, f_dragMinHeaderPos);
    importMedia->SetVideoSeekMS(f_startTime * 1000);
    seconds = importMedia->GetCurrentVideoTime();
    while (seconds < f_startTime || seconds >= f_endTime) {
      co_await NextFrame();
      seconds = importMedia->GetCurrentVideoTime();
      UpdateTimeLabel(seconds);
    }
  }
}

void UIDivideRect::OnStripDragging() {
  RefreshTrimWindow();
  StopIndicator();
  UpdateTimeLabel(importMedia->GetCurrentVideoTime());
}

void UIDivideRect::OnStripStopDrag() { StartIndicator(); }

}  // namespace Trovi
