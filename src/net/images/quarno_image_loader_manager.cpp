#include "net/images/quarno_image_loader_manager.h"

#include <algorithm>

#include "core/singleton.h"
#include "net/images/picture_download.h"

namespace Trovi {

Ref<QuarnoImageLoaderManager> QuarnoImageLoaderManager::GetInstance() {
  return RunLongComponent<QuarnoImageLoaderManager>("obj_quarnoImageLoaderManager");
}

void QuarnoImageLoaderManager::LoadImage(const std::string& url, OnCompleteDownload receiver, Texture::Cover cover) {
  if (url.empty()) return;
  const auto found = a_loadQueue.find(PictureKey(url, cover));
  DOWNLOAD_INFO& entry = found == a_loadQueue.end() ? StartDownload(url, cover) : found->second;
  if (entry.texture) return receiver(true, entry.texture, {});

  auto& waiting = entry.a_receiverList;
  if (receiver && std::ranges::find(waiting, receiver) == waiting.end()) waiting.push_back(std::move(receiver));
}

void QuarnoImageLoaderManager::CancelLoadImage(const std::string& url, const OnCompleteDownload& receiver,
                                               Texture::Cover cover) {
  const auto found = a_loadQueue.find(PictureKey(url, cover));
  if (found == a_loadQueue.end()) return;
  DOWNLOAD_INFO& entry = found->second;
  std::erase_if(entry.a_receiverList, [&](const auto& waiting) { return !waiting || waiting == receiver; });
  if (!entry.texture && entry.a_receiverList.empty()) a_loadQueue.erase(found);
}

QuarnoImageLoaderManager::DOWNLOAD_INFO& QuarnoImageLoaderManager::StartDownload(const std::string& url,
                                                                                 Texture::Cover cover) {
  if (a_loadQueue.size() > i_maxCacheCnt) EvictOldest();
  const std::string key = PictureKey(url, cover);
  const auto finish = [this, key](TexturePtr texture, const std::string& error) {
    texture ? SuccessLoad(key, texture) : FailLoad(key, error);
  };
  DOWNLOAD_INFO& entry = a_loadQueue[key];
  entry.created = ++_entriesMade;
  entry.webRequest = std::make_shared<PictureDownload>(url, i_timeOut, PictureDownload::Done(this, finish), cover);
  return entry;
}

// One at a time, since a receiver may cancel those behind it. An entry with receivers is never evicted. A receiver
// whose owner is gone is dropped without a log line: receivers are thumbnails, which take themselves off the list as
// they are destroyed, so such a one is never a stray worth reporting.
void QuarnoImageLoaderManager::SuccessLoad(const std::string& key, const TexturePtr& texture) {
  DOWNLOAD_INFO& finished = a_loadQueue.at(key);
  finished.texture = texture;
  finished.webRequest = nullptr;
  while (const auto receiver = TakeNextReceiver(key)) Guarded([&] { receiver(true, texture, {}); });
}

QuarnoImageLoaderManager::OnCompleteDownload QuarnoImageLoaderManager::TakeNextReceiver(const std::string& key) {
  const auto found = a_loadQueue.find(key);
  if (found == a_loadQueue.end() || !found->second.texture) return nullptr;
  auto& waiting = found->second.a_receiverList;
  std::erase_if(waiting, [](const auto& receiver) { return !receiver; });
  if (waiting.empty()) return nullptr;
  const OnCompleteDownload next = waiting.front();
  waiting.erase(waiting.begin());
  return next;
}

void QuarnoImageLoaderManager::FailLoad(const std::string& key, const std::string& error) {
  const auto failed = a_loadQueue.extract(key);
  for (const auto& receiver : failed.mapped().a_receiverList) Guarded([&] { receiver(false, nullptr, error); });
}

void QuarnoImageLoaderManager::EvictOldest() {
  auto oldest = a_loadQueue.end();
  for (auto at = a_loadQueue.begin(); at != a_loadQueue.end(); ++at) {
    const DOWNLOAD_INFO& entry = at->second;
    if (!entry.texture || !entry.a_receiverList.empty()) continue;
    if (oldest == a_loadQueue.end() || entry.created < oldest->second.created) oldest = at;
  }
  if (oldest != a_loadQueue.end()) a_loadQueue.erase(oldest);
}

}  // namespace Trovi
