#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Button;
}

namespace Trovi {

// The floating record button of the video pages: it slides up when a page shows, invites the player with a tooltip
// until it has been pressed once on this phone, and opens the video maker.
class BottomCameraBtn final : public Component {
 public:
  static constexpr const char* S_PREFS_KEY_PARTICIPATE_RECORD = "PARTICIPATE_RECORD";
  static constexpr float kRise = 300;

  void ShowCameraBtn(std::string hashtag);
  void AssignHashtag(std::string hashtag) { s_hashTag = std::move(hashtag); }
  void UpdateTooltipState();
  // Sets the maker's mode (a UIMakeVideo::MAKE_VIDEO_TYPE, of a later feature) and opens it, to take part in the
  // hashtag when there is one.
  static void OpenMaker(int32_t makeVideoType, const std::string& hashtag);

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Press();

  Ref<Button> btn_gotoRecordScene;
  Ref<SceneObject> obj_tooltip;
  Vector3 v3_initGotoRecordSceneBtn;
  std::string s_hashTag;
};

}  // namespace Trovi
