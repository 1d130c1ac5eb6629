#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/texture.h"
#include "platform/prelude.h"

namespace Trovi {

class PictureDownload;

// The run-long picture cache behind QuarnoImageLoader: each address is fetched once, for everyone who asks.
class QuarnoImageLoaderManager final : public Component {
 public:
  static constexpr size_t i_maxCacheCnt = 1000;
  static constexpr double i_timeOut = 10;

  using OnCompleteDownload = Callback<void(bool success, TexturePtr texture, const std::string& error)>;

  // One caller waiting for a picture. The two names serve only the log line of a receiver that is gone when its
  // picture comes.
  struct ReceiverInfo {
    ReceiverInfo(std::nullptr_t) {}
    ReceiverInfo(OnCompleteDownload cb_func, std::string s_methodName = {}, std::string s_objName = {})
        : cb_func(std::move(cb_func)), s_methodName(std::move(s_methodName)), s_objName(std::move(s_objName)) {}

    OnCompleteDownload cb_func;
    std::string s_methodName;
    std::string s_objName;  // of the callback's target, when that is a scene object
  };

  static Ref<QuarnoImageLoaderManager> GetInstance();

  // A cached picture is handed over inside the call. An empty address is ignored. A picture asked for to cover a size
  // (Texture::Decode) is cached apart from the same address at another size: kept at full size, a thousand photos
  // would hold gigabytes.
  void LoadImage(const std::string& url, ReceiverInfo receiver, Texture::Cover cover = {});
  // A download that nobody waits for any more is stopped.
  void CancelLoadImage(const std::string& url, const OnCompleteDownload& receiver, Texture::Cover cover = {});

 private:
  struct DOWNLOAD_INFO {
    // The order of creation, as a count and not the frame's time: entries made in one frame would tie on a time, and
    // the earliest of them could not be told. A hit does not renew it.
    uint64_t created = 0;
    TexturePtr texture;  // null until complete
    std::shared_ptr<PictureDownload> webRequest;
    std::vector<ReceiverInfo> a_receiverList;
  };

  DOWNLOAD_INFO& StartDownload(const std::string& url, Texture::Cover cover);
  void SuccessLoad(const std::string& key, const TexturePtr& texture);
  void FailLoad(const std::string& key, const std::string& error);
  OnCompleteDownload TakeNextReceiver(const std::string& key);
  void EvictOldest();

  std::map<std::string, DOWNLOAD_INFO> a_loadQueue;  // by PictureKey
  uint64_t _entriesMade = 0;
};

}  // namespace Trovi
