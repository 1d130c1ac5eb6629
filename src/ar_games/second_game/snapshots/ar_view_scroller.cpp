#include "ar_games/second_game/snapshots/ar_view_scroller.h"

#include <cmath>

#include "core/sound/sound_center.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace Trovi {
namespace {

constexpr Color kWaiting = Color::Rgb(0x808080);
constexpr char kFailIcon[] = "art/empty/video";

}  // namespace

void ARCellView::Awake() {
  texture_logo = Child<RawImage>("Logo_Img");
  texture_failLoadIcon = Resources::LoadTexture(kFailIcon);
  const Vector2 logo = texture_logo->GetComponent<RectTransform>()->Size();
  i_logoInitW = static_cast<int>(std::lround(logo.x));
  i_logoInitH = static_cast<int>(std::lround(logo.y));
  _initSizeDelta = GetComponent<RectTransform>()->Size();
  GetComponent<Button>()->OnClick.Add(this, &ARCellView::Click);
}

// The address is the video's own, with no host put before it. Another kind of marker has no video record to read: it
// gets no address and a grey thumbnail, where reading a video record from it would crash the list.
void ARCellView::SetData(const ARViewListItemData& data) {
  const auto* video = dynamic_cast<const VideoMapMarker*>(data.MapMarkerData.get());
  _url = video ? video->Data.thumb_url : std::string();
}

void ARCellView::InitTexture() {
  const TexturePtr texture = SnapShotDownloadManager::OfScene()->Get(_url, {this, &ARCellView::SnapDownLoaded});
  texture_logo->SetTexture(texture);
  texture_logo->SetColor(texture ? Color::White() : kWaiting);
}

// A failed download brings no texture: tinted white, the empty thumbnail would show as a blank white box, so it stays
// grey.
void ARCellView::SnapDownLoaded(const SnapShotDownloadManager::DownLoadCompleteData& data) {
  if (!data.Texture) return;
  texture_logo->SetTexture(data.Texture);
  texture_logo->SetColor(Color::White());
}

void ARCellView::ReleaseTexture() {
  if (const auto cache = SnapShotDownloadManager::Instance()) cache->Release(_url, {this, &ARCellView::SnapDownLoaded});
}

void ARCellView::AssignEmptyLoadImg() { texture_logo->SetTexture(texture_failLoadIcon); }

Vector3 ARCellView::GetBounds() const {
  return {static_cast<float>(i_logoInitW), static_cast<float>(i_logoInitH + 10), 0};
}

void ARCellView::Click() { SoundCenter::GetInstance()->PlaySound(NORMAL_CLICK_SOUND); }

void ARViewScrollerController::Bind(Ref<RecyclingList> scroller, std::vector<ARViewListItemData> rows) {
  Data = std::move(rows);
  myScroller = std::move(scroller);
  myScroller->OnCellVisibilityChanged.Add(this, &ARViewScrollerController::CellViewVisibilityChangedDelegate);
  myScroller->SetSource(this);
  myScroller->Reload();
}

int ARViewScrollerController::GetNumberOfCells(RecyclingList& /*scroller*/) { return static_cast<int>(Data.size()); }

// Every cell is as wide as its template: the list runs across.
float ARViewScrollerController::GetCellViewSize(RecyclingList& /*scroller*/, int /*dataIndex*/) {
  return RecyclingList::TemplateSize(CellViewTemplate).x;
}

Ref<Component> ARViewScrollerController::GetCellView(RecyclingList& scroller, int dataIndex) {
  const auto cell = scroller.TakeCell<ARCellView>(CellViewTemplate);
  cell->SetData(Data.at(static_cast<size_t>(dataIndex)));
  return cell;
}

void ARViewScrollerController::CellViewVisibilityChangedDelegate(Ref<Component> cellView, int /*dataIndex*/,
                                                                 bool visible) {
  const auto cell = cellView.As<ARCellView>();
  if (!cell) return;
  if (visible) {
    cell->InitTexture();
  } else {
    cell->ReleaseTexture();
  }
}

}  // namespace Trovi
