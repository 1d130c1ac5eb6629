#include "startup/profile/ui_my_info_popup.h"

#include "engine/ui/button.h"

namespace Trovi {

void UIMyInfoPopUp::Init() { Child<Button>("Close_Btn")->OnClick.Add(this, &UIMyInfoPopUp::Close); }

}  // namespace Trovi
