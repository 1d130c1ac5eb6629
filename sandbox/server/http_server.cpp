#include "server/http_server.h"

#include <httplib.h>

namespace sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kThreads = 32;  // A hanging request holds one.
constexpr size_t kLargestBody = 64 << 20;

Request ReadHead(const httplib::Request& in) {
  Request request{in.method, in.path, {in.headers.begin(), in.headers.end()}};
  for (const char* added : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"}) request.headers.erase(added);
  if (const size_t mark = in.target.find('?'); mark != std::string::npos) {
    request.fields = ParseForm(std::string_view(in.target).substr(mark + 1));
  }
  request.multipart = in.is_multipart_form_data();
  return request;
}

// The library's own form reader loses the order of the fields, which the request log must keep.
bool ReadBody(const httplib::ContentReader& read, Request& request) {
  if (request.multipart) {
    return read(
        [&](const httplib::MultipartFormData& part) {
          request.fields.push_back({part.name, "", part.filename, part.content_type});
          return true;
        },
        [&](const char* bytes, size_t size) {
          request.fields.back().value.append(bytes, size);
          return true;
        });
  }
  if (request.Header("Content-Length").empty() && request.Header("Transfer-Encoding").empty()) return true;
  const bool complete = read([&](const char* bytes, size_t size) {
    request.body.append(bytes, size);
    return true;
  });
  if (request.Header("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    std::ranges::move(ParseForm(request.body), std::back_inserter(request.fields));
  }
  return complete;
}

}  // namespace

struct HttpServer::Listener {
  void Answer(const Request& request, httplib::Response& out) {
    Response response = handler(request);
    if (response.delay_ms > 0) {
      std::unique_lock lock(mutex);
      stop_signal.wait_for(lock, std::chrono::milliseconds(response.delay_ms), [this] { return stopping; });
    }
    out.status = response.status;
    const std::optional<std::pair<size_t, size_t>> place = PartPlace(response);
    for (const auto& [name, value] : response.headers) {
      if (!place || name != "Content-Range") out.set_header(name, value);  // which the library writes for a part
    }
    if (response.drop) {
      out.set_content_provider(1, response.content_type, [](size_t, size_t, httplib::DataSink&) { return false; });
    } else if (place) {
      // The library cuts the request's range out of whatever it sends, so it is given the part at its place in the
      // whole.
      out.set_content_provider(
          place->second, response.content_type,
          [body = response.body, first = place->first](size_t offset, size_t length, httplib::DataSink& sink) {
            if (offset < first || offset - first >= body.size()) return false;
            return sink.write(body.data() + (offset - first), std::min(length, body.size() - (offset - first)));
          });
    } else {
      out.set_content(response.body, response.content_type);
    }
  }

  httplib::Server server;
  Handler handler;
  int port = 0;
  socket_t socket = INVALID_SOCKET;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable stop_signal;
  bool stopping = false;
};

HttpServer::HttpServer(int port) : _listener(std::make_unique<Listener>()) {
  httplib::Server& server = _listener->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  server.set_tcp_nodelay(true);
  server.set_payload_max_length(kLargestBody);
  // One request a connection: an idle one would hold a thread, and clients silently resend on a reused one.
  server.set_keep_alive_max_count(1);
  server.set_keep_alive_timeout(2);
  // The default options would let two servers share a port.
  server.set_socket_options([this](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    _listener->socket = socket;
  });

  _listener->port = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
  if (_listener->port < 0) throw std::runtime_error("cannot listen on port " + std::to_string(port));
  listen(_listener->socket, SOMAXCONN);  // The library's queue of five overflows when a screen asks for its pictures.
}

HttpServer::~HttpServer() {
  if (!_listener->thread.joinable()) return;
  {
    const std::lock_guard lock(_listener->mutex);
    _listener->stopping = true;
  }
  _listener->stop_signal.notify_all();
  _listener->server.stop();
  _listener->thread.join();
}

int HttpServer::Port() const { return _listener->port; }

void HttpServer::Start(Handler handler) {
  Listener& listener = *_listener;
  listener.handler = std::move(handler);
  const auto without_body = [&listener](const httplib::Request& in, httplib::Response& out) {
    listener.Answer(ReadHead(in), out);
  };
  const auto with_body = [&listener](const httplib::Request& in, httplib::Response& out,
                                     const httplib::ContentReader& read) {
    Request request = ReadHead(in);
    if (ReadBody(read, request)) listener.Answer(request, out);
  };
  listener.server.Get(".*", without_body).Post(".*", with_body).Delete(".*", with_body);
  listener.thread = std::thread([&listener] { listener.server.listen_after_bind(); });
  while (!listener.server.is_running()) std::this_thread::yield();  // Until then, stop() would do nothing.
}

}  // namespace sandbox
