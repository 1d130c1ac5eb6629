#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>

#include "core/singleton.h"
#include "engine/scene/routine.h"

namespace engine {
class Image;
class Text;
class RectTransform;
}  // namespace engine

namespace Trovi {

namespace API {
struct GetMainRollingDataResponse;
}

class UIAlphaFadeIn;
class UINoticeController;

// One step of the ticker bar. Update answering false ends the bar's pass.
class UINoticeStateBase {
 public:
  explicit UINoticeStateBase(UINoticeController& controller) : _controller(controller) {}
  virtual ~UINoticeStateBase() = default;
  virtual void Init() {}
  virtual bool Update() { return true; }
  virtual void Enter() {}
  virtual void Exit() {}

 protected:
  UINoticeController& _controller;  // the controller owns its states
};

// Fades the bar's background in, then hands over to the lines.
class UINoticeBackGroundPlayState final : public UINoticeStateBase {
 public:
  using UINoticeStateBase::UINoticeStateBase;
  bool Update() override;
  void Enter() override;
};

// Scrolls the queued lines across the bar from right to left, one after another.
class UINoticePlayState final : public UINoticeStateBase {
 public:
  static constexpr float MOVE_SPEED = 130;  // canvas units a second
  static constexpr float UI_WIDTH_SIZE = 800;

  using UINoticeStateBase::UINoticeStateBase;
  void Init() override;
  bool Update() override;
  void Enter() override;

 private:
  bool PopNotice();

  float _mentHalfWidth = 0;
  float _backGroundWidthHalfSize = 0;
};

// The ticker bar of the main screen's notices: it asks for them every 180 s and scrolls each one across, idle when
// none is waiting.
class UINoticeController final : public MonoSingleton<UINoticeController> {
 public:
  enum class NOTICE_STATE { BACK_GROUND_PLAY_STATE, NOTICE_PLAY_STATE, MAX_STATE };
  static constexpr char NOTICE_BACK[] = "Notice_Back";
  static constexpr double DELAY_TIME = 3;
  static constexpr double kRequestSeconds = 180;

  void AddNotice(std::string ment);
  void ChangeState(NOTICE_STATE state);
  void ReqeustMakeRollingMsg();

  const std::deque<std::string>& NoticeList() const { return _noticeList; }
  std::deque<std::string>& Queue() { return _noticeList; }
  Ref<Image> NoticeBackGroundImage() const { return _noticeBackGroundImage; }
  Ref<Text> NoticeText() const { return _noticeText; }
  Ref<UIAlphaFadeIn> AlphaTween() const { return _alphaTween; }
  bool IsIdle() const { return _curState == nullptr; }
  bool IsPlayingLines() const;

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine LoadNMakeRollingMsg();
  Routine NoticeUpdate();
  void StartUpdater();
  void CompleteLoadNMakeRollingMsg(const API::GetMainRollingDataResponse& reply);

  std::array<std::unique_ptr<UINoticeStateBase>, 2> _noticeStateArray;
  UINoticeStateBase* _curState = nullptr;  // one of the array's
  Ref<Image> _noticeBackGroundImage;
  Ref<UIAlphaFadeIn> _alphaTween;
  Ref<Text> _noticeText;
  std::deque<std::string> _noticeList;
  RoutineHandle _noticeUpdater;
};

}  // namespace Trovi
