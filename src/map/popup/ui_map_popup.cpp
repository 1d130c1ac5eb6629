#include "map/popup/ui_map_popup.h"

#include "core/popup/notices.h"

namespace Trovi {

void UIMapPopUp::Open(GeoPoint) { NotBuilt("UIMapPopUp"); }
void UIMapPopUp::Show(const UIMapPopUpParam&) { UIPopupBase::Show(); }
void UIMapPopUp::SetMapPosition(double, double) {}

}  // namespace Trovi
