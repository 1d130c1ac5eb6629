/*
 * Turns a finished clip and its description into one multipart POST, and the server's response
 * back into an Outcome. The name from UniqueVideoName feeds OtherInfo, whose list Build appends
 * after the two files; Read takes the response. Nothing is kept between calls. The memo check
 * stands apart: neither OtherInfo nor Build runs it.
 */
#include "video_maker/upload/upload_request.h"

#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "net/session.h"

namespace Trovi::VideoUpload {

std::string UniqueVideoName(const DateTime& localNow) {
  // The count is cut to whole milliseconds before scaling, so its last four digits are zeros and
  // two calls within one millisecond give the same name. Midnight on 1 January 2024 gives
  // 01012024638396640000000000.
  const int64_t ticks = static_cast<int64_t>((localNow - DateTime()).TotalMilliseconds()) * 10'000;
  return localNow.ToString("MMddyyyy") + std::to_string(ticks);
}

std::vector<std::pair<std::string, std::string>> OtherInfo(const Description& description,
                                                           const std::string& uniqueName) {
  // shared is sent inverted (public gives secret_flag N), while comment_flag follows reply
  // directly. Without a chosen sound, sound_id goes out as -1.
  return {{"video_filename", uniqueName + ".mp4"},
          {"thumb_filename", uniqueName + ".png"},
          {"snapshot_filename", uniqueName + ".png"},
          {"lng", Format("{0:F8}", description.lng)},
          {"lat", Format("{0:F8}", description.lat)},
          {"secret_flag", description.shared ? "N" : "Y"},
          {"comment_flag", description.reply ? "Y" : "N"},
          {"display_flag", "Y"},
          {"memo", description.memo},
          {"mentions", "[]"},
          {"stickers", "[]"},
          {"width", std::to_string(description.width)},
          {"height", std::to_string(description.height)},
          {"sound_id", std::to_string(description.soundId)}};
}

platform::HttpRequest Build(std::string url, std::vector<platform::HttpHeader> headers, const std::string& apiCode,
                            Bytes video, Bytes thumbnail,
                            const std::vector<std::pair<std::string, std::string>>& other) {
  platform::HttpRequest request{.url = std::move(url),
                                .method = platform::HttpRequest::Method::PostMultipart,
                                .headers = std::move(headers),
                                .timeOut = kTimeOutSeconds,
                                .atMostOnce = true};
  // Appends straight to request, so the order of the calls below is the order of the parts sent.
  const auto text = [&](const std::string& name, const std::string& value) {
    request.parts.push_back({.name = name, .data = ToBytes(value), .contentType = "text/plain; charset=utf-8"});
  };
  text("api_code", apiCode);
  text("return_type", "json");
  request.parts.push_back(
      {.name = "video_file", .data = std::move(video), .fileName = kVideoFileName, .contentType = "video/mp4"});
  request.parts.push_back(
      {.name = "thumb_file", .data = std::move(thumbnail), .fileName = kThumbnailFileName, .contentType = "image/png"});
  for (const auto& [name, value] : other) text(name, value);
  return request;
}

Outcome Read(const platform::HttpResponse& response) {
  // unreadable stays false here, which keeps a failed request apart from an answer that came but
  // could not be parsed.
  if (!response.Ok()) return {.message = response.error};
  try {
    const Json answer = Json::Parse(PercentUnescape(response.Text()));
    Outcome outcome{.message = answer["result_text"].AsString(), .result = ToLower(answer["result"].AsString())};
    outcome.success = outcome.result == "ok";
    return outcome;
  } catch (const std::runtime_error& error) {
    return {.message = error.what(), .unreadable = true};
  }
}

std::string UnreadableAnswerLog(const platform::HttpResponse& response, const std::string& message) {
  return Format("downloadContent:{0}  stackTrace:{1}", Session::MaskCredentials(PercentUnescape(response.Text())),
                message);
}

std::string MemoProblem(const std::string& memo) {
  // Only this copy is trimmed: a memo of two blanks and "#cat" passes, and the caller's text keeps
  // its blanks.
  const std::string trimmed = Trim(memo);
  if (trimmed.empty()) return "해시 태그 값을 입력해 주세요";
  if (!trimmed.starts_with('#')) return "해시 태그 맨 앞에 '#' 을 입력해주세요.";
  return {};
}

}  // namespace Trovi::VideoUpload
