#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/popup/ui_popup_base.h"
#include "engine/scene/texture.h"
#include "net/images/picture_download.h"

namespace engine {
class Animator;
class Button;
class PlayableDirector;
class RawImage;
class Text;
}  // namespace engine

namespace Trovi {

class UIBoxOpeningPopUp;

// One step of a box's opening. The popup runs the current one's Update once a frame.
class UIBoxStateBase : public Tracked {
 public:
  UIBoxStateBase(Ref<UIBoxOpeningPopUp> parent, Ref<Animator> anim) : _parent(parent), _anim(anim) {}
  virtual void Enter() {}
  virtual void Exit() {}
  virtual void Update() {}

 protected:
  Ref<UIBoxOpeningPopUp> _parent;
  Ref<Animator> _anim;
};

// The box falls and lands in its breathing loop.
class BoxDropState final : public UIBoxStateBase {
 public:
  static constexpr const char* BREATH = "Base Layer.Breath";
  using UIBoxStateBase::UIBoxStateBase;
  void Update() override;
};

// It breathes for at least STAY_DELAY_TIME, and on until the prize's picture is in.
class BoxStayState final : public UIBoxStateBase {
 public:
  static constexpr double STAY_DELAY_TIME = 1.0;
  using UIBoxStateBase::UIBoxStateBase;
  void Enter() override { _accDeltaTime = 0; }
  void Update() override;

 private:
  double _accDeltaTime = 0;
};

// It bursts open: the timeline plays once the breath has come round, and holds its last pose.
class BoxOpenState final : public UIBoxStateBase {
 public:
  static constexpr const char* TIMELINE_AUDIO_TRACK = "Audio Track";
  static constexpr const char* PRESENT_BOX_OPEN = "PresentBox_effect";
  static constexpr const char* PRESENT_ICON_OPEN = "PresentIconEffect";

  BoxOpenState(Ref<UIBoxOpeningPopUp> parent, Ref<Animator> anim);
  void Enter() override;

  Ref<RawImage> ItemImage() const { return _itemImg; }
  Ref<PlayableDirector> Director() const { return _playableDirector; }

 private:
  void InitTimeline();
  void PlayTrackSound(const std::string& track, const std::string& clip, const std::string& text);
  static Routine PlayTimeline(Ref<Animator> anim, Ref<PlayableDirector> director);
  static Routine ShowResult(Ref<UIBoxOpeningPopUp> parent, Ref<PlayableDirector> director);

  Ref<SceneObject> _presentBoxOpen;
  Ref<SceneObject> _presentIconOpen;
  Ref<RawImage> _itemImg;
  Ref<PlayableDirector> _playableDirector;
};

// The result panel: the prize or the empty box, and two seconds later the way out.
class BoxResultState final : public UIBoxStateBase {
 public:
  static constexpr const char* RESULT_IMG = "Result_Img";
  static constexpr const char* SUCCESS_IMG = "Success_Img";
  static constexpr const char* FAIL_IMG = "Fail_Img";
  static constexpr const char* ITEM_TEXT = "Item_Text";
  static constexpr const char* CLOSE_IMG = "Close_Img";
  static constexpr const char* PRESENT_ICON = "PresentIconEffect";
  static constexpr double kCloseDelay = 2;

  BoxResultState(Ref<UIBoxOpeningPopUp> parent, Ref<Animator> anim);
  void Enter() override;

 private:
  void SuccessResult();
  void FaileResult();
  static Routine DelayCloseBtn(Ref<UIBoxOpeningPopUp> parent, Ref<SceneObject> closeObject, Ref<Button> closeBtn);

  Ref<SceneObject> _resultObject;
  Ref<SceneObject> _successObject;
  Ref<SceneObject> _failObject;
  Ref<Text> _itemMsg;
  Ref<Button> _closeBtn;
  Ref<SceneObject> _closeObject;
  Ref<SceneObject> _presentIconObj;
};

// Base of the popups that open a present box: a drop, a breath that waits for the prize's picture, a burst on a
// timeline and a result panel, each a state object stepped once a frame. The back key never closes them.
class UIBoxOpeningPopUp : public UIPopupBase {
 public:
  enum class STATE { IDLE_STATE, BREATH_STATE, EXPLODE_STATE, RESULT_STATE, MAX_STATE };
  // MAX_STATE while the picture is awaited; SEND_STATE is never set.
  enum class NETWORK_STATE { SEND_STATE, RECIEVE_STATE, MAX_STATE };
  static constexpr const char* RESULT_IMG = "Result_Img";

  NETWORK_STATE CurNetworkState() const { return _curNetworkState; }
  const TexturePtr& DownTexture() const { return _downTexture; }
  // Null before the first state.
  const UIBoxStateBase* CurrentState() const { return _curState; }
  void ChangeState(STATE state);

  // What the states ask of the box at hand.
  virtual bool Won() const = 0;
  virtual void Opening(BoxOpenState& /*state*/) {}
  virtual void ShowPrize(Ref<Text> /*itemMsg*/) {}
  // Two seconds into the result, before the way out shows.
  virtual void BeforeClose() {}
  virtual void CloseClick() = 0;

  bool EscapeClose() override;

 protected:
  void Init() override;
  void Update() override;
  void StartLoadLogoImg(std::string s_url, double timeOut);
  // A picture is awaited, or there is none to wait for.
  void AwaitPicture() { _curNetworkState = NETWORK_STATE::MAX_STATE; }
  void MarkPictureIn() { _curNetworkState = NETWORK_STATE::RECIEVE_STATE; }

 private:
  void LogoLoaded(TexturePtr texture, const std::string& error);

  std::array<std::unique_ptr<UIBoxStateBase>, static_cast<size_t>(STATE::MAX_STATE)> StateArray;
  UIBoxStateBase* _curState = nullptr;
  NETWORK_STATE _curNetworkState = NETWORK_STATE::MAX_STATE;
  TexturePtr _downTexture;
  std::unique_ptr<PictureDownload> _download;
};

}  // namespace Trovi
