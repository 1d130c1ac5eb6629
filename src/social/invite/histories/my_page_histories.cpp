#include "social/invite/histories/my_page_histories.h"

#include <algorithm>
#include <cmath>

#include "core/motion/elastic_motion.h"
#include "core/overlay/message_box.h"
#include "core/popup/popup_list_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/scene/resources.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "net/data_module/data_module.h"
#include "social/pages/older_page.h"

namespace Trovi {
namespace {

template <class Panel>
Ref<Panel> BuildPanel(std::string_view prefab, std::string_view name) {
  return Quarno::BuildOlderPage<Panel>(prefab, name, [](Panel& panel) {
    const auto popups = UIPopupManager::Instance();
    Quarno::PlaceOlderPage(*panel.Object(), popups ? popups->Object() : nullptr);
  });
}

template <class Row>
const Row* RowOf(const QuarnoViewListItemUGUI& item) {
  return dynamic_cast<const Row*>(item._viewList()->GetDataAry()->at(static_cast<size_t>(item._i_loadIndex())).get());
}

// The part of the texture from its lower left corner, `width` by `height` pixels; null without a texture or a size.
TexturePtr CutFromOrigin(const TexturePtr& texture, int width, int height) {
  if (!texture || width <= 0 || height <= 0) return nullptr;
  const TexturePtr cut = Texture::Create(std::min(width, Texture::kMaxSide), std::min(height, Texture::kMaxSide));
  for (int y = 0; y < cut->Height(); ++y) {
    for (int x = 0; x < cut->Width(); ++x) cut->SetPixel(x, y, texture->GetPixel(x, y));
  }
  return cut;
}

void ShowText(const QuarnoViewListItemUGUI& item, std::string_view name, const std::string& text) {
  item.Object()->Child<Text>(name)->SetPlainText(text);
}

}  // namespace

void MyPageHistoryPanel::Init() {
  img_bg = Child("img_bg");
  list_history = Child<QuarnoViewListUGUI>("list_history");
  f_bgInitAlpha = Object()->Get("f_bgInitAlpha").AsFloat(f_bgInitAlpha);
}

void MyPageHistoryPanel::Start() {
  Child<Button>("btn_exit")->OnClick.Add(this, &MyPageHistoryPanel::Hide);
  Child("btn_exit")->SetLocalScale(1);
}

void MyPageHistoryPanel::Open(ViewListRows rows, std::string listName) {
  Object()->SetActive(true);
  // Built once and kept, the panel would otherwise open under a popup opened after it was built.
  Object()->SetAsLastSibling();
  Tween::StopAll(this);
  PopupListManager::GetInstance()->PushList({this, &MyPageHistoryPanel::ClosePopupPanelFromPopupListManager});
  list_history->Object()->SetActive(false);
  if (const auto elastic = Child<QuarnoElasticScaleUGUI>("btn_exit")) elastic->PlayButtonAni(-1, -1, -1, 1);
  Zoom(0);
  Tween::Run(this, 0.5, {this, &MyPageHistoryPanel::Zoom}).SetEase(Ease::OutBack);
  StartRoutine(FillLater(std::move(rows), std::move(listName)));
}

Routine MyPageHistoryPanel::FillLater(ViewListRows rows, std::string listName) {
  co_await Seconds(0.2);
  list_history->Object()->SetActive(true);
  list_history->Active(true);
  list_history->DataProvider(std::move(rows), listName, 0, false);
  list_history->StartInitSlideMotion(0);
}

// The card on the canvas zooms, not the canvas: its own scale is its fit to the window.
void MyPageHistoryPanel::Zoom(float value) {
  img_bg->SetOpacity(f_bgInitAlpha * value);
  Child("panel")->SetLocalScale(value);
}

void MyPageHistoryPanel::Hide() {
  Object()->SetActive(true);
  Tween::StopAll(this);
  Tween::Run(this, 0.35, {this, [this](float t) { Zoom(1 - t); }})
      .SetEase(Ease::OutBack)
      .OnComplete({this, [] { PopupListManager::GetInstance()->PopList(nullptr, false); }});
}

bool MyPageHistoryPanel::ClosePopupPanelFromPopupListManager(bool /*fromEscapeKey*/) {
  Tween::StopAll(this);
  Object()->SetActive(false);
  return true;
}

Ref<UIMyPage_leafletHistory> UIMyPage_leafletHistory::GetInstance() {
  return BuildPanel<UIMyPage_leafletHistory>("prefab_myPageLeafletHistory", "obj_myPageLeafletHistory");
}

void UIMyPage_leafletHistory::Init() {
  MyPageHistoryPanel::Init();
  label_point = Child<Text>("label_point");
}

void UIMyPage_leafletHistory::LaunchPanel(bool show, const Json& reply) {
  if (!show) return Hide();
  label_point->SetText(Format("{0:#,0}", DataModule::GetHaveMyleafletPoint()));
  Open(MakeListData(reply), "leafletHistory");
}

// A reply without its rows, or an element that cannot be read, says so in a message and ends the rows there; the
// rows before it stay.
ViewListRows UIMyPage_leafletHistory::MakeListData(const Json& reply) {
  ViewListRows rows;
  const auto missing = [&rows](std::string_view key) {
    if (const auto box = QuarnoMessageBox_new::GetInstance()) box->Show(Format("포인트 내역에 {0} 값이 없습니다", key));
    return rows;
  };
  const Json& data = reply["data"];
  if (data.IsNull()) return missing("data");
  if (!data.IsArray()) return rows;
  for (const Json& entry : data.Items()) {
    for (const std::string_view key : {"date", "leaflet_point_status", "leaflet_point", "contents"}) {
      if (entry[key].IsNull()) return missing(key);
    }
    auto row = std::make_shared<UIMyPage_leafletHistoryListItemData>();
    row->i_idx = static_cast<int>(rows.size());
    row->s_date = entry["date"].AsString();
    row->s_leafletListStatus = entry["leaflet_point_status"].AsString();
    row->s_amount = entry["leaflet_point"].AsString();
    row->s_historyContent = entry["contents"].AsString();
    rows.push_back(std::move(row));
  }
  return rows;
}

Ref<UIMyPage_pushHistory> UIMyPage_pushHistory::GetInstance() {
  return BuildPanel<UIMyPage_pushHistory>("prefab_myPagePushHistory", "obj_myPagePushHistory");
}

void UIMyPage_pushHistory::Init() {
  MyPageHistoryPanel::Init();
  label_msgCnt = Child<Text>("label_msgCnt");
}

void UIMyPage_pushHistory::LaunchPanel(bool show, const API::GetNotificationListResponse& reply) {
  if (!show) return Hide();
  label_msgCnt->SetText(Format("{0:#,0}", reply.new_count));
  Open(MakeListData(reply), "pushHistory");
}

ViewListRows UIMyPage_pushHistory::MakeListData(const API::GetNotificationListResponse& reply) {
  ViewListRows rows;
  for (const auto& notice : reply.data) {
    auto row = std::make_shared<UIMyPage_historyPushListItemData>();
    row->i_idx = static_cast<int>(rows.size());
    row->s_content = notice.contents;
    row->s_date = notice.date;
    row->s_eventTitle = notice.title;
    row->b_read = ToUpper(notice.read_flag) == "Y";
    rows.push_back(std::move(row));
  }
  return rows;
}

// The icon's size, and its textures drawn at that size, so that a sprite cut at the icon's size takes them whole.
bool UIMyPage_leafletHistoryListItem::Init() {
  if (!QuarnoViewListItemUGUI::Init()) return false;
  img_useIcon = Child<Image>("img_useIcon");
  label_iconStatus = Child<Text>("label_iconStatus");
  label_date = Child<Text>("label_date");
  label_historyDesc = Child<Text>("label_historyDesc");
  label_amount = Child<Text>("label_amount");
  const Vector2 icon = img_useIcon->Object()->Require<RectTransform>()->Size();
  i_iconWidth = static_cast<int>(std::round(icon.x));
  i_iconHeight = static_cast<int>(std::round(icon.y));
  const auto load = [&](const char* name) {
    const std::string path = Object()->Get(name).AsString();
    const Sprite file = Resources::LoadSprite(path);
    return file ? Resources::LoadTexture(path, static_cast<float>(i_iconWidth) / file.Size().x) : nullptr;
  };
  texture_use = load("texture_use");
  texture_earn = load("texture_earn");
  return true;
}

bool UIMyPage_leafletHistoryListItem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (!QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag)) return false;
  const auto* row = RowOf<UIMyPage_leafletHistoryListItemData>(*this);
  if (!row) return false;
  const bool earned = row->s_leafletListStatus == "1";
  img_useIcon->SetSprite(Sprite(CutFromOrigin(earned ? texture_earn : texture_use, i_iconWidth, i_iconHeight)));
  label_iconStatus->SetPlainText(earned ? "획득" : "사용");
  label_date->SetPlainText(row->s_date);
  label_historyDesc->SetPlainText(row->s_historyContent);
  label_amount->SetPlainText(row->s_amount);
  Object()->Set("earned", earned);  // only for the template's look: it tints a used row's badge and amount
  return true;
}

bool UIMyPage_historyPushListItem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (!QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag)) return false;
  const auto* row = RowOf<UIMyPage_historyPushListItemData>(*this);
  if (!row) return false;
  const char* sprite = row->b_read ? "sprite_readIcon" : "sprite_readYetIcon";
  Object()->Child<Image>("img_dispReadIcon")->SetSprite(Resources::LoadSprite(Object()->Get(sprite).AsString()));
  Object()->Set("read", row->b_read);  // only for the template's look: it tints an unread notice's card
  ShowText(*this, "label_date", row->s_date);
  ShowText(*this, "label_eventTitle", row->s_eventTitle);
  ShowText(*this, "label_content", row->s_content);
  return true;
}

}  // namespace Trovi
