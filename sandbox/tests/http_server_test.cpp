// The socket's side: clients that trickle their requests or send too much hold nobody else up.

#include "server/http_server.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sandbox {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::seconds;

class HttpServing : public testing::Test {
 protected:
  void SetUp() override {
    server.Start([](const Request& request) { return Response{.body = "answered " + request.path}; });
  }

  int Connect() const {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(server.Port()))};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    timeval limit{.tv_sec = 15, .tv_usec = 0};  // so that a server that never answers fails the test
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    return socket;
  }

  // What the server answers to `request`, up to its closing the connection.
  std::string Exchange(const std::string& request) const {
    const int socket = Connect();
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    std::array<char, 4096> buffer{};
    for (ssize_t got = 0; (got = recv(socket, buffer.data(), buffer.size(), 0)) > 0;) answer.append(buffer.data(), got);
    close(socket);
    return answer;
  }

  HttpServer server{0};
};

// Forty clients that send a header byte at a time hold up no other request, and each is dropped once its request has
// taken five seconds, however steadily its bytes come.
TEST_F(HttpServing, TricklingClientsAreDroppedAndHoldNobodyUp) {
  std::atomic<int> dropped = 0;
  std::vector<std::jthread> trickles;
  const Clock::time_point start = Clock::now();
  for (int i = 0; i < 40; ++i) {
    trickles.emplace_back([&, socket = Connect()] {
      const std::string head = "GET /slow HTTP/1.1\r\nHost: x\r\nX-Padding: " + std::string(200, 'a');
      for (const char byte : head) {
        if (send(socket, &byte, 1, MSG_NOSIGNAL) != 1 || Clock::now() - start > seconds(12)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
      std::array<char, 512> seen{};
      while (recv(socket, seen.data(), seen.size(), 0) > 0) {
      }
      if (Clock::now() - start < seconds(10)) ++dropped;  // closed by the server, perhaps with a 400 first
      close(socket);
    });
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the trickles have all begun
  const Clock::time_point asked = Clock::now();
  EXPECT_NE(Exchange("GET /quick HTTP/1.1\r\nHost: x\r\n\r\n").find("answered /quick"), std::string::npos);
  EXPECT_LT(Clock::now() - asked, seconds(2));
  trickles.clear();
  EXPECT_EQ(dropped, 40);
}

// A body larger than any command takes is refused from its length alone, before it is sent.
TEST_F(HttpServing, ABodyTooLargeIsRefusedBeforeItIsRead) {
  const std::string answer = Exchange(
      "POST /api/qv_api.php HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: 40000000\r\n\r\napi_code=AI002");
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 413")) << answer;

  // A form far longer than any command's is read past, unkept, and refused.
  const std::string form = "api_code=AI002&x=" + std::string(9 << 20, 'a');
  EXPECT_TRUE(Exchange("POST /api/qv_api.php HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                       "Content-Length: " +
                       std::to_string(form.size()) + "\r\n\r\n" + form)
                  .starts_with("HTTP/1.1 413"));
}

}  // namespace
}  // namespace sandbox
