// The video upload's answer as it arrives: percent-encoded JSON, or whatever came instead. Whatever it says, it is
// read without throwing, success is only an "ok" result, and an answer that could not be read is never a success.

#include <cstdlib>
#include <string>

#include "video_maker/upload/upload_request.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::HttpResponse response;
  response.status = 200;
  response.body.assign(data, data + size);
  const Trovi::VideoUpload::Outcome outcome = Trovi::VideoUpload::Read(response);
  if (outcome.success && (outcome.unreadable || outcome.result != "ok")) std::abort();
  return 0;
}
