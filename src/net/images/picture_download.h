#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/scene/texture.h"
#include "platform/http.h"
#include "platform/prelude.h"

namespace Trovi {

// Fetches and decodes one picture, both off the main thread. Destroying it calls the download off. A picture that
// is already in memory from the same file comes as that texture, shared, so nobody changes its pixels.
class PictureDownload final : public Tracked {
 public:
  // A texture, or else why there is none. It runs in a later frame and may destroy the download.
  using Done = Callback<void(TexturePtr texture, const std::string& error)>;

  // A picture larger than `cover` is decoded smaller, to the least that covers it (Texture::Decode).
  PictureDownload(std::string url, double timeOut, Done done, Texture::Cover cover = {});
  PictureDownload(const PictureDownload&) = delete;
  PictureDownload& operator=(const PictureDownload&) = delete;
  ~PictureDownload() override { _call.Cancel(); }

  // How the exchange ended: the answer's HTTP status, 0 until one came or when none could, and whether it failed, that
  // status included when it is not 2xx, or the answer cut short.
  int Status() const { return _status; }
  bool Failed() const { return _failed; }

 private:
  void Received(const HttpResponse& response);
  void Decoded(TexturePtr texture);

  Done _done;
  Texture::Cover _cover;
  HttpCall _call;
  int _status = 0;
  bool _failed = false;
};

// What a cache files a picture under: its address, and after it the size to cover when there is one.
std::string PictureKey(const std::string& url, Texture::Cover cover);

}  // namespace Trovi
