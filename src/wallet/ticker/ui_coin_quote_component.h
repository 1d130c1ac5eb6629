#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "platform/prelude.h"
#include "records/points.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Trovi {

// The home page's ticker: one token's won price at a time, with an arrow against the previous close. Prices are
// asked for again 600 s after each answer; a tap opens the exchange's price page.
class UICoinQuoteComponent final : public Component {
 public:
  using ListData = API::GetTokenKRWResponse::ListData;

  static constexpr double REFRECH_TIME = 600.0;
  static constexpr double DISPLAY_DELAY_TIME = 10.0;
  static constexpr char DEFAULT_TITLE[] = "시세 불러 오는 중";
  static constexpr char HIGH[] = "ico_arrowUp";
  static constexpr char DOWN[] = "ico_arrowDown";
  static constexpr char SAME[] = "ico_draw";

  // The arrow's sprite. Prices equal as numbers are the same whatever their form; one that is no number has no arrow
  // unless both texts are equal.
  static std::optional<std::string_view> Trend(const ListData& row);

  void RequestGetTokenKRW();
  void CompleteGetTokenKRWCallBack(const API::GetTokenKRWResponse& response);

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

  Routine DelayRequest();
  Routine DisplayTokenKRW();
  void ShowNext();
  void ShowRow(const ListData& row);
  void ShowLoading();
  void StartDelayRequest();

  Ref<Button> _coinQuoteBtn;
  Ref<Text> _title;
  Ref<Image> _valueMarkImg;
  Ref<Text> _valueText;
  Ref<RectTransform> _parent;
  std::vector<ListData> _listDataArray;
  size_t _curIdx = 0;
  RoutineHandle _displayTokenKRW;
  RoutineHandle _delayRequest;
  bool _rotationMade = false;
  bool _delayRequestMade = false;
};

}  // namespace Trovi
