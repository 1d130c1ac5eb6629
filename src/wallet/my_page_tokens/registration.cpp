/*
 * Registers the token section's components and three gallery entries that open it. All three take
 * the same path: an opener component requests the history, and on success it instantiates the
 * section and hands it the answer. The last two entries supply their own reply, whose wallet_info
 * decides which popup comes up.
 */
#include "wallet/my_page_tokens/registration.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "net/data_module/data_module.h"
#include "wallet/my_page_tokens/ui_my_page_token_popups.h"

namespace Trovi {
namespace {

constexpr char kSectionPath[] = "ui/prefab/popup/UIMyPageTokenHistory/UIMyPageTokenHistory";

// Nothing in the app opens the section; the gallery opens it with the member's history as the server answers it,
// read as the plain document that the section takes.
class TokenSectionOpener final : public Component {
 public:
  void Open() {
    // The answer arrives later in Opened, so the section is not there yet when Open returns.
    DataModule::GetInstance()->LoadData_new(LOAD_DATA_API::TOKEN_HISTORY_INFO, {{"end_cursor", ""}, {"limit", 20}},
                                            {this, &TokenSectionOpener::Opened});
  }

 private:
  void Opened(bool success, const Json& answer, const std::string& /*message*/) {
    // The section is made only after a successful answer, so a failed request leaves no empty
    // section behind.
    if (!success) return;
    const auto section = SceneObject::Instantiate(kSectionPath, Object());
    if (!section) return;
    const auto holder = section->Require<UIMyPage_tokenHistory>();
    // Init has to come first: it fills the array of popups from which LaunchPanel picks.
    holder->Init();
    holder->LaunchPanel(true, answer);
  }
};

void OpenTokenSection() {
  const auto opener = SceneObject::Create("TokenSection")->AddComponent<TokenSectionOpener>();
  opener->Open();
}

}  // namespace

void RegisterMyPageTokens() {
  RegisterComponents<UIMyPage_tokenHistory, UIMyPage_tokenPopup0, UIMypage_tokenPopup1, UIMypage_tokenPopup2,
                     UIMyPage_tokenHistoryListItem, TokenSectionOpener>();
  using Stage = GalleryEntry::Stage;
  AddToGallery({"wallet/my_page_tokens_address", OpenTokenSection, Stage::SignedIn, 1.5});
  // An address together with withdraw_token_status "0" leads to popup 1, the pay-out form. The
  // single row of "300" shows as "+300QRB".
  AddToGallery(
      {"wallet/my_page_tokens_payout",
       OpenTokenSection,
       Stage::SignedIn,
       1.5,
       {{.command = "AI202",
         .reply =
             R"({"result": "ok", "result_text": "", "wallet_info": {"wallet_address": "0x5b4bff0000000000000000000000000000000001", "token_count": "1250", "withdraw_token_status": "0", "withdraw_token_count": "0"}, "page_info": {"next_page": "false", "end_cursor": "0"}, "data": [{"date": "2026-12-22", "token_status": "4", "contents": "출금 취소", "token_count": "300"}]})"}}});
  // Here withdraw_token_status is "1", which leads to popup 2 with its pending count of 300. The
  // row's "-300" keeps its own sign and takes the minus colour.
  AddToGallery(
      {"wallet/my_page_tokens_pending",
       OpenTokenSection,
       Stage::SignedIn,
       1.5,
       {{.command = "AI202",
         .reply =
             R"({"result": "ok", "result_text": "", "wallet_info": {"wallet_address": "0x5b4bff0000000000000000000000000000000001", "token_count": "1250", "withdraw_token_status": "1", "withdraw_token_count": "300"}, "page_info": {"next_page": "false", "end_cursor": "0"}, "data": [{"date": "", "token_status": "2", "contents": "출금 요청", "token_count": "-300"}]})"}}});
}

}  // namespace Trovi
