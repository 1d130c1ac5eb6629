// What the app and its browser fetch by address: pictures, uploads and the stand-ins for outside web pages.

#include "base/files.h"

#include "base/text.h"
#include "commands/families.h"
#include "pictures/pictures.h"
#include "pictures/town.h"
#include "world/videos.h"

namespace sandbox {
namespace {

bool IsLowerAlphanumeric(char letter) { return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9'); }

Response Upload(const Settings& settings, const std::string& name) {
  if (name.find('/') != std::string::npos) return NotFound();
  const std::optional<std::string> png = ReadFile(settings.data_folder + "/uploads/" + name);
  return png ? Response{200, "image/png", *png} : NotFound();
}

Response WebPage(Call& call, const std::string& name) {
  const Json& titles = call.world.Content("pages");
  if (!titles.contains(name)) return NotFound();
  const std::string page = ReadFile(call.world.Setup().content_folder + "/page.html").value();
  return {200, "text/html; charset=utf-8", ReplaceAll(page, "{{title}}", EscapeXml(titles[name]))};
}

// Uploads were once named by their number, which anyone could count up to; such a name serves nothing now.
bool IsCountedUpload(std::string_view stem) {
  constexpr std::string_view kPrefix = "upload";
  constexpr size_t kLongestNumber = 19;
  if (!stem.starts_with(kPrefix) || stem.size() == kPrefix.size()) return false;
  const std::string_view number = stem.substr(kPrefix.size());
  return number.size() <= kLongestNumber &&
         std::ranges::all_of(number, [](char letter) { return letter >= '0' && letter <= '9'; });
}

// A clip or its thumbnail, made at build time by tools/assets/make_clips.py or uploaded.
Response Clip(const Settings& settings, const Request& request, const std::string& name) {
  const bool video = name.ends_with(".mp4");
  const std::string_view stem = std::string_view(name).substr(0, name.size() - 4);
  if ((!video && !name.ends_with(".jpg")) || stem.empty() || !std::ranges::all_of(stem, IsLowerAlphanumeric) ||
      IsCountedUpload(stem)) {
    return NotFound();
  }
  // A member's upload is kept in the data folder; its thumbnail is the PNG that came with it.
  std::optional<std::string> bytes = ReadFile(settings.clip_folder + "/" + name);
  if (!bytes) bytes = ReadFile(settings.data_folder + "/clips/" + name);
  if (!bytes) return NotFound();
  const bool png = bytes->starts_with("\x89PNG");
  return ServeBytes(request, std::move(*bytes), video ? "video/mp4" : png ? "image/png" : "image/jpeg");
}

}  // namespace

void AddFileAddresses(Routes& routes, const Settings& settings) {
  routes.AddResource("/pictures/",
                     [settings](const Request&, const std::string& path) { return Picture(settings, path); });
  routes.AddResource("/tiles/",
                     [settings](const Request&, const std::string& path) { return TownTile(settings, path); });
  routes.AddResource("/uploads/",
                     [settings](const Request&, const std::string& name) { return Upload(settings, name); });
  // The app finds a video below its content address, and a thumbnail below its video address.
  for (const char* prefix : {kClipThumbnails, "/contents/live/videos/", "/contents/dev/videos/"}) {
    routes.AddResource(
        prefix, [settings](const Request& request, const std::string& name) { return Clip(settings, request, name); });
  }
  // The hashtag screens put the content address before a thumbnail's own path, which starts with a slash.
  for (const char* contents : {"/contents/live/", "/contents/dev/"}) {
    routes.AddResource(
        contents + std::string(kClipThumbnails),
        [settings](const Request& request, const std::string& name) { return Clip(settings, request, name); });
  }
  routes.AddAddress("/pages/", WebPage);
  // The partner-store list that the older barcode popup opens, on the partner-store host.
  routes.AddAddress("/app/", WebPage);
}

}  // namespace sandbox
