#include "net/images/picture_download.h"

#include "engine/scene/background.h"

namespace Trovi {
namespace {

// A reply of any length would otherwise be held whole in memory before it is found to be no picture we could show.
constexpr size_t kMaxPictureBytes = 32 << 20;

}  // namespace

PictureDownload::PictureDownload(std::string url, double timeOut, Done done, Texture::Cover cover)
    : _done(std::move(done)), _cover(cover) {
  _call = Http::Client().Send({.url = std::move(url), .timeOut = timeOut, .maxBytes = kMaxPictureBytes},
                              {this, &PictureDownload::Received});
}

void PictureDownload::Received(const HttpResponse& response) {
  _status = response.status;
  _failed = !response.Ok();
  if (!response.Ok()) return _done.Take()(nullptr, response.error);
  RunInBackground<TexturePtr>([file = response.body, cover = _cover] { return Texture::DecodeShared(file, cover); },
                              {this, &PictureDownload::Decoded});
}

// A reply that is no picture fails: pooled as an empty texture, it would stand for the address and never be fetched
// again.
void PictureDownload::Decoded(TexturePtr texture) { _done.Take()(texture, texture ? "" : "the answer is no picture"); }

// A space cannot stand in an address.
std::string PictureKey(const std::string& url, Texture::Cover cover) {
  if (cover.IsNone()) return url;
  return url + " " + std::to_string(cover.width) + "x" + std::to_string(cover.height);
}

}  // namespace Trovi
