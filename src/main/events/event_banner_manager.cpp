#include "main/events/event_banner_manager.h"

#include "api/advert.h"
#include "net/command/web_net_manager.h"

namespace Trovi {

void EventBannerManager::DownLoadBanner() {
  auto& api = GetApi<API::TagPageBanners>();
  api.CompleteMsg = {this, &EventBannerManager::CompleteTagPageBanners};
  _failed = false;
  // The strips wait for the list with a spinner: told of a failure, they stop it rather than turn it for good.
  api.Request({this, [this] {
                 _failed = true;
                 OnDownLoadBannerFailed();
               }});
}

void EventBannerManager::CompleteTagPageBanners(const API::TagPageBannersResponse& reply) {
  for (const auto& banner : reply.banners) _banners.push_back({banner, AskForPicture(banner.banner_image_url_v2)});
  _listed = true;
  OnCompleteDownLoadBannerData();
  // Cached pictures are answered at once, so with every picture at hand no download would ever announce the end.
  if (!_banners.empty() && _awaited.empty()) CompleteAllTextureDownloadCallBack();
}

// The texture if it is at hand. Banners that share an address share its download.
TexturePtr EventBannerManager::AskForPicture(const std::string& url) {
  if (url.empty()) return nullptr;
  const auto [entry, isNew] = _pictures.try_emplace(url);
  HeldPicture& picture = entry->second;
  if (isNew) {
    picture.Load(url, {this, [this, url](TexturePtr texture) { SnapDownLoaded(url, texture); }});
    if (!picture.GetTexture()) _awaited.insert(url);
  }
  return picture.GetTexture();
}

void EventBannerManager::SnapDownLoaded(const std::string& url, TexturePtr texture) {
  if (_awaited.erase(url) == 0) return;  // it was cached, and is answered at once
  for (BannerData& banner : _banners) {
    if (banner.ImageUrl() == url) banner.BannerTexture = texture;
  }
  CompleteDownLoadTextureCallBack(url, texture);
  if (_awaited.empty()) CompleteAllTextureDownloadCallBack();
}

}  // namespace Trovi
