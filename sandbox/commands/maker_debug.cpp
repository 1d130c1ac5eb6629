// The stand-in for a developer's own test server, where the video maker's debug panel leaves and fetches FFmpeg
// command texts.
#include "commands/families.h"

namespace sandbox {
namespace {

// A command line is a few hundred bytes.
constexpr size_t kLongestCommand = 16 << 10;

Response PlainText(int status, std::string text) { return {status, "text/plain; charset=utf-8", std::move(text)}; }

// Each member's panel has its own slot, which only that member's session reads or fills.
Response MakerDebugCommandExchange(Call& call, const std::string& rest) {
  if (rest != "ffmpeg_command.php") return NotFound();
  Json* member = nullptr;
  try {
    member = &call.Member();
  } catch (const Refusal& refusal) {
    return PlainText(401, refusal.text);
  }
  const std::string type = call.request.Value("api");
  if (type == "upload") {
    const Field* text = call.request.Find("sendContent");
    if (!text) return PlainText(400, "no sendContent");
    if (text->value.size() > kLongestCommand) return PlainText(413, "too long");
    (*member)["maker_debug_command"] = text->value;
    return PlainText(200, "saved");
  }
  if (type == "download") return PlainText(200, member->value("maker_debug_command", std::string()));
  return PlainText(400, "unknown api");
}

}  // namespace

void AddMakerDebugAddresses(Routes& routes) { routes.AddAddress("/temp/ffmpeg/", MakerDebugCommandExchange); }

}  // namespace sandbox
