#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/coupon_book.h"
#include "core/popup/ui_popup_base.h"
#include "engine/scene/routine.h"
#include "engine/ui/recycling_list.h"
#include "net/command/call.h"
#include "net/images/snapshot_download_manager.h"

namespace engine {
class Text;
}  // namespace engine

namespace Trovi {

class MyInfoBase;

// The coupon book of the basketball event: its coupons two to a row with the pieces held, under the member's
// summary and the coupon chances left. The list is asked for at opening and again every ten minutes while it is open.
// The book takes every picture of its list from the scene's cache as the list arrives, rows not shown included, and
// gives each reference back with the next list or when it goes; the halves show the pictures that it keeps.
class UICouponBookPopUp final : public UIPopupBase, public ListSource {
 public:
  using CouponData = API::GetIllustratedBookListResponse::CouponData;

  static constexpr char BACK_BTN[] = "Close_Btn";
  static constexpr char PROGRESS_LOAD_OBJ[] = "Block_Img";
  static constexpr char COUPON_PLUS_BTN[] = "CouponPlus_Btn";
  static constexpr char AVAILABLE_QUANTITY_TEXT[] = "CouponCount_Text";
  static constexpr char DURATIONT_TEXT[] = "Duration_Text";
  static constexpr double REQUEST_DELAY_TIME = 600.0;

  enum class SEND_STATE { NONE, SEND, COMPLETE };

  UICouponBookPopUp();
  ~UICouponBookPopUp() override;

  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;

  void RequestCouponList();
  // A coupon was claimed in a half: one chance is spent.
  void GetCoupon(int dataIdx);
  void ReloadScrollPos();
  void ShowPlusButtonMessage();
  void UpdateEvent();

  SEND_STATE State() const { return _curState; }
  // The coupon at that place of the list, or null past its end.
  CouponData* Coupon(int index);
  // Changes as each list arrives, so that a half knows a record it showed before from a new one.
  uint64_t Generation() const { return _generation; }
  // The first texture that the book keeps for the address, or null.
  TexturePtr GetTexture(const std::string& url) const;

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  // When the last list arrived, or the last popup was made: shared by every opening.
  static double& ReceiveTime();

  void CompleteCouponList(const API::GetIllustratedBookListResponse& reply);
  void ShowAvailableQuantity();
  void InitTexture();
  void RequestTexture(const std::string& url);
  void ReleaseTextures();
  void AddTexture(const std::string& url, TexturePtr texture);
  void OnCompleteDownLoad(const SnapShotDownloadManager::DownLoadCompleteData& download);
  void UpdateLPPointUI();
  Routine WaitRequest();

  Ref<RecyclingList> _scroller;
  std::unique_ptr<MyInfoBase> _myInfo;
  Ref<SceneObject> _progressLoadObj;
  Ref<Text> _available_quantityText;
  SEND_STATE _curState = SEND_STATE::NONE;
  std::string _cellView;
  float _cellViewHeight = 0;
  std::optional<API::GetIllustratedBookListResponse> _illustratedBookData;
  uint64_t _generation = 0;
  int _cellCount = 0;
  // Each texture kept stands for one reference taken from the cache.
  std::map<std::string, std::vector<TexturePtr>> _textureList;
  Call<API::GetIllustratedBookList> _list;
  RoutineHandle _waitRequest;
};

}  // namespace Trovi
