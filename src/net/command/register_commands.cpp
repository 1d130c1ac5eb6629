/*
 * Turns the fields of an upload record into the sections of a multipart body, with one overload
 * for each kind of field.
 */
#include "net/command/register_commands.h"

namespace Trovi {

void CommandCodec::AddPart(std::vector<HttpPart>& parts, std::string_view key, const std::string& text) {
  parts.push_back({.name = std::string(key), .data = ToBytes(text)});
}

void CommandCodec::AddPart(std::vector<HttpPart>& parts, std::string_view key, const FormFile& file) {
  // Without a file name a server takes the part for text.
  const std::string name(key);
  parts.push_back({name, file.data, file.fileName.empty() ? name : file.fileName, file.contectType});
}

void CommandCodec::AddPart(std::vector<HttpPart>& parts, std::string_view key, const OptionalFormFile& file) {
  // The cast selects the FormFile overload; without it this one would call itself without end.
  if (!file.data.empty()) AddPart(parts, key, static_cast<const FormFile&>(file));
}

}  // namespace Trovi
