/*
 * Sets up one libcurl exchange, collects its answer and reports it. Prepare applies the options,
 * body, address and headers; OnData and OnConnected then fill the response while libcurl runs, and
 * Finish turns the result code into an HttpResponse and passes it on. The shared HttpCall::State
 * outlives the transfer, carrying cancellation in and byte counts out through atomics.
 */
#include "platform/http/transfer.h"

#include <algorithm>

namespace platform {
namespace {

using Method = HttpRequest::Method;

bool StartsWith(const std::string& url, std::string_view prefix) {
  return curl_strnequal(url.c_str(), prefix.data(), prefix.size());
}

bool HasControlCharacter(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
}

}  // namespace

void HttpCall::Cancel() {
  if (_state) _state->cancelled = true;
}

int64_t HttpCall::BytesReceived() const { return _state ? _state->received.load() : 0; }
int64_t HttpCall::BytesExpected() const { return _state ? _state->expected.load() : 0; }

Transfer::Transfer(HttpRequest request, Http::Done done) : _request(std::move(request)), _done(std::move(done)) {}

// The easy handle goes first because it still refers to the other two. All three calls accept
// null, so a transfer that was never prepared can be destroyed too.
Transfer::~Transfer() {
  curl_easy_cleanup(_easy);
  curl_mime_free(_mime);
  curl_slist_free_all(_headers);
}

CURLcode Transfer::Prepare() {
  _easy = curl_easy_init();
  if (!_easy) return CURLE_FAILED_INIT;
  // Keeps libcurl from using signals for timeouts, which would be unsafe in a program with several
  // threads.
  curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(_easy, CURLOPT_USERAGENT, "Trovi");
  // libcurl reads 0 as no limit, so a time that rounds down to 0 ms becomes 1 ms.
  curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(_request.timeOut * 1000)));
  // libcurl resends when a reused connection turns out dead; starting on a new one avoids that
  // case.
  curl_easy_setopt(_easy, CURLOPT_FRESH_CONNECT, static_cast<long>(_request.atMostOnce));
  curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
  curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(_easy, CURLOPT_PREREQFUNCTION, &Transfer::OnConnected);
  curl_easy_setopt(_easy, CURLOPT_PREREQDATA, this);
  SetBody();
  const CURLcode address = SetAddress();
  _response.refused = address != CURLE_OK;
  return address == CURLE_OK ? SetHeaders() : address;
}

CURLcode Transfer::SetAddress() {
  const std::string& url = _request.url;
  const bool secure = StartsWith(url, "https://");
  if (!secure && !StartsWith(url, "http://")) return CURLE_UNSUPPORTED_PROTOCOL;
  if (HasControlCharacter(url)) return CURLE_URL_MALFORMAT;
  if (StartsWith(url, "http://127.0.0.1:")) curl_easy_setopt(_easy, CURLOPT_PROXY, "");

  // A redirected post would lose its body or repeat it, so only downloads follow.
  const bool download = _request.method == Method::Get || _request.method == Method::Head;
  curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, static_cast<long>(download));
  curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, 5L);
  // An exchange that began on https cannot be redirected down to http.
  curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
  return curl_easy_setopt(_easy, CURLOPT_URL, url.c_str());
}

CURLcode Transfer::SetHeaders() {
  // Removes the header with which libcurl may make a large post wait for the server's go-ahead.
  _headers = curl_slist_append(_headers, "Expect:");
  if (_request.method == Method::PostForm) {
    _headers = curl_slist_append(_headers, "Content-Type: application/x-www-form-urlencoded; charset=utf-8");
  }
  for (const auto& [name, value] : _request.headers) {
    // libcurl drops "Name:" and takes "Name;" for a header with an empty value.
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    // A line break inside a value would start another header, so the whole request fails instead.
    if (HasControlCharacter(line)) return CURLE_BAD_FUNCTION_ARGUMENT;
    _headers = curl_slist_append(_headers, line.c_str());
  }
  return curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
}

void Transfer::SetBody() {
  switch (_request.method) {
    case Method::Get:
      break;
    case Method::Head:
      curl_easy_setopt(_easy, CURLOPT_NOBODY, 1L);
      break;
    case Method::PostForm:
      curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.form.size()));
      // libcurl keeps this pointer without copying, so the form must stay unchanged in _request
      // until the transfer ends.
      curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.form.data());
      break;
    case Method::PostMultipart:
      _mime = curl_mime_init(_easy);
      for (const HttpPart& part : _request.parts) AddPart(part);
      _request.parts.clear();  // libcurl has its own copy
      curl_easy_setopt(_easy, CURLOPT_MIMEPOST, _mime);
      break;
  }
}

void Transfer::AddPart(const HttpPart& part) {
  curl_mimepart* section = curl_mime_addpart(_mime);
  curl_mime_name(section, part.name.c_str());
  curl_mime_data(section, part.data.empty() ? "" : reinterpret_cast<const char*>(part.data.data()), part.data.size());
  if (!part.fileName.empty()) curl_mime_filename(section, part.fileName.c_str());
  if (!part.contentType.empty()) curl_mime_type(section, part.contentType.c_str());
}

size_t Transfer::OnData(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<Transfer*>(self);
  engine::Bytes& body = transfer._response.body;
  const size_t length = size * count;
  // Returning less than the given length makes libcurl abort. With a limit of 10 and 8 bytes held,
  // a piece of 4 is refused before it is stored.
  if (body.size() + length > transfer._request.maxBytes) return 0;
  body.insert(body.end(), data, data + length);

  curl_off_t expected = 0;
  curl_easy_getinfo(transfer._easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
  // libcurl reports an unknown length as -1, which becomes 0 here.
  transfer._state->expected = std::max<int64_t>(expected, 0);
  transfer._state->received = static_cast<int64_t>(body.size());
  return length;
}

// Called once the connection is ready and just before the request is sent, so earlier failures
// leave `connected` false.
int Transfer::OnConnected(void* self, char*, char*, int, int) {
  static_cast<Transfer*>(self)->_response.connected = true;
  return CURL_PREREQFUNC_OK;
}

// Call it once, as it moves the callback and response away. A transport error takes precedence
// over the status; a completed exchange with status 404 gives "HTTP 404".
void Transfer::Finish(CURLcode code) {
  long status = 0;
  if (_easy) curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
  _response.status = static_cast<int>(status);
  _response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
  if (code != CURLE_OK) {
    _response.error = curl_easy_strerror(code);
  } else if (status / 100 != 2) {
    _response.error = "HTTP " + std::to_string(status);
  }
  // The work holds all it needs, so the transfer may be destroyed at once. Cancellation is checked
  // when it runs, so a late Cancel still silences the callback.
  _pending.Finish([state = _state, done = std::move(_done), response = std::move(_response)] {
    if (!state->cancelled) done(response);
  });
}

}  // namespace platform
