#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/scene/texture.h"
#include "platform/prelude.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Trovi {

class UrlPicture;

// The member's summary strip that several popups carry: nickname, picture, batteries, points and, where the strip
// has room for it, the first token's count. The popup that holds it calls each step.
//
//   _myInfo = std::make_unique<MyInfoBase>(Child("MyInfo"));   // in Init
//   _myInfo->InitMyInfo();                                     // in Show; UpdateMyInfo on a player change
class MyInfoBase : public Tracked {
 public:
  // Finds "NickName_Text", "Profile_Img", "Battery_Text", "LP_Text" and, if there is one, "QRB_Text" under `strip`.
  explicit MyInfoBase(Ref<SceneObject> strip);

  void InitMyInfo();
  void UpdateMyInfo();
  // Every frame, so that the recharge countdown moves.
  void UpdateBattery();
  void DeinitMyInfo();

 private:
  void ShowPicture(const std::string& url);
  void SnapDownLoaded(TexturePtr texture);

  Ref<Text> _qrbText;
  Ref<Text> _batteryCount;
  Ref<Text> _LpPoint;
  Ref<Text> _nickName;
  Ref<UrlPicture> _profileIcon;
};

// Zero points give " LP", with no digits before the blank.
std::string PointsText(uint64_t points);

}  // namespace Trovi
