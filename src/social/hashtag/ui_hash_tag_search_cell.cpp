#include "social/hashtag/ui_hash_tag_search_cell.h"

#include <algorithm>

#include "core/config/global_config.h"
#include "core/path_manager.h"
#include "core/util/image_util.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "social/hashtag/popularity_hash_tag_manager.h"
#include "social/hashtag/ui_hash_tag_popup.h"

namespace Trovi {
namespace {

const std::string kThumbnail = PathManager::UI_POPUP_PATH + "UIHashTagSearchPopUp/UIHashTagCell";

const PopularityHashTagManager::HashTagListData* TagOf(const std::string& id) {
  const auto manager = PopularityHashTagManager::Instance();
  return manager ? manager->HashtagListData(id) : nullptr;
}

}  // namespace

void UIHashTagCell::Awake() {
  UIBase::Awake();
  _image = Child<RawImage>("Thumb_Img");
  Object()->Require<Button>()->OnClick.Add(this, &UIHashTagCell::Click);
}

void UIHashTagCell::OnDestroy() {
  ReleaseTexture();
  UIBase::OnDestroy();
}

// Grey until its picture comes is the box behind the picture; the picture itself is never tinted, since a grey tint
// kept over an arrived thumbnail would show every video dimmed. The hold on the last video's picture goes too, so that
// a picture still coming for it cannot land on this one.
void UIHashTagCell::SetData(const std::string& idx, const std::string& url) {
  _idx = idx;
  _url = GlobalConfig::GetInstance()->ContentsURLPrefix + url;
  _picture.Release();
  _image->SetTexture(nullptr);
}

void UIHashTagCell::InitTexture() { _picture.Load(_url, {this, &UIHashTagCell::SetTexture}); }

void UIHashTagCell::SetTexture(TexturePtr texture) {
  if (!texture) return;
  const auto box = _image->Object()->Require<RectTransform>();
  if (_boxWidth < 0) {
    _boxWidth = box->Size().x;
    _boxHeight = box->Size().y;
  }
  const Vector2 size =
      ImageUtil::AdjustImgSize(static_cast<int>(_boxWidth), static_cast<int>(_boxHeight),
                               Vector2{static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                               ImageUtil::IMAGE_SIZE_OPTION::SIZEUP_INSIDE);
  _image->SetTexture(std::move(texture));
  box->SetSize(size);
}

void UIHashTagCell::ReleaseTexture() {
  _picture.Release();
  if (_image) _image->SetTexture(nullptr);
}

void UIHashTagCell::Click() {
  if (ImageClickCallBack) ImageClickCallBack();
}

void UIHashTagSearchCell::Awake() {
  UIBase::Awake();
  _title = Child<Text>("HashTag_Text");
  _cellWidth = RecyclingList::TemplateSize(kThumbnail).x;
  // The strip takes only sideways drags; an up or down drag that starts on it goes on to the tag list around it, as
  // every scroll view here hands on what it does not take, so no forwarding component sits beside it.
  _scroller = Child<RecyclingList>("ScrollView");
  _scroller->SetSource(this);
  _scroller->OnCellVisibilityChanged.Add(this, &UIHashTagSearchCell::CellVisibilityChanged);
  Child<Button>("Plus_Btn")->OnClick.Add(this, &UIHashTagSearchCell::PlusClick);
}

void UIHashTagSearchCell::SetData(const std::string& id) {
  const auto* tag = TagOf(id);
  if (!tag) return;
  _id = id;
  _title->SetPlainText(Format("#{0}", tag->TagData.name));
  ResetScroll();
}

void UIHashTagSearchCell::ResetScroll() {
  _scroller->JumpTo(0);
  _scroller->Reload();
}

void UIHashTagSearchCell::TagVideoListComplete(const std::string& id) {
  if (id == _id) ResetScroll();
}

void UIHashTagSearchCell::PlusClick() {
  const auto* tag = TagOf(_id);
  if (!tag) return;
  UIHashTagPopUp::Open(tag->TagData.id, _title->Value());
}

int UIHashTagSearchCell::GetNumberOfCells(RecyclingList& /*list*/) {
  const auto* tag = TagOf(_id);
  return tag ? std::min(static_cast<int>(tag->VideoDataList.size()), MAX_CELL_VIEW) : 0;
}

float UIHashTagSearchCell::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) { return _cellWidth; }

Ref<Component> UIHashTagSearchCell::GetCellView(RecyclingList& list, int dataIndex) {
  const auto cell = list.TakeCell<UIHashTagCell>(kThumbnail);
  const auto* tag = TagOf(_id);
  if (!tag || dataIndex >= std::ssize(tag->VideoDataList)) return cell;
  const auto& video = tag->VideoDataList[static_cast<size_t>(dataIndex)];
  cell->ImageClickCallBack = {this, &UIHashTagSearchCell::PlusClick};
  cell->SetData(std::to_string(video.idx), video.thumb_url);
  return cell;
}

void UIHashTagSearchCell::CellVisibilityChanged(Ref<Component> cell, int /*index*/, bool visible) {
  const Ref<UIHashTagCell> thumbnail = cell.As<UIHashTagCell>();
  if (!thumbnail) return;
  if (visible) {
    thumbnail->InitTexture();
  } else {
    thumbnail->ReleaseTexture();
  }
}

}  // namespace Trovi
