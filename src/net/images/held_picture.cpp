#include "net/images/held_picture.h"

#include "net/images/snapshot_download_manager.h"

namespace Trovi {

// One request to the cache. It owns the cache's callback, so a superseded answer has nobody to reach.
class HeldPicture::Claim final : public Tracked {
 public:
  Claim(std::string url, Callback<void(TexturePtr)> arrived, Texture::Cover cover)
      : _url(std::move(url)), _cover(cover), _arrived(std::move(arrived)) {}
  ~Claim() override {
    if (_cache && !_url.empty()) _cache->Release(_url, {this, &Claim::Completed}, _cover);
  }

  void Ask() {
    if (const TexturePtr pooled = _cache->Get(_url, {this, &Claim::Completed}, _cover)) Completed({_url, pooled});
  }

  // False after a failure, and when the cache went with its scene before it could answer.
  bool IsAlive() const { return !_url.empty() && (_texture || _cache); }
  const std::string& Url() const { return _url; }
  TexturePtr GetTexture() const { return _texture; }

 private:
  void Completed(const SnapShotDownloadManager::DownLoadCompleteData& data) {
    _url = data.URL;
    _texture = data.Texture;
    _arrived.Take()(data.Texture);  // last: it may destroy this
  }

  Ref<SnapShotDownloadManager> _cache = SnapShotDownloadManager::OfScene();
  std::string _url;
  Texture::Cover _cover;
  Callback<void(TexturePtr)> _arrived;
  TexturePtr _texture;
};

HeldPicture::HeldPicture() = default;
HeldPicture::~HeldPicture() = default;

// The new hold is asked for before the old one goes, so that asking again for the address held joins its download
// rather than starting another.
void HeldPicture::Load(std::string url, Callback<void(TexturePtr)> arrived, Texture::Cover cover) {
  const std::unique_ptr<Claim> previous = std::move(_claim);
  if (url.empty()) return;
  _claim = std::make_unique<Claim>(std::move(url), std::move(arrived), cover);
  _claim->Ask();
}

void HeldPicture::Release() { _claim.reset(); }

std::string HeldPicture::Url() const { return _claim && _claim->IsAlive() ? _claim->Url() : ""; }
TexturePtr HeldPicture::GetTexture() const { return _claim ? _claim->GetTexture() : nullptr; }

}  // namespace Trovi
