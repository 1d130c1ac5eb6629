#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/texture.h"

namespace Trovi {

// The scene's cache of downloaded pictures. Each texture that it returns or calls back with is one reference, held
// until Release with the same address and an equal callback. Screens let UrlPicture or HeldPicture do that pairing.
class SnapShotDownloadManager final : public MonoSingleton<SnapShotDownloadManager> {
 public:
  static constexpr int DOWNLOAD_MAX_CNT = 4;
  static constexpr double DEFAULT_TIME_OUT = 10;
  static constexpr size_t MAX_PULL_COUNT = 50;

  struct PullData {
    TexturePtr Texture;
    int RefCount = 0;
  };
  // Both are empty after a failure.
  struct DownLoadCompleteData {
    std::string URL;
    TexturePtr Texture;
  };
  using OnDownloadComplete = Callback<void(const DownLoadCompleteData&)>;

  // Instance(), made now if the scene has none yet.
  static Ref<SnapShotDownloadManager> OfScene();

  // The texture when it is pooled. Otherwise null, and `complete` is called once the download ends. A picture asked
  // for to cover a size (Texture::Decode) is pooled apart from the same address at its own size: a whole photo kept
  // for every small thumbnail held many times the memory that the boxes show.
  TexturePtr Get(const std::string& url, OnDownloadComplete complete, Texture::Cover cover = {});
  // Gives a reference back, or stops waiting for one.
  void Release(const std::string& url, const OnDownloadComplete& complete, Texture::Cover cover = {});

  // Add an entry to spare the download of a picture that is in hand already, at its own size.
  std::map<std::string, PullData>& PullList() { return _pullList; }

 private:
  struct DownLoadData;
  using DownLoadPtr = std::shared_ptr<DownLoadData>;

  void LateUpdate() override;
  void OnDestroy() override;

  void StartQueued();
  void DonwLoadProcess(const DownLoadPtr& download);
  void Finish(const DownLoadData* record, const TexturePtr& texture);
  void Unlist(const DownLoadPtr& download);
  void Deliver(DownLoadData& download, const TexturePtr& texture);
  bool StopWaiting(const std::string& key, const OnDownloadComplete& complete);
  void CheckPull();

  std::map<std::string, DownLoadPtr> _downLoadDataList;  // queued or running, by PictureKey
  std::map<std::string, PullData> _pullList;             // by PictureKey
  std::deque<std::weak_ptr<DownLoadData>> _requestList;  // waiting for a slot; expired once nobody waits
  std::vector<DownLoadPtr> _running;
  int _requestCnt = 0;
  bool _releasePull = false;
};

}  // namespace Trovi
