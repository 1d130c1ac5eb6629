// What the app and its browser fetch by address: pictures, uploads and the stand-ins for outside web pages.

#include "base/files.h"

#include "base/text.h"
#include "commands/families.h"
#include "pictures/pictures.h"
#include "pictures/town.h"

namespace sandbox {
namespace {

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

}  // namespace

void AddFileAddresses(Routes& routes, const Settings& settings) {
  routes.AddResource("/pictures/", [settings](const std::string& path) { return Picture(settings, path); });
  routes.AddResource("/tiles/", [settings](const std::string& path) { return TownTile(settings, path); });
  routes.AddResource("/uploads/", [settings](const std::string& name) { return Upload(settings, name); });
  routes.AddAddress("/pages/", WebPage);
}

}  // namespace sandbox
