/*
 * Binds a loopback socket and answers its connections one after another on a second thread, until
 * the destructor shuts the socket down.
 */
#include "support/loopback_host.h"

#include <csignal>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

LoopbackHost::LoopbackHost(const std::string& scheme, std::function<void(int connection)> answer)
    : _answer(std::move(answer)), _listener(socket(AF_INET, SOCK_STREAM, 0)) {
  std::signal(SIGPIPE, SIG_IGN);  // a client may hang up in mid-answer
  // The port stays 0, so the system picks a free one; getsockname reads it back for the URL.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  listen(_listener, 4);
  getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
  _url = scheme + "://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  _thread = std::jthread([this] { Serve(); });
}

LoopbackHost::~LoopbackHost() {
  // Makes the waiting accept fail, which ends Serve; without it the join would not return.
  shutdown(_listener, SHUT_RDWR);
  _thread.join();
  close(_listener);
}

void LoopbackHost::Serve() {
  for (int connection; (connection = accept(_listener, nullptr, nullptr)) >= 0; close(connection)) _answer(connection);
}

}  // namespace platform
