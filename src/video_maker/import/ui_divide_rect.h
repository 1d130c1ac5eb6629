#pragma once

#include "core/events/event_dispatcher.h"
#include "engine/scene/routine.h"
#include "engine/scene/tween.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Trovi {

class UIMakeVideo_popupImportMedia;

// The trim bar over the import popup's frame strip: two handles mark the part of the shown window to keep, a band
// fills the space between them, and a play header shows where the looping video is and seeks where it is dragged.
// Positions are x in the bar's own units; the handles' ratios (0 to 1 across the bar) become seconds in the popup.
class UIDivideRect final : public EventDispatcher, public PressHandler, public DragHandler {
 public:
  static constexpr const char* S_START_DRAG_EVENT = "startDragEvent";
  static constexpr const char* S_STOP_DRAG_EVENT = "stopDragEvent";
  // In the bar's units: how far a handle may be pulled past its home, and how close the handles may come.
  static constexpr float kSpringMargin = 25;
  static constexpr float kHandleGap = 40;
  static constexpr double kFollowStep = 0.03;

  enum class DRAG_TARGET { NONE, LEFT, RIGHT, CENTER, HEADER };

  // Lays the bar out for a new strip.
  void LaunchPanel();
  void GetVideoTrimInfo(float& f_startRatio, float& f_endRatio) const;
  float GetPlayerHeaderPositionRatio() const;
  float SetVideoPlayerHeader();
  bool IsDragging() const;
  bool IsDraggingAsPauseVideo() const { return IsDragging(); }
  void SetImportMedia(Ref<UIMakeVideo_popupImportMedia> popup);

  float f_startTime = 0;
  float f_endTime = 0;
  float f_videoTotalDuration = 0;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  // The engine's touch input reports each frame in which the finger moved, which is when a held image follows it.
  void OnDrag(const PointerEvent& event) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static Ref<UIMakeVideo_popupImportMedia> MakersImportPopup();
  void ListenToStrip(bool listen);
  void SetStage();
  float X(const Ref<RectTransform>& image) const;
  void SetX(const Ref<RectTransform>& image, float x);
  float Ratio(float x) const;
  void UpdatePlayHeaderLimitPos();
  void UpdateCenterImgResizeNPos();
  void Follow(float touchX);
  void StopDragControl(DRAG_TARGET target);
  void RefreshTrimWindow();
  void UpdateTimeLabel(float seconds);
  void StartIndicator();
  void StopIndicator();
  Routine ExecIndicateVideoFrame();
  void OnStripDragging();
  void OnStripStopDrag();

  Ref<RectTransform> img_left;
  Ref<RectTransform> img_right;
  Ref<RectTransform> img_center;
  Ref<RectTransform> img_playerHeader;
  Ref<engine::Text> label_videoTimeInfo;
  Ref<RectTransform> bar;
  Ref<UIMakeVideo_popupImportMedia> importMedia;

  bool b_setStageFlag = false;
  // The homes, the limits, the margin and a drag's grab offset are x in the bar's own units, not world positions:
  // world space under a canvas is screen pixels, which shift when the desktop window is resized, and homes measured
  // once in them would then stand off the bar. Every image keeps the left handle's height and depth, so only x differs.
  float f_dragMinPos = 0;
  float f_dragMaxPos = 0;
  float f_dragMinHeaderPos = 0;
  float f_dragMaxHeaderPos = 0;
  float f_grabOffset = 0;
  DRAG_TARGET curDragTarget = DRAG_TARGET::NONE;
  RoutineHandle indicator;
  Tween springBack;
  Ref<RectTransform> springing;  // the handle that springBack moves
};

}  // namespace Trovi
