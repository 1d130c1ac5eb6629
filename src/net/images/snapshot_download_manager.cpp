#include "net/images/snapshot_download_manager.h"

#include <algorithm>

#include "net/images/picture_download.h"

namespace Trovi {

struct SnapShotDownloadManager::DownLoadData {
  std::string key;
  std::string URL;
  Texture::Cover cover;
  std::deque<OnDownloadComplete> CompleteList;
  std::unique_ptr<PictureDownload> request;
};

Ref<SnapShotDownloadManager> SnapShotDownloadManager::OfScene() {
  if (const auto manager = Instance()) return manager;
  return SceneObject::Create("SnapShotDownloadManager")->AddComponent<SnapShotDownloadManager>();
}

TexturePtr SnapShotDownloadManager::Get(const std::string& url, OnDownloadComplete complete, Texture::Cover cover) {
  if (url.empty()) return nullptr;
  const std::string key = PictureKey(url, cover);
  if (const auto pooled = _pullList.find(key); pooled != _pullList.end()) {
    ++pooled->second.RefCount;
    return pooled->second.Texture;
  }

  DownLoadPtr& download = _downLoadDataList[key];
  if (!download) {
    download = std::make_shared<DownLoadData>(DownLoadData{.key = key, .URL = url, .cover = cover});
    _requestList.push_back(download);
  }
  auto& waiting = download->CompleteList;
  if (std::ranges::find(waiting, complete) == waiting.end()) waiting.push_back(std::move(complete));
  StartQueued();
  return nullptr;
}

// Whoever still waits holds no reference yet, even if the address has come into the pool meanwhile.
void SnapShotDownloadManager::Release(const std::string& url, const OnDownloadComplete& complete,
                                      Texture::Cover cover) {
  if (url.empty()) return;
  const std::string key = PictureKey(url, cover);
  if (StopWaiting(key, complete)) return;
  const auto pooled = _pullList.find(key);
  if (pooled == _pullList.end()) return;
  pooled->second.RefCount = std::max(pooled->second.RefCount - 1, 0);
  if (pooled->second.RefCount == 0) _releasePull = true;
}

bool SnapShotDownloadManager::StopWaiting(const std::string& key, const OnDownloadComplete& complete) {
  const auto pending = _downLoadDataList.find(key);
  if (pending == _downLoadDataList.end()) return false;
  DownLoadData& download = *pending->second;
  if (std::erase(download.CompleteList, complete) == 0) return false;
  if (download.CompleteList.empty()) _downLoadDataList.erase(pending);
  return true;
}

// A download whose askers all let go before its turn has left the list already and is passed over.
void SnapShotDownloadManager::StartQueued() {
  while (_requestCnt < DOWNLOAD_MAX_CNT && !_requestList.empty()) {
    const DownLoadPtr download = _requestList.front().lock();
    _requestList.pop_front();
    if (download) DonwLoadProcess(download);
  }
}

// The running download holds its own record: it goes on when everyone who waited for it lets go.
void SnapShotDownloadManager::DonwLoadProcess(const DownLoadPtr& download) {
  ++_requestCnt;
  _running.push_back(download);
  const auto finish = [this, record = download.get()](TexturePtr texture, const std::string& error) {
    // The callers only keep their placeholder: this is the one trace of why.
    if (!texture) Log::Warning("A picture could not be loaded: " + error);
    Finish(record, texture);
  };
  download->request = std::make_unique<PictureDownload>(download->URL, DEFAULT_TIME_OUT,
                                                        PictureDownload::Done(this, finish), download->cover);
}

void SnapShotDownloadManager::Finish(const DownLoadData* record, const TexturePtr& texture) {
  const auto running = std::ranges::find(_running, record, &DownLoadPtr::get);
  if (running == _running.end()) return;
  const DownLoadPtr download = *running;
  _running.erase(running);
  if (texture) {
    Deliver(*download, texture);
    Unlist(download);
  } else {
    Unlist(download);  // first: a callback that asks again would otherwise wait on this finished record for ever
    for (const auto& complete : download->CompleteList) Guarded([&] { complete({}); });
  }
  --_requestCnt;
  StartQueued();
}

// A later asker may have listed a download of its own under the address meanwhile; that one stays.
void SnapShotDownloadManager::Unlist(const DownLoadPtr& download) {
  const auto listed = _downLoadDataList.find(download->key);
  if (listed != _downLoadDataList.end() && listed->second == download) _downLoadDataList.erase(listed);
}

// One at a time and counted beforehand, since a callback may release its own reference or another's wait.
void SnapShotDownloadManager::Deliver(DownLoadData& download, const TexturePtr& texture) {
  _pullList.try_emplace(download.key, PullData{texture, 0});
  // An entry that nobody holds counts as released: a pool that only got such ones would otherwise never be checked.
  if (download.CompleteList.empty()) _releasePull = true;
  while (!download.CompleteList.empty()) {
    const OnDownloadComplete complete = std::move(download.CompleteList.front());
    download.CompleteList.pop_front();
    // A receiver that is gone can never give its reference back, so counting it would keep the entry for ever.
    if (!complete) continue;
    ++_pullList[download.key].RefCount;
    Guarded([&] { complete({download.URL, texture}); });
  }
}

void SnapShotDownloadManager::LateUpdate() {
  if (_releasePull) CheckPull();
}

// Textures are shared, so one that leaves the pool is freed as soon as no screen shows it: there is no unload of
// unused assets to ask for, here or when the manager goes.
void SnapShotDownloadManager::CheckPull() {
  if (_pullList.size() < MAX_PULL_COUNT) return;
  std::erase_if(_pullList, [](const auto& entry) { return entry.second.RefCount <= 0; });
}

void SnapShotDownloadManager::OnDestroy() {
  MonoSingleton::OnDestroy();
  _running.clear();
  _downLoadDataList.clear();
  _requestList.clear();
  _pullList.clear();
}

}  // namespace Trovi
