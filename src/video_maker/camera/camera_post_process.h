#pragma once

#include <string>
#include <vector>

#include "engine/base/subscription.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"
#include "video_maker/camera/picture_filters.h"

namespace Trovi {

class CameraAsBackgroundExpand;

// The camera filters: while the record panel is up, a swipe across more than half the screen's width moves to the
// next or the previous look, which the composed picture then takes, and the record panel shows its title.
class UIMakeVideo_cameraPostProcess final : public Component {
 public:
  static constexpr char kSwipeHint[] = "좌우로 스와이핑해서 필터를 선택할 수 있습니다.";

  struct DATA_POST_PROCESS_PROFILE_INFO {
    std::string s_title;
    FilterLook profile = FilterLook::None;
  };
  // From the template; entry 0 is the starting look.
  std::vector<DATA_POST_PROCESS_PROFILE_INFO> a_processProfileList;

  int ProcessingIndex() const { return i_processingIndex; }
  // Checks whether swiping applies now: the maker changed panel.
  void ChkSwipe();
  // What a swipe does: to the left (+1) the next look, to the right (-1) the previous one. The gallery shows a look
  // by it.
  void Swipe(int direction) { ApplyProfile(direction, false); }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  Routine SwipeRoutine();
  void ApplyProfile(int direction, bool first);

  Ref<CameraAsBackgroundExpand> camera;
  int i_processingIndex = 0;
  RoutineHandle chkSwipeCoroutine;
  Subscription _whileAlive;
};

}  // namespace Trovi
