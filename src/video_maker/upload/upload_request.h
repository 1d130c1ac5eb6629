#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/date_time.h"
#include "platform/http.h"
#include "platform/prelude.h"

// The finished video's upload: one multipart POST of the clip, its thumbnail and its description, and how its answer
// is read.
namespace Trovi::VideoUpload {

// What the member chose on the upload panel and what the encoder made.
struct Description {
  std::string memo;  // as typed: the server is sent it untrimmed
  double lng = 0;
  double lat = 0;
  bool shared = true;  // public
  bool reply = true;   // comments allowed
  int width = 0;
  int height = 0;
  int soundId = -1;  // the chosen background sound, or -1
};

struct Outcome {
  bool success = false;
  std::string message;      // the server's result_text, the client's error or the reading's
  std::string result;       // lower case; empty when the answer had none
  bool unreadable = false;  // an answer came that is no JSON
};

inline constexpr double kTimeOutSeconds = 40;
inline constexpr const char* kVideoFileName = "fileUpload.mp4";
inline constexpr const char* kThumbnailFileName = "thumbnailUpload.png";

// "MMddyyyy" of the moment, then its count of 100-nanosecond steps since 1 January of the year 1, with nothing between.
std::string UniqueVideoName(const DateTime& localNow);
// The text parts after the two files, in the order sent; the three file names share one unique name.
std::vector<std::pair<std::string, std::string>> OtherInfo(const Description& description,
                                                           const std::string& uniqueName);
// The whole request: api_code and return_type, the two files, then OtherInfo.
platform::HttpRequest Build(std::string url, std::vector<platform::HttpHeader> headers, const std::string& apiCode,
                            Bytes video, Bytes thumbnail,
                            const std::vector<std::pair<std::string, std::string>>& other);
// The reply is percent-decoded before it is read as JSON; "ok" in any letter case is success.
Outcome Read(const platform::HttpResponse& response);
// The log's content for an answer that is no JSON: the decoded body with its credentials starred out, then the
// reading's message where a stack trace would stand, which a C++ exception does not carry. The log leaves the phone, so
// a body that quotes the session cookie must not carry it out in the clear.
std::string UnreadableAnswerLog(const platform::HttpResponse& response, const std::string& message);
// A memo fit to send, or the notice that says why not: trimmed, it must not be empty and must begin with '#'.
std::string MemoProblem(const std::string& memo);

}  // namespace Trovi::VideoUpload
