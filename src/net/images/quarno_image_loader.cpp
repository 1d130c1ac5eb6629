#include "net/images/quarno_image_loader.h"

#include <algorithm>
#include <cmath>

#include "core/util/image_util.h"
#include "core/util/string_util.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "net/images/quarno_image_loader_manager.h"

namespace Trovi {
namespace {

constexpr double kProgressIconDelay = 0.4;
// A picture that comes sooner than this, as a cached one does, is not faded in.
constexpr double kFadeAfter = 0.1;

}  // namespace

void QuarnoImageLoader::Awake() {
  if (currentStatus == LOAD_STATUS::NONE) SetStatus(LOAD_STATUS::READY);
}

void QuarnoImageLoader::OnDestroy() { StopWaiting(); }

void QuarnoImageLoader::StartLoadThumbnail(std::string url) {
  if (url.empty() || url == s_thumbnailURL) return;
  ReleaseThumbnail();
  s_thumbnailURL = url;
  SetStatus(LOAD_STATUS::LOADING);
  if (Object()->ActiveInHierarchy()) {
    dispProgressIconCoroutine = After(kProgressIconDelay, {this, &QuarnoImageLoader::ShowProgressIcon});
  }
  f_startLoadTime = Time::Now();
  _cache = QuarnoImageLoaderManager::GetInstance();
  // The picture is only shown, fitted into this box.
  _cover = Object()->Require<RectTransform>()->PixelBox();
  _cache->LoadImage(url, {{this, &QuarnoImageLoader::OnLoadComplete}, "OnLoadComplete", Object()->Name()}, _cover);
}

// A download still running for this box is let go, so that it cannot land later over the picture in hand.
void QuarnoImageLoader::UpdateThumbnail(TexturePtr texture) {
  ReleaseThumbnail();
  AssignTexture(std::move(texture));
}

// It puts the waiting look back, not only a black picture: a failed box keeps its fail icon otherwise, over the
// progress icon of ReadyDataLoadingUI.
void QuarnoImageLoader::ReleaseThumbnail() {
  StopWaiting();
  SetStatus(LOAD_STATUS::READY);
}

// It also lets go of the address: the same picture asked for again once the data comes would otherwise be ignored,
// and the box would stay black.
void QuarnoImageLoader::ReadyDataLoadingUI() {
  ReleaseThumbnail();
  ShowProgressIcon();
}

Vector2 QuarnoImageLoader::GetThumbInitSize() {
  if (_thumbInitSize.x <= 0 || _thumbInitSize.y <= 0) {
    const Vector2 size = Object()->Require<RectTransform>()->Size();
    _thumbInitSize = {std::trunc(size.x), std::trunc(size.y)};
  }
  return _thumbInitSize;
}

void QuarnoImageLoader::StopWaiting() {
  if (_cache) _cache->CancelLoadImage(s_thumbnailURL, {this, &QuarnoImageLoader::OnLoadComplete}, _cover);
  s_thumbnailURL.clear();
}

void QuarnoImageLoader::OnLoadComplete(bool success, TexturePtr texture, const std::string& error) {
  if (!success) {
    const std::string address = s_thumbnailURL.substr(0, s_thumbnailURL.find('?'));  // a query may hold a token
    StringUtil::PrintLog(error + " " + address, "magenta");
    s_thumbnailURL.clear();
  }
  AssignTexture(std::move(texture));
}

void QuarnoImageLoader::AssignTexture(TexturePtr texture) {
  HideProgressIcon();
  if (!texture) return SetStatus(LOAD_STATUS::FAIL);
  if (!Thumbnail()) {
    StringUtil::PrintLog(
        "::Exception QuarnoImageLoader>AssignTexture  img_thumbnail is null gameObject:" + Object()->Name(), "red");
    return;
  }
  SetStatus(LOAD_STATUS::LOADED);
  Thumbnail()->SetTexture(texture);
  FitThumbnail(*texture);
  if (Object()->Get("b_loadAlphaEffect").AsBool() && Time::Now() - f_startLoadTime >= kFadeAfter) {
    ImageUtil::TweenUGUIColor(Thumbnail()->Object(), Thumbnail(), Color::Black(), Color::White(),
                              Object()->Get("f_loadAlphaTweenTime").AsFloat(0.4f), Ease::InOutSine);
  }
}

// The picture crops itself to the box instead of being masked by it, so that it can have round corners.
void QuarnoImageLoader::FitThumbnail(const Texture& texture) {
  const Vector2 box = GetThumbInitSize();
  const auto option = static_cast<ImageUtil::IMAGE_SIZE_OPTION>(Object()->Get("sizeOption").AsInt());
  const Vector2 fitted = ImageUtil::AdjustImgSize(box.x, box.y, Vector2(texture.Width(), texture.Height()), option);
  Thumbnail()->GetComponent<RectTransform>()->SetSize({std::min(fitted.x, box.x), std::min(fitted.y, box.y)});
}

void QuarnoImageLoader::SetStatus(LOAD_STATUS status) {
  if (status == currentStatus) return;
  currentStatus = status;
  HideProgressIcon();
  ShowIcon("img_failLoadingIcon", status == LOAD_STATUS::FAIL);

  const Ref<RawImage> thumbnail = Thumbnail();
  if (!thumbnail) return;
  const bool loaded = status == LOAD_STATUS::LOADED;
  Tween::StopAll(thumbnail->Object());
  thumbnail->SetActive(loaded || status == LOAD_STATUS::READY);
  thumbnail->SetColor(loaded ? Color::White() : Color::Black());
}

void QuarnoImageLoader::ShowProgressIcon() { ShowIcon("img_progressIcon", true); }

void QuarnoImageLoader::HideProgressIcon() {
  dispProgressIconCoroutine.Stop();
  ShowIcon("img_progressIcon", false);
}

void QuarnoImageLoader::ShowIcon(std::string_view name, bool shown) {
  if (const auto icon = Object()->Find(name)) icon->SetActive(shown);
}

// Looked up on use, since a list fills its cells before they wake. Null when the template has none.
Ref<RawImage> QuarnoImageLoader::Thumbnail() const {
  const auto element = Object()->Find("img_thumbnail");
  return element ? element->GetComponent<RawImage>() : nullptr;
}

}  // namespace Trovi
