/*
 * Shares one download among all who ask for the same picture at the same size, and keeps finished
 * textures for later requests. A request finds or creates the entry under its PictureKey. That
 * entry gathers receivers while it loads, then either takes the texture and stays as cache, or
 * fails and leaves the map. Receivers may call back into this class, so the map is brought up to
 * date before they are told.
 */
#include "net/images/quarno_image_loader_manager.h"

#include <algorithm>

#include "core/singleton.h"
#include "core/util/string_util.h"
#include "net/images/picture_download.h"

namespace Trovi {

Ref<QuarnoImageLoaderManager> QuarnoImageLoaderManager::GetInstance() {
  return RunLongComponent<QuarnoImageLoaderManager>("obj_quarnoImageLoaderManager");
}

void QuarnoImageLoaderManager::LoadImage(const std::string& url, ReceiverInfo receiver, Texture::Cover cover) {
  if (url.empty()) return;
  const auto found = a_loadQueue.find(PictureKey(url, cover));
  DOWNLOAD_INFO& entry = found == a_loadQueue.end() ? StartDownload(url, cover) : found->second;
  if (entry.texture) return receiver.cb_func(true, entry.texture, {});

  auto& waiting = entry.a_receiverList;
  // A callback that asks twice for one key while it loads is queued once, and so told once.
  const auto same = [&](const ReceiverInfo& other) { return other.cb_func == receiver.cb_func; };
  if (receiver.cb_func && std::ranges::none_of(waiting, same)) waiting.push_back(std::move(receiver));
}

void QuarnoImageLoaderManager::CancelLoadImage(const std::string& url, const OnCompleteDownload& receiver,
                                               Texture::Cover cover) {
  const auto found = a_loadQueue.find(PictureKey(url, cover));
  if (found == a_loadQueue.end()) return;
  DOWNLOAD_INFO& entry = found->second;
  std::erase_if(entry.a_receiverList, [&](const ReceiverInfo& waiting) { return waiting.cb_func == receiver; });
  // Erasing the entry destroys its download, which cancels it. A finished entry stays, since it is
  // the cache.
  if (!entry.texture && entry.a_receiverList.empty()) a_loadQueue.erase(found);
}

QuarnoImageLoaderManager::DOWNLOAD_INFO& QuarnoImageLoaderManager::StartDownload(const std::string& url,
                                                                                 Texture::Cover cover) {
  // The check comes before the insert, so 1000 entries still admit one more; the next miss finds
  // 1001 and evicts one first.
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

// One at a time, since a receiver may cancel those behind it. An entry with receivers is never evicted. Each is
// guarded: one receiver that throws would otherwise leave those behind it never told.
void QuarnoImageLoaderManager::SuccessLoad(const std::string& key, const TexturePtr& texture) {
  DOWNLOAD_INFO& finished = a_loadQueue.at(key);
  // Set before any receiver runs: one that asks for this key again is then served at once, and a
  // cancel does not erase the entry.
  finished.texture = texture;
  finished.webRequest = nullptr;
  while (const auto receiver = TakeNextReceiver(key)) Guarded([&] { receiver(true, texture, {}); });
}

QuarnoImageLoaderManager::OnCompleteDownload QuarnoImageLoaderManager::TakeNextReceiver(const std::string& key) {
  const auto found = a_loadQueue.find(key);
  // Looked up afresh for each receiver, because the last one may have caused this entry's
  // eviction. A new entry under the key has no texture yet, and its receivers wait for their own
  // download.
  if (found == a_loadQueue.end() || !found->second.texture) return nullptr;
  auto& waiting = found->second.a_receiverList;
  while (!waiting.empty()) {
    const ReceiverInfo next = waiting.front();
    waiting.erase(waiting.begin());
    if (next.cb_func) return next.cb_func;
    StringUtil::PrintLog("::Exception QuarnoImageLoaderManager>SuccessLoad target is null methodName:" +
                             next.s_methodName + "  gameObj.name:" + next.s_objName + " !",
                         "red");
  }
  return nullptr;
}

void QuarnoImageLoaderManager::FailLoad(const std::string& key, const std::string& error) {
  // Taken out of the map first, so a receiver that asks again starts a new download instead of
  // joining the failed one.
  const auto failed = a_loadQueue.extract(key);
  for (const auto& receiver : failed.mapped().a_receiverList) {
    Guarded([&] { receiver.cb_func(false, nullptr, error); });
  }
}

// A scan and a map erase, which cannot fail, so no eviction error ever reaches the message box.
void QuarnoImageLoaderManager::EvictOldest() {
  auto oldest = a_loadQueue.end();
  for (auto at = a_loadQueue.begin(); at != a_loadQueue.end(); ++at) {
    const DOWNLOAD_INFO& entry = at->second;
    // With entries 3 (loading), 5 and 8 (both finished, nobody waiting), 5 goes. If none
    // qualifies, the map grows past its limit.
    if (!entry.texture || !entry.a_receiverList.empty()) continue;
    if (oldest == a_loadQueue.end() || entry.created < oldest->second.created) oldest = at;
  }
  if (oldest != a_loadQueue.end()) a_loadQueue.erase(oldest);
}

}  // namespace Trovi
