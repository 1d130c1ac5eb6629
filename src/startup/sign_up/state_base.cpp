#include "startup/sign_up/state_base.h"

#include "api/account.h"
#include "engine/ui/button.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

// The command has room for one asker, so a question waits for the one before it.
Routine AskInTurn(std::string field, std::string text, Ref<Tracked> asker, Callback<void(bool)> answer) {
  auto& api = GetApi<API::IsMemberDuplication>();
  co_await Until([&] { return !api.IsInFlight(); });
  api.RequestData().check_field = field;
  api.RequestData().check_data = text;
  api.CompleteMsg = {
      asker, [answer](const API::IsMemberDuplicationResponse& reply) { answer(reply.is_duplication == "false"); }};
  api.Request();
}

}  // namespace

UISignUpStateBase::UISignUpStateBase(Ref<UISignUpPopUp> parentPopUp, std::string_view pageName)
    : _parentPopUp(parentPopUp), _stateObject(parentPopUp->Child(pageName)) {
  Child<Button>("btn_next")->OnClick.Add(this, &UISignUpStateBase::NextClick);
  Child<Button>("btn_back")->OnClick.Add(this, &UISignUpStateBase::BackClick);
}

void UISignUpStateBase::AskIsFree(std::string field, std::string text, Callback<void(bool)> answer) {
  _parentPopUp->StartRoutine(AskInTurn(std::move(field), std::move(text), this, std::move(answer)));
}

}  // namespace Trovi
