#include "platform/configuration.h"

#include <filesystem>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "platform/addresses.h"
#include "platform/files.h"

namespace platform {

using namespace engine;

namespace {

Json WithServer(const Json& value, std::string_view server) {
  if (value.IsString()) return Replace(value.AsString(), "{server}", server);
  if (value.Size() == 0) return value;
  Json filled;
  for (const Json& item : value.Items()) filled.Push(WithServer(item, server));
  for (const auto& [key, member] : value.Members()) filled.Set(key, WithServer(member, server));
  return filled;
}

}  // namespace

std::string Configuration::DefaultPath() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "config/sandbox.json";
}

Configuration::Configuration(const std::string& path, std::string_view server) : _path(path) {
  try {
    _values = Json::Parse(Files::ReadText(path));
    std::string base = server.empty() ? _values["server"].AsString() : std::string(server);
    while (base.ends_with('/')) base.pop_back();
    _values = WithServer(_values.Set("server", base), base);
  } catch (const FileError& error) {
    throw ConfigurationError(error.what());
  } catch (const JsonError& error) {
    throw ConfigurationError(Format("{0}: {1}", path, error.what()));
  }
  Validate();
}

std::string Configuration::Text(std::string_view key) const { return Required(_values, key); }
std::string Configuration::Link(std::string_view name) const { return Required(_values["links"], name); }

std::string Configuration::Required(const Json& group, std::string_view key) const {
  if (!group[key].IsString()) throw ConfigurationError(Format("{0} lacks the text \"{1}\"", _path, key));
  return group[key].AsString();
}

void Configuration::Validate() const {
  for (const char* key : {"real_host_url", "dev_host_url", "aws_host_url", "version_check_url", "contents_url"}) {
    if (IsWebAddress(Text(key))) continue;
    throw ConfigurationError(Format("\"{0}\" is not an http or https address ({1} in {2})", Text(key), key, _path));
  }
  for (const char* key : {"request_pass_phrase", "settings_pass_phrase"}) {
    if (Text(key).empty()) throw ConfigurationError(Format("{0}: \"{1}\" is empty", _path, key));
  }
  const std::string iv = ToLower(Text("request_iv"));
  if (iv.size() != 32 || iv.find_first_not_of("0123456789abcdef") != iv.npos) {
    throw ConfigurationError(_path + ": \"request_iv\" must be 32 hexadecimal digits");
  }
}

}  // namespace platform
