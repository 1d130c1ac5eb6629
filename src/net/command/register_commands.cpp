#include "net/command/register_commands.h"

namespace Trovi {

void CommandCodec::AddPart(HttpRequest& exchange, std::string_view key, const std::string& text) {
  exchange.parts.push_back({.name = std::string(key), .data = ToBytes(text)});
}

void CommandCodec::AddPart(HttpRequest& exchange, std::string_view key, const FormFile& file) {
  // Without a file name a server takes the part for text.
  const std::string name(key);
  exchange.parts.push_back({name, file.data, file.fileName.empty() ? name : file.fileName, file.contectType});
}

void CommandCodec::AddPart(HttpRequest& exchange, std::string_view key, const OptionalFormFile& file) {
  if (!file.data.empty()) AddPart(exchange, key, static_cast<const FormFile&>(file));
}

}  // namespace Trovi
