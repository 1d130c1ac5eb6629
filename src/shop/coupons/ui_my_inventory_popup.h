#pragma once

#include <array>
#include <memory>

#include "core/popup/ui_popup_base.h"
#include "engine/base/subscription.h"
#include "engine/scene/resources.h"
#include "engine/ui/recycling_list.h"
#include "records/coupon.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Trovi {

class CouponInventory;
class MyInfoBase;
class UrlPicture;

// One of the member's coupons in the older coupon list: validity, title and a button to use it while it is unused.
class UIMyInventoryCell final : public UIBase {
 public:
  static constexpr char ISSUE_TEXT[] = "발급 받기";
  static constexpr char FINISHED_TEXT[] = "발급 완료";

  void SetData(const API::CouponData& couponData, Ref<CouponInventory> parent, int idx);
  // A row in view asks for its logo and sets its button; a row out of view gives the logo back.
  void SetVisible(bool visible);

 protected:
  void Awake() override;

 private:
  void SetButton();
  void OnClickIssueNFinishBtn();

  Ref<Text> _untilDate;
  Ref<Text> _couponTitle;
  Ref<Text> _issueNFinishText;
  Ref<Button> _issueNFinishBtn;
  Ref<Image> _issueNFinishBtnImg;
  // [0] for a coupon not yet used, [1] for a used one.
  std::array<Sprite, 2> _buttonSprites;
  Ref<UrlPicture> _logoTexture;
  API::CouponData _couponData;
  Ref<CouponInventory> _parent;
  int _idx = -1;
};

// An empty row of the older coupon list.
class UIMyADCell final : public UIBase {};

// The older list of the member's coupons under the member's summary. No screen opens it; the gallery does.
class UIMyInventoryPopUp final : public UIPopupBase, public ListSource {
 public:
  UIMyInventoryPopUp();
  ~UIMyInventoryPopUp() override;

  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;
  // The coupon at `idx` was issued.
  void UseCoupon(int idx);

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 protected:
  void Update() override;

 private:
  void Reload();
  void UpdateMyInfo();

  Ref<RecyclingList> _scroller;
  std::string _cellView;
  float _cellViewHeight = 0;
  Ref<SceneObject> _emptyTextObj;
  std::unique_ptr<MyInfoBase> _myInfo;
  Subscription _visibility;
};

}  // namespace Trovi
