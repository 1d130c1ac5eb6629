#pragma once

#include <string>
#include <vector>

#include "ar_games/token_finding/token_start_popup.h"
#include "core/ui_base.h"
#include "engine/base/per_run.h"
#include "engine/ui/list_rows.h"
#include "records/map.h"
#include "records/mining.h"

namespace Trovi {

using StoreRemainderToken = API::GetStoreRemainderTokenResponse::TokenData;

// One row of a token spot's stock: what is left of one token.
class UIFixTokenPopUpCell final : public UIBase {
 public:
  static constexpr char CURRENT_TOKEN_MSG[] = "{0}토큰 남은 수량 : {1}{0}";

  void SetData(const StoreRemainderToken& token);

 private:
  void Awake() override;

  StoreRemainderToken _tokenData;
  Ref<Text> _tokenCount;
};

// The start of a token hunt at a store's, an event's or a member's token spot: what is left there, and the start.
class UIFixTokenPopUp final : public TokenStartPopUpBase {
 public:
  struct UIFixTokenPopUpParam : UIPopUpParameterBase {
    API::GetRangeMapDataResponse::TokenData TokenData;
    std::vector<StoreRemainderToken> StoreRemainderTokenDataArray;
  };
  static UIFixTokenPopUpParam& Param() { return PerRun<UIFixTokenPopUpParam>(); }
  using Data = API::MiningSessionData;

  // "- ABC\n- XYZ\n".
  static std::string GainText(const std::vector<StoreRemainderToken>& tokens);

  void Init() override;
  void Show(const UIFixTokenPopUpParam& parameter);
  void StartClick();
  void CompleteFixedTokenMiningStart(const API::FixedTokenMiningStartResponse& reply);
  void ErrorFixedTokenMiningStart();
  void CloseClick();
  void UpdateLPPointNBatteryCount() override;

 private:
  Ref<Text> _tpPointText, _batteryCountText, _batteryUsageText, _asOfNowText, _gainText;
  Ref<Button> _tpPlusBtn, _batteryPlusBtn, _gameStartBtn, _backBtn;
  Ref<RecyclingList> _scroller;
  // The cell template, its height and the three operations of the list's data source.
  ListRows<StoreRemainderToken, UIFixTokenPopUpCell> _rows;
  std::vector<StoreRemainderToken> _storeRemainderTokenDataArray;
  API::GetRangeMapDataResponse::TokenData _tokenData;
};

}  // namespace Trovi
