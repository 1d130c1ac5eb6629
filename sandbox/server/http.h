#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

// One form value, query value or multipart section.
struct Field {
  std::string key;
  std::string value;
  std::string file_name;
  std::string content_type;
};

// "%41+b" reads "A b".
std::string PercentDecode(std::string_view text);

struct Request {
  std::string method;
  std::string path;
  std::map<std::string, std::string> headers;
  std::vector<Field> fields;  // In the order sent, percent-decoded once.
  std::string body;           // As sent; empty for a multipart request.
  bool multipart = false;

  // The last field of that name, or null.
  const Field* Find(std::string_view key) const;
  // Empty when absent.
  std::string Value(std::string_view key) const;
  std::string Header(std::string_view name) const;
};

struct Response {
  int status = 200;
  std::string content_type = "application/json; charset=utf-8";
  std::string body;
  std::map<std::string, std::string> headers;
  int delay_ms = 0;
  bool drop = false;  // The connection is closed in place of the body.
};

std::vector<Field> ParseForm(std::string_view encoded);
Response NotFound();
// A file that can be fetched in parts: the one byte range that the request's "Range" asks for, with status 206, or the
// whole file when it asks for none. Several ranges, or one beyond the end, get 416.
Response ServeBytes(const Request& request, std::string bytes, std::string content_type);
// Where a part starts within its whole, and the whole's size, from its "Content-Range".
std::optional<std::pair<size_t, size_t>> PartPlace(const Response& part);

}  // namespace sandbox
