#include "net/images/quarno_image_loader_manager.h"

#include <algorithm>

#include "core/singleton.h"
#include "net/images/picture_download.h"

namespace Trovi {

Ref<QuarnoImageLoaderManager> QuarnoImageLoaderManager::GetInstance() {
  return RunLongComponent<QuarnoImageLoaderManager>("obj_quarnoImageLoaderManager");
}

void QuarnoImageLoaderManager::LoadImage(const std::string& url, OnCompleteDownload receiver) {
  if (url.empty()) return;
  const auto found = a_loadQueue.find(url);
  DOWNLOAD_INFO& entry = found == a_loadQueue.end() ? StartDownload(url) : found->second;
  if (entry.texture) return receiver(true, entry.texture, {});

  auto& waiting = entry.a_receiverList;
  if (receiver && std::ranges::find(waiting, receiver) == waiting.end()) waiting.push_back(std::move(receiver));
}

void QuarnoImageLoaderManager::CancelLoadImage(const std::string& url, const OnCompleteDownload& receiver) {
  const auto found = a_loadQueue.find(url);
  if (found == a_loadQueue.end()) return;
  DOWNLOAD_INFO& entry = found->second;
  std::erase_if(entry.a_receiverList, [&](const auto& waiting) { return !waiting || waiting == receiver; });
  if (!entry.texture && entry.a_receiverList.empty()) a_loadQueue.erase(found);
}

QuarnoImageLoaderManager::DOWNLOAD_INFO& QuarnoImageLoaderManager::StartDownload(const std::string& url) {
  if (a_loadQueue.size() > i_maxCacheCnt) EvictOldest();
  const auto finish = [this, url](TexturePtr texture, const std::string& error) {
    texture ? SuccessLoad(url, texture) : FailLoad(url, error);
  };
  DOWNLOAD_INFO& entry = a_loadQueue[url];
  entry.created = ++_entriesMade;
  entry.webRequest = std::make_shared<PictureDownload>(url, i_timeOut, PictureDownload::Done(this, finish));
  return entry;
}

// One at a time, since a receiver may cancel those behind it. An entry with receivers is never evicted.
void QuarnoImageLoaderManager::SuccessLoad(const std::string& url, const TexturePtr& texture) {
  DOWNLOAD_INFO& finished = a_loadQueue.at(url);
  finished.texture = texture;
  finished.webRequest = nullptr;
  while (const auto receiver = TakeNextReceiver(url)) Guarded([&] { receiver(true, texture, {}); });
}

QuarnoImageLoaderManager::OnCompleteDownload QuarnoImageLoaderManager::TakeNextReceiver(const std::string& url) {
  const auto found = a_loadQueue.find(url);
  if (found == a_loadQueue.end() || !found->second.texture) return nullptr;
  auto& waiting = found->second.a_receiverList;
  std::erase_if(waiting, [](const auto& receiver) { return !receiver; });
  if (waiting.empty()) return nullptr;
  const OnCompleteDownload next = waiting.front();
  waiting.erase(waiting.begin());
  return next;
}

void QuarnoImageLoaderManager::FailLoad(const std::string& url, const std::string& error) {
  const auto failed = a_loadQueue.extract(url);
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
