#include "ar_games/recognition/registration.h"

#include "ar_games/recognition/store_token/store_token_gallery.h"
#include "ar_games/recognition/store_token/ui_store_token_popup.h"
#include "ar_games/recognition/store_token/ui_store_token_popup_cell.h"
#include "engine/scene/lifecycle.h"

namespace Trovi {

void RegisterRecognition() {
  RegisterComponents<UIStoreTokenPopUp, UIStoreTokenPopUpCell>();
  AddStoreTokenGallery();
}

}  // namespace Trovi
