#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "net/images/held_picture.h"
#include "records/advert.h"

namespace Trovi {

// The scene's event banners and their pictures, shared by every strip and list that shows them.
class EventBannerManager final : public MonoSingleton<EventBannerManager> {
 public:
  struct BannerData {
    const std::string& ImageUrl() const { return MyBannerData.banner_image_url_v2; }

    API::TagPageBannersResponse::BannerData MyBannerData;
    TexturePtr BannerTexture;  // null until it has arrived, and when it failed
  };
  using CompleteDownLoadBannerDataCallBack = Event<>;
  using OnCompleteDownLoadTexture = Event<void(const std::string& url, TexturePtr texture)>;
  using CompleteAllTextureDownload = Event<>;

  // Once for each main scene.
  void DownLoadBanner();
  const std::vector<BannerData>& BannerDataList() const { return _banners; }
  // Whether the server's list has come, even an empty one.
  bool HasBannerList() const { return _listed; }
  // Whether the request for the list failed, which leaves it empty.
  bool HasFailed() const { return _failed; }
  // Whether the picture at this address is still on its way.
  bool IsDownloading(const std::string& url) const { return _awaited.contains(url); }

  CompleteDownLoadBannerDataCallBack OnCompleteDownLoadBannerData;
  // The request for the list failed; its notice has been shown.
  CompleteDownLoadBannerDataCallBack OnDownLoadBannerFailed;
  // One download has ended; the texture is null if it failed.
  OnCompleteDownLoadTexture CompleteDownLoadTextureCallBack;
  // No picture is awaited any more. Never raised for an empty list.
  CompleteAllTextureDownload CompleteAllTextureDownloadCallBack;

 private:
  void CompleteTagPageBanners(const API::TagPageBannersResponse& reply);
  TexturePtr AskForPicture(const std::string& url);
  void SnapDownLoaded(const std::string& url, TexturePtr texture);

  std::vector<BannerData> _banners;
  std::map<std::string, HeldPicture> _pictures;  // by address
  std::set<std::string> _awaited;
  bool _listed = false;
  bool _failed = false;
};

}  // namespace Trovi
