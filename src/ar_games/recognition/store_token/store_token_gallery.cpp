/*
 * Adds two gallery entries that open the store token popup for one fixed bakery event. Both run
 * the same request, whose reply is copied into the popup's shared parameter before the popup is
 * shown from it; the second entry differs in carrying its own reply.
 */
#include "ar_games/recognition/store_token/store_token_gallery.h"

#include "api/map.h"
#include "ar_games/recognition/store_token/ui_store_token_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

// The bakery's cake event, as its pin opens it.
constexpr uint64_t kBakery = 13;
constexpr uint64_t kBakeryEvent = 103;

void ShowBakery() {
  auto& api = GetApi<API::GetStoreProductList>();
  api.RequestData().st_no = kBakery;
  api.RequestData().evt_idx = kBakeryEvent;
  api.RequestData().spot_idx = 1;
  // Set before Request, so the handler is in place whenever the reply comes.
  api.CompleteMsg = Callback<void(const API::GetStoreProductListResponse&)>::Unowned(
      [](const API::GetStoreProductListResponse& reply) {
        UIStoreTokenPopUp::Param().StoreProductListResponse = reply;
        ShowPopup<UIStoreTokenPopUp>(UIStoreTokenPopUp::Param());
      });
  api.Request();
}

}  // namespace

void AddStoreTokenGallery() {
  AddToGallery({"ar_games/store_token", Action::Unowned(&ShowBakery), Stage::SignedIn, 2});
  // With no products, a fresh popup selects nothing on opening: its notice stays up and the start
  // button only asks for a choice.
  AddToGallery({"ar_games/store_token_empty",
                Action::Unowned(&ShowBakery),
                Stage::SignedIn,
                2,
                {{.command = "AI300",
                  .reply = R"({"result":"ok","result_text":"","st_no":13,"evt_idx":103,"spot_idx":1,)"
                           R"("event_start_date":"2026-12-01","event_end_date":"2026-12-31","product_list":[]})"}}});
}

}  // namespace Trovi
