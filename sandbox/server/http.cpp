/*
 * Decodes query and form text into fields, looks fields and headers up, and serves whole files or
 * one byte range of them. ServeBytes writes the position of a part into "Content-Range", and
 * PartPlace reads it back from that text for the server, so the two must agree on its format.
 */
#include "server/http.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace sandbox {

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (size_t at = 0; at < text.size(); ++at) {
    // At the end of the text this is shorter than two characters, or empty, but never out of
    // range.
    const std::string_view digits = text.substr(at + 1, 2);
    unsigned char byte = 0;
    if (text[at] == '%' && digits.size() == 2 &&
        std::from_chars(digits.begin(), digits.end(), byte, 16).ptr == digits.end()) {
      decoded += static_cast<char>(byte);
      at += 2;
    } else {
      // Only a bare '+' becomes a space, as "%2B" was decoded above.
      decoded += text[at] == '+' ? ' ' : text[at];
    }
  }
  return decoded;
}

const Field* Request::Find(std::string_view key) const {
  // Searched from the back, so the last of several equal names wins. The pointer holds until the
  // fields change.
  const auto field = std::ranges::find(fields.rbegin(), fields.rend(), key, &Field::key);
  return field == fields.rend() ? nullptr : &*field;
}

std::string Request::Value(std::string_view key) const {
  const Field* field = Find(key);
  return field ? field->value : "";
}

std::string Request::Header(std::string_view name) const {
  // Header names ignore case. The parameter is unsigned because tolower is undefined for negative
  // characters.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (const auto& [key, value] : headers) {
    if (std::ranges::equal(key, name, {}, lower, lower)) return value;
  }
  return "";
}

std::vector<Field> ParseForm(std::string_view encoded) {
  std::vector<Field> fields;
  while (!encoded.empty()) {
    const std::string_view pair = encoded.substr(0, encoded.find('&'));
    const std::string_view key = pair.substr(0, pair.find('='));
    // Pairs are split before decoding, so an encoded '&' or '=' stays inside its value. For "b"
    // without '=', key.size() + 1 is 2 and min makes it 1, giving an empty value where substr
    // would throw.
    fields.push_back({PercentDecode(key), PercentDecode(pair.substr(std::min(key.size() + 1, pair.size())))});
    // The last pair has no '&' after it, and removing more than is left is undefined.
    encoded.remove_prefix(std::min(pair.size() + 1, encoded.size()));
  }
  return fields;
}

Response NotFound() { return {404, "text/plain", "not found\n"}; }

namespace {

std::optional<size_t> ParseSize(std::string_view text) {
  size_t size = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), size);
  // The whole text must be a number: a sign, trailing characters or an overflow give no value.
  return error == std::errc() && end == text.end() && !text.empty() ? std::optional(size) : std::nullopt;
}

// "bytes=FIRST-LAST", "bytes=FIRST-" or "bytes=-LENGTH" as the first byte and the length, within a whole of `size`.
std::optional<std::pair<size_t, size_t>> ParseRange(std::string_view range, size_t size) {
  constexpr std::string_view kUnit = "bytes=";
  if (!range.starts_with(kUnit) || range.find(',') != range.npos) return std::nullopt;
  range.remove_prefix(kUnit.size());
  const size_t dash = range.find('-');
  if (dash == range.npos) return std::nullopt;
  const std::optional<size_t> first = ParseSize(range.substr(0, dash));
  const std::optional<size_t> last = ParseSize(range.substr(dash + 1));
  if (!first) {
    if (!last || *last == 0) return std::nullopt;
    // More than the whole is cut down: "bytes=-500" of 300 bytes gives (0, 300).
    const size_t length = std::min(*last, size);
    return std::pair(size - length, length);
  }
  if (*first >= size || (last && *last < *first)) return std::nullopt;
  // A last byte past the end is pulled back: "bytes=2-99" of 10 bytes gives 9 - 2 + 1, so (2, 8).
  // The test above ensures that size is at least 1 here.
  return std::pair(*first, std::min(last.value_or(size - 1), size - 1) - *first + 1);
}

}  // namespace

Response ServeBytes(const Request& request, std::string bytes, std::string content_type) {
  Response response{200, std::move(content_type)};
  response.headers["Accept-Ranges"] = "bytes";
  const std::string range = request.Header("Range");
  if (range.empty()) {
    response.body = std::move(bytes);
    return response;
  }
  const std::string whole = std::to_string(bytes.size());
  const std::optional<std::pair<size_t, size_t>> part = ParseRange(range, bytes.size());
  if (!part) {
    response.status = 416;
    response.headers["Content-Range"] = "bytes */" + whole;
    return response;
  }
  const auto [first, length] = *part;
  response.status = 206;
  // The last byte is inclusive, so (2, 8) of 10 reads "bytes 2-9/10".
  response.headers["Content-Range"] =
      "bytes " + std::to_string(first) + "-" + std::to_string(first + length - 1) + "/" + whole;
  response.body = bytes.substr(first, length);
  return response;
}

std::optional<std::pair<size_t, size_t>> PartPlace(const Response& part) {
  // A 416 carries this header too, but with "*" in place of a position.
  if (part.status != 206 || !part.headers.contains("Content-Range")) return std::nullopt;
  const std::string_view range = std::string_view(part.headers.at("Content-Range")).substr(6);  // after "bytes "
  const std::optional<size_t> first = ParseSize(range.substr(0, range.find('-')));
  const std::optional<size_t> whole = ParseSize(range.substr(range.find('/') + 1));
  // "bytes 2-9/10" gives (2, 10).
  return first && whole ? std::optional(std::pair(*first, *whole)) : std::nullopt;
}

}  // namespace sandbox
