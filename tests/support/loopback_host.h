#pragma once

#include <functional>
#include <string>
#include <thread>

namespace platform {

// Listens on a loopback port of its own and hands each connection, on a thread of its own, to `answer`, which
// talks and returns; the connection is then closed. It stops listening when it goes.
class LoopbackHost {
 public:
  LoopbackHost(const std::string& scheme, std::function<void(int connection)> answer);
  LoopbackHost(const LoopbackHost&) = delete;
  LoopbackHost& operator=(const LoopbackHost&) = delete;
  ~LoopbackHost();

  // "scheme://127.0.0.1:PORT"
  const std::string& Url() const { return _url; }

 private:
  void Serve();

  std::function<void(int)> _answer;
  int _listener;
  std::string _url;
  std::jthread _thread;
};

}  // namespace platform
