#pragma once

#include <string>
#include <vector>

#include "core/util/image_util.h"
#include "social/pages/older_page.h"

namespace engine {
class Text;
}  // namespace engine

namespace Quarno {

// The question before an invitation is sent: whether to send the named contact a gift of points.
class UIInviteMessasgePopup final : public UIPopupBase {
 public:
  static Ref<UIInviteMessasgePopup> GetInstance();

  void Init() override;
  void LaunchPanel(bool b_show) override;
  void DataProvider(const std::string& s_nick, const std::string& s_phoneNumber);
  const std::string& _s_targetPhoneNumber() const { return s_targetPhoneNumber; }

  Event<void(Ref<UIInviteMessasgePopup>)> onClickOK;
  Event<void(Ref<UIInviteMessasgePopup>)> onClickCancel;

 protected:
  void Start() override;

 private:
  void Answer(bool ok);

  void PlayLaunch();

  Ref<Trovi::Text> label_nick;
  Ref<Trovi::SceneObject> img_blackBG;
  Ref<Trovi::SceneObject> tran_containContent;
  std::vector<Trovi::ImageUtil::UGUIGraphicAlphaInfo> a_launchAlphaGraphics;
  std::string s_targetPhoneNumber;
};

}  // namespace Quarno
