#include "server/http_server.h"

#include <list>

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>

namespace sandbox {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kThreads = 64;  // A hanging request holds one.
// Connections whose request has not arrived whole yet; a new one beyond these drops the one that has been reading
// longest, so that clients that trickle their requests never hold the threads that the others need.
constexpr size_t kMostReaders = kThreads / 2;
// However its bytes trickle in, a request that has not arrived whole by then is dropped.
constexpr auto kWholeRequest = std::chrono::seconds(5);
constexpr auto kEachWrite = std::chrono::seconds(5);
// The largest upload is the video maker's clip: 30 seconds at 6 Mbit/s, some 23 MB.
constexpr size_t kLargestBody = 32 << 20;
// Any other body is a form or a control's JSON, of a few kilobytes; the rest of a longer one is read past, unkept.
constexpr size_t kLongestForm = 8 << 20;

// Whether `events` can happen on the socket before `deadline`.
bool WaitFor(socket_t socket, short events, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd watched{.fd = socket, .events = events, .revents = 0};
    const int ready = poll(&watched, 1, static_cast<int>(left));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

// One connection, whose every read must be done by the request's deadline.
class DeadlineStream final : public httplib::Stream {
 public:
  DeadlineStream(socket_t socket, Clock::time_point deadline) : _socket(socket), _deadline(deadline) {}

  bool is_readable() const override { return _next < _end || WaitFor(_socket, POLLIN, _deadline); }
  bool is_writable() const override { return WaitFor(_socket, POLLOUT, Clock::now() + kEachWrite); }

  ssize_t read(char* bytes, size_t size) override {
    if (_next == _end) {
      if (!WaitFor(_socket, POLLIN, _deadline)) return -1;
      const ssize_t got = recv(_socket, _buffer.data(), _buffer.size(), 0);
      if (got <= 0) return got;
      _next = 0;
      _end = static_cast<size_t>(got);
    }
    const size_t taken = std::min(size, _end - _next);
    std::copy_n(_buffer.data() + _next, taken, bytes);
    _next += taken;
    return static_cast<ssize_t>(taken);
  }

  ssize_t write(const char* bytes, size_t size) override {
    if (!is_writable()) return -1;
    return send(_socket, bytes, size, MSG_NOSIGNAL);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { Address(getsockname, ip, port); }
  socket_t socket() const override { return _socket; }

 private:
  template <typename Ask>
  void Address(Ask ask, std::string& ip, int& port) const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    std::array<char, INET_ADDRSTRLEN> text{};
    if (ask(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        !inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size())) {
      return;
    }
    ip = text.data();
    port = ntohs(address.sin_port);
  }

  socket_t _socket;
  Clock::time_point _deadline;
  std::array<char, 4096> _buffer{};
  size_t _next = 0;
  size_t _end = 0;
};

// The connections still reading their requests, oldest first.
class Readers {
 public:
  // Notes a connection that starts reading, dropping the oldest reader when there are too many.
  uint64_t Enter(socket_t socket) {
    const std::lock_guard lock(_mutex);
    if (_reading.size() >= kMostReaders) {
      shutdown(_reading.front().second, SHUT_RDWR);  // its thread then fails to read, and closes it
      _reading.pop_front();
    }
    _reading.emplace_back(++_count, socket);
    return _count;
  }

  // Once the request arrived whole, or its connection is to be closed: before that, so that no socket number that
  // the system gives out again is shut down.
  void Leave(uint64_t reader) {
    const std::lock_guard lock(_mutex);
    std::erase_if(_reading, [reader](const auto& each) { return each.first == reader; });
  }

 private:
  std::mutex _mutex;
  std::list<std::pair<uint64_t, socket_t>> _reading;
  uint64_t _count = 0;
};

// The library's own connections time out each read, so bytes that trickle in hold one for ever; these give the
// whole request a deadline. The library's handlers run on the thread that reads, which marks the request as arrived.
class DeadlineServer final : public httplib::Server {
 public:
  // Called by a handler once its request has arrived whole.
  static void Arrived() {
    if (t_readers) t_readers->Leave(t_reader);
  }

 private:
  bool process_and_close_socket(socket_t socket) override {
    t_readers = &_readers;
    t_reader = _readers.Enter(socket);
    DeadlineStream stream(socket, Clock::now() + kWholeRequest);
    // One request a connection: an idle one would hold a thread, and clients silently resend on a reused one.
    bool closed = false;
    const bool answered = process_request(stream, /*close_connection=*/true, closed, nullptr);
    _readers.Leave(t_reader);
    t_readers = nullptr;
    shutdown(socket, SHUT_RDWR);
    close(socket);
    return answered;
  }

  Readers _readers;
  static thread_local Readers* t_readers;
  static thread_local uint64_t t_reader;
};

thread_local Readers* DeadlineServer::t_readers = nullptr;
thread_local uint64_t DeadlineServer::t_reader = 0;

Request ReadHead(const httplib::Request& in) {
  Request request{in.method, in.path, {in.headers.begin(), in.headers.end()}};
  for (const char* added : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"}) request.headers.erase(added);
  if (const size_t mark = in.target.find('?'); mark != std::string::npos) {
    request.fields = ParseForm(std::string_view(in.target).substr(mark + 1));
  }
  request.multipart = in.is_multipart_form_data();
  return request;
}

enum class Body { Whole, Cut, TooLong };

// The library's own form reader loses the order of the fields, which the request log must keep.
Body ReadBody(const httplib::ContentReader& read, Request& request) {
  if (request.multipart) {
    const bool complete = read(
        [&](const httplib::MultipartFormData& part) {
          request.fields.push_back({part.name, "", part.filename, part.content_type});
          return true;
        },
        [&](const char* bytes, size_t size) {
          request.fields.back().value.append(bytes, size);
          return true;
        });
    return complete ? Body::Whole : Body::Cut;
  }
  if (request.Header("Content-Length").empty() && request.Header("Transfer-Encoding").empty()) return Body::Whole;
  bool too_long = false;
  const bool complete = read([&](const char* bytes, size_t size) {
    too_long = too_long || request.body.size() + size > kLongestForm;
    if (!too_long) request.body.append(bytes, size);
    return true;
  });
  if (!complete) return Body::Cut;
  if (too_long) return Body::TooLong;
  if (request.Header("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    std::ranges::move(ParseForm(request.body), std::back_inserter(request.fields));
  }
  return Body::Whole;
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

  DeadlineServer server;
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
    DeadlineServer::Arrived();
    listener.Answer(ReadHead(in), out);
  };
  const auto with_body = [&listener](const httplib::Request& in, httplib::Response& out,
                                     const httplib::ContentReader& read) {
    Request request = ReadHead(in);
    const Body body = ReadBody(read, request);
    if (body == Body::Cut) return;
    DeadlineServer::Arrived();
    if (body == Body::TooLong) {
      out.status = 413;
      out.set_content(R"({"result": "bad_request", "result_text": "요청이 너무 큽니다."})",
                      "application/json; charset=utf-8");
      return;
    }
    listener.Answer(request, out);
  };
  listener.server.Get(".*", without_body).Post(".*", with_body).Delete(".*", with_body);
  listener.thread = std::thread([&listener] { listener.server.listen_after_bind(); });
  while (!listener.server.is_running()) std::this_thread::yield();  // Until then, stop() would do nothing.
}

}  // namespace sandbox
