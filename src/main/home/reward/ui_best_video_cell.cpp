#include "main/home/reward/ui_best_video_cell.h"

#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"

namespace Trovi {

void UIBestVideoCell::Awake() {
  _thumb = Child<RawImage>("Thumb_Img");
  _loadingObj = Child("Loading");
  Child<Button>("Thumb_Btn")->OnClick.Add(this, &UIBestVideoCell::Click);
}

void UIBestVideoCell::SetData(UIBestVideoScroll& scroll, std::string url, int idx, TexturePtr thumb) {
  _uIBestVideoScroll = &scroll;
  _idx = idx;
  _url = std::move(url);
  SetTexture(std::move(thumb));
}

// The picture's cover fit gives it the size that covers its box with the texture's aspect ratio, cropped to the box
// and its rounded corners. A picture set to that covering size itself would spill over the neighbouring cells: the
// strip's cells are not clipped.
void UIBestVideoCell::SetTexture(TexturePtr thumb) {
  _loadingObj->SetActive(thumb == nullptr);
  _thumb->SetTexture(std::move(thumb));
}

Texture::Cover UIBestVideoCell::ThumbBox() const { return _thumb->ShownBox(); }

void UIBestVideoCell::Click() { _uIBestVideoScroll->PlayBestVideo(_idx); }

}  // namespace Trovi
