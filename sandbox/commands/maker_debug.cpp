// The stand-in for a developer's own test server, where the video maker's debug panel leaves and fetches FFmpeg
// command texts.
#include "commands/families.h"

namespace sandbox {
namespace {

Response MakerDebugCommandExchange(Call& call, const std::string& rest) {
  if (rest != "ffmpeg_command.php") return NotFound();
  Json& state = call.world.State();
  const std::string& type = call.Text("api");
  if (type == "upload") {
    state["maker_debug_command"] = call.Text("sendContent");
    call.world.Save();
    return {200, "text/plain; charset=utf-8", "saved"};
  }
  if (type == "download") {
    const std::string text = state.value("maker_debug_command", std::string());
    return {200, "text/plain; charset=utf-8", text};
  }
  return {400, "text/plain; charset=utf-8", "unknown api"};
}

}  // namespace

void AddMakerDebugAddresses(Routes& routes) { routes.AddAddress("/temp/ffmpeg/", MakerDebugCommandExchange); }

}  // namespace sandbox
