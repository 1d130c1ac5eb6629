#include "wallet/ticker/ui_coin_quote_component.h"

#include <charconv>

#include "api/points.h"
#include "core/path_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "platform/addresses.h"
#include "platform/configuration.h"

namespace Trovi {
namespace {

std::optional<double> Decimal(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string_view> UICoinQuoteComponent::Trend(const ListData& row) {
  if (row.current_price == row.prev_closing_price) return SAME;
  const auto current = Decimal(row.current_price);
  const auto previous = Decimal(row.prev_closing_price);
  if (!current || !previous) return std::nullopt;
  // Equal as numbers is no fall: a down arrow for "860.0" against "860" would show a drop that never happened.
  if (*current == *previous) return SAME;
  return *current > *previous ? HIGH : DOWN;
}

void UICoinQuoteComponent::Awake() {
  _coinQuoteBtn = Child<Button>("CoinQuote_Btn");
  _title = Child<Text>("Title_Text");
  _valueMarkImg = Child<Image>("ValueMark_Img");
  _valueText = Child<Text>("Value_Text");
  _parent = Child<RectTransform>("Parent");
  _coinQuoteBtn->OnClick.Add([] { OpenWebPage(Use<Configuration>().Link("token_price")); });
  ShowLoading();
}

void UICoinQuoteComponent::Start() {
  RequestGetTokenKRW();
  _displayTokenKRW = StartRoutine(DisplayTokenKRW());
  _rotationMade = true;
}

// Routines end while the ticker is hidden, so showing it again starts both afresh.
void UICoinQuoteComponent::OnEnable() {
  if (_rotationMade) {
    _displayTokenKRW.Stop();
    _displayTokenKRW = StartRoutine(DisplayTokenKRW());
  }
  if (_delayRequestMade) {
    _delayRequest.Stop();
    _delayRequest = StartRoutine(DelayRequest());
  }
}

void UICoinQuoteComponent::RequestGetTokenKRW() {
  auto& api = GetApi<API::GetTokenKRW>();
  api.CompleteMsg = {this, &UICoinQuoteComponent::CompleteGetTokenKRWCallBack};
  api.Request();
}

// A refused request makes no new refresh: the prices in hand keep turning.
void UICoinQuoteComponent::CompleteGetTokenKRWCallBack(const API::GetTokenKRWResponse& response) {
  _curIdx = 0;
  _listDataArray = response.lists;
  _delayRequestMade = true;
  if (Object()->ActiveInHierarchy()) StartDelayRequest();
}

void UICoinQuoteComponent::StartDelayRequest() {
  // An answer to a request that was out when the ticker was shown again finds that showing's wait running: left to
  // run beside the new one, each would ask again, and the ticker would ask twice as often from then on.
  _delayRequest.Stop();
  _delayRequest = StartRoutine(DelayRequest());
}

Routine UICoinQuoteComponent::DelayRequest() {
  co_await Seconds(REFRECH_TIME);
  RequestGetTokenKRW();
}

Routine UICoinQuoteComponent::DisplayTokenKRW() {
  while (true) {
    ShowNext();
    co_await Seconds(DISPLAY_DELAY_TIME);
  }
}

void UICoinQuoteComponent::ShowLoading() {
  _title->SetPlainText(DEFAULT_TITLE);
  _valueMarkImg->SetSprite({});
  _valueText->SetPlainText("");
}

void UICoinQuoteComponent::ShowNext() {
  if (_listDataArray.empty()) {
    ShowLoading();
  } else {
    ShowRow(_listDataArray[_curIdx++]);
    if (_curIdx >= _listDataArray.size()) _curIdx = 0;
  }
  _parent->Size();  // reading the size lays the row out now, so that it fits the new texts
}

void UICoinQuoteComponent::ShowRow(const ListData& row) {
  _valueText->SetPlainText(row.current_price);
  _title->SetPlainText(row.symbol_name_kr);
  const auto trend = Trend(row);
  const std::string sheet = PathManager::UI_ATLAS_NEW_PATH + "UIHomePage/UIHomePage";
  _valueMarkImg->SetSprite(trend ? SpriteLoaderManager::GetSprite(sheet, ".png", std::string(*trend)) : Sprite());
}

}  // namespace Trovi
