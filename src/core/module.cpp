/*
 * Registers the module's component classes and fills the gallery with samples of its notices,
 * popups, message boxes, waiting displays and a scene change. RegisterCoreModule is the one
 * function visible outside; it registers the classes first, then adds the entries defined here and
 * those of the view lists, motions and effects. An entry hands over a function instead of calling
 * it, so registering does not itself run the samples.
 */
#include "core/module.h"

#include "core/config/global_config_editor.h"
#include "core/effects/animation_gif.h"
#include "core/effects/effects_gallery.h"
#include "core/effects/input_relays.h"
#include "core/effects/nine_slice_frame.h"
#include "core/effects/rotators.h"
#include "core/effects/rubber_effect.h"
#include "core/effects/scroll_rect_extand.h"
#include "core/effects/text_gradient.h"
#include "core/effects/timed_removal.h"
#include "core/events/event_relays.h"
#include "core/motion/button_scale.h"
#include "core/motion/elastic_motion.h"
#include "core/motion/motion_gallery.h"
#include "core/motion/slide_motion.h"
#include "core/overlay/message_box.h"
#include "core/overlay/progress_loading.h"
#include "core/popup/notices.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "core/popup/ui_warning_popup.h"
#include "core/scene/acept_scale_change.h"
#include "core/scene/application_pause_manager.h"
#include "core/scene/loading_scene_ctl.h"
#include "core/scene/scene_controller.h"
#include "core/view_list/list_init_motion.h"
#include "core/view_list/quarno_view_list.h"
#include "core/view_list/quarno_view_list_item.h"
#include "core/view_list/view_list_gallery.h"
#include "engine/scene/gallery.h"

namespace Trovi {
namespace {

// The popup is opened first and the notice right after it, without waiting for an answer, so that
// the entry shows the two together.
void ShowStackedNotices() {
  // Designated initialisers must follow the order in which the struct declares its members, so a
  // further field has to go in at its declared place.
  ShowPopup<UINoticePopUp>({.Type = UINoticePopUp::BUTTON_TYPE::TWO_BUTTON_TYPE,
                            .Message = "달빛커피 시청점\n아메리카노 1잔\n\n직원 앞에서 사용해 주세요.\n"
                                       "사용한 쿠폰은 되돌릴 수 없습니다.",
                            .Title = "쿠폰 사용",
                            .YesButtonMsg = "사용하기",
                            .NoButtonMsg = "나중에"});
  ShowNoticeOnTop("네트워크 연결이 불안정합니다.");
}

// Sets a title, two labels and the exit button, whereas the plain message box entry passes its
// text alone and leaves the options at their defaults.
void ShowMessageBoxWithChoice() {
  ShowMessageBox("촬영한 영상을 모두 지우고\n처음부터 다시 시작할까요?",
                 {.s_title = "다시 찍기", .a_labels = {"확인", "취소"}, .b_visibleExitBtn = true});
}

void AddGalleryEntries() {
  AddToGallery({"core/notice", [] { ShowNotice("쿠폰을 보관함에 담았습니다."); }});
  // The null second argument means that this sample supplies nothing to act on the answer.
  AddToGallery({"core/question", [] { AskYesNo("정말로 종료하시겠습니까 ?", nullptr); }});
  AddToGallery({"core/stacked_notices", &ShowStackedNotices});
  AddToGallery({"core/warning", [] { ShowWarning("몬스터에게 조금 더 가까이 다가가 주세요."); }});
  AddToGallery({"core/message_box", [] { ShowMessageBox("영상을 앨범에 저장했습니다."); }});
  AddToGallery({"core/message_box_choice", &ShowMessageBoxWithChoice});
  AddToGallery({"core/waiting", [] { ProgressLoading::GetInstance()->ShowProgress("연락처를 불러오는 중입니다"); }});
  AddToGallery(
      {"core/waiting_with_progress", [] {
         // The ratio is set on what ShowProgress returns, so showing has to come first. It is a
         // constant 0.6, as no work runs behind this sample. The entry before it uses GetInstance,
         // this one GetOtherInstance.
         ProgressLoading::GetOtherInstance()->ShowProgress("영상을 합치는 중입니다", true)->SetProgressRatio(0.6f);
       }});
  // Written with named fields because it also sets settleSeconds, which the other entries here
  // leave at its default.
  AddToGallery({.name = "core/scene_switch",
                .open = [] { SceneController::GetInstance()->ChangeScene(SCENE_GENRE::EmptyScene); },
                .settleSeconds = 0.3});
}

}  // namespace

void RegisterCoreModule() {
  // The classes are template arguments, so each must be declared by a header included above; a new
  // component needs both its include and its place in one of these lists.
  RegisterComponents<UIPopupManager, UICommonBG, UINoticePopUp, UIWarningPopUp>();
  RegisterComponents<QuarnoMessageBox_new, ProgressLoading, LoadingSceneCTL>();
  RegisterComponents<ApplicationPauseManager, AceptScaleChange, GlobalConfigEditor>();
  RegisterComponents<MouseEventDispatcher, AnimationEventListener>();
  RegisterComponents<QuarnoViewListUGUI, QuarnoViewListItemUGUI, QuarnoViewListInitMotionUGUI>();
  RegisterComponents<QuarnoElasticMove, QuarnoElasticScale, QuarnoElasticScaleUGUI, QuarnoButtonScale,
                     QuarnoButtonScaleUGUI>();
  RegisterComponents<SlideMotion, ElasticSlideMotion, BGFadeTransition>();
  RegisterComponents<UIScale9Grid, UITextGradient, UIProgressAutoRotate, UIRotate, AudoSelfRotate, RotateY,
                     AnimationGif, UIScrollRectExtand>();
  RegisterComponents<UIEventReciever, CustomEventSystemManager, DoubleTouchDetect, TouchDelegatorTrovi, SelfInactive,
                     SelfDestroyTrovi, AutoDestroy_Quarno, RubberEffect_quarno>();
  AddGalleryEntries();
  AddViewListsToGallery();
  AddMotionsToGallery();
  AddEffectsToGallery();
}

}  // namespace Trovi
