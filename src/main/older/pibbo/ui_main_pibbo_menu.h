#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "platform/prelude.h"

namespace engine {
class Animator;
class Button;
class Camera;
class Image;
}  // namespace engine

namespace Trovi {

class AnimationQueue;

// The mascot standing on a main page as a figure. A tap on it opens a small menu of games whose buttons come in one
// after another; a tap anywhere else closes it. The page that carries it starts it, moves it and wires its buttons.
class UIMainPibboMenu final : public Component {
 public:
  static constexpr double kButtonInterval = 0.12;
  static constexpr float kFadeStep = 0.06f;
  static constexpr float kFadeEnd = 1.1f;
  static constexpr double kHideDelay = 2;
  static constexpr char kHitLayer[] = "UI";
  static constexpr char kVisibleParameter[] = "IsVisiblePibboMenu";
  static constexpr char kClickSound[] = "Sounds/Common/NormalClickSnd";

  // Once only: shows the mascot and lets taps on its layer count.
  void SetInit();
  // Marks the menu closed, and changes nothing that shows.
  void SetStage() { b_showMenu = false; }
  void StartMotion();
  void StartMotionReverse() { SetInit(); }
  void PibboGotoOwnPos() {}
  void CompleteStartMotion() {}
  void ToggleMenu();
  // Stands the mascot under that screen point, at the depth it had when made, and turns it to the camera.
  void UpdateOwnPos(Vector3 v3_screenPos);
  // Toggles the menu two seconds from now.
  void ExecStartHideToggleMenuCoroutine();

  bool IsMenuShown() const { return b_showMenu; }
  // Off, the mascot stays where it stands whatever UpdateOwnPos is told.
  void SetFollowing(bool follow) { b_initPibboMoveMotion = !follow; }
  Ref<Button> PlayBasketBallBtn() const { return _playBasketBallBtn; }
  Ref<Button> PlayFindingTokenBtn() const { return _playFindingTokenBtn; }
  Ref<Button> PlayArViewBtn() const { return _playArViewBtn; }
  Ref<AnimationQueue> StartMotionQueue() const { return startMotion_aniQueue; }
  Ref<SceneObject> Model() const { return tran_pibboModel; }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void TakeScreenPosition();
  bool PressedOnMascot(Ref<Camera> camera) const;
  void HideMenu();
  void SetButtonAlpha(float alpha);
  Routine ShowButtonsOneByOne();
  Routine FadeInButtons();
  Routine HideToggleMenu();

  Ref<SceneObject> tran_pibboObj;
  Ref<Animator> _pibboMenuAnim;
  Ref<SceneObject> _menuGroup;
  Ref<Button> _playBasketBallBtn;
  Ref<Button> _playFindingTokenBtn;
  Ref<Button> _playArViewBtn;
  std::array<Ref<SceneObject>, 3> _btnObjs;
  std::array<Ref<Image>, 3> _btnImages;
  Ref<SceneObject> tran_pibboModel;
  // The page's entrance of the mascot; the menu leaves it to the page.
  Ref<AnimationQueue> startMotion_aniQueue;

  bool b_initFlag = false;
  bool b_showMenu = false;
  bool b_initPibboMoveMotion = false;
  bool b_hasScreenPos = false;
  Vector3 v3_initWorldToScreenPos;
  std::string mask_hitChk;
  RoutineHandle _hideRoutine;
  RoutineHandle _showRoutine;
  RoutineHandle _fadeRoutine;
};

}  // namespace Trovi
