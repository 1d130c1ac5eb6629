#include "startup/profile/ui_my_info_popup.h"

#include "engine/ui/button.h"

namespace Trovi {

// The close button that its dialog shows: left unbound, it would do nothing and only the back key would close it.
void UIMyInfoPopUp::Init() { Child<Button>("Close_Btn")->OnClick.Add(this, &UIMyInfoPopUp::Close); }

}  // namespace Trovi
