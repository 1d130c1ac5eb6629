#include "startup/device/ui_push_noti.h"

#include "core/util/utils.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Trovi {

Ref<UIPushNoti> UIPushNoti::GetInstance() {
  Ref<UIPushNoti>& instance = PerRun<Ref<UIPushNoti>>();
  if (instance) return instance;
  const Ref<SceneObject> banner = SceneObject::Instantiate("ui/prefab/common/obj_notify/obj_notify");
  if (!banner) return nullptr;
  instance = banner->Require<UIPushNoti>();
  banner->KeepAcrossScenes();
  Utils::ChkAttachCanvas(banner);
  return instance;
}

void UIPushNoti::Awake() {
  tran_content = Child("Content");
  label_noti = Child<Text>("Noti_Text");
  v3_initPos = tran_content->LocalPosition();
  tran_content->SetActive(true);
  v3_sPos = v3_initPos + Vector3{0, tran_content->Require<RectTransform>()->Size().y, 0};
  tran_content->Require<Button>()->OnClick.Add(this, &UIPushNoti::OnNotificationEnd);
}

void UIPushNoti::OnNotification(const std::string& titleMessage, const std::string& bodyMessage) {
  tran_content->SetLocalPosition(v3_sPos);
  tran_content->SetActive(true);
  label_noti->SetPlainText(Format("{0} : {1}", titleMessage, bodyMessage));
  Tween::StopAll(tran_content.Get());
  Tween::MoveLocal(tran_content, v3_initPos, 0.7).SetEase(Ease::OutBack);
}

void UIPushNoti::OnNotificationEnd() {
  Tween::StopAll(tran_content.Get());
  Tween::MoveLocal(tran_content, v3_sPos, 0.5).SetEase(Ease::OutBack).OnComplete({this, [this] {
                                                                                    tran_content->SetActive(false);
                                                                                  }});
}

}  // namespace Trovi
