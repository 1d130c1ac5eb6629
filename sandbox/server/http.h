#pragma once

#include <map>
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
  int delay_ms = 0;
  bool drop = false;  // The connection is closed in place of the body.
};

std::vector<Field> ParseForm(std::string_view encoded);
Response NotFound();

}  // namespace sandbox
