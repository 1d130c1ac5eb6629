#pragma once

#include <functional>
#include <memory>

#include "server/http.h"

namespace sandbox {

// Listens on loopback and hands each request to one function, on a pool of threads, until it is destroyed.
class HttpServer {
 public:
  using Handler = std::function<Response(const Request&)>;

  // Takes the port at once; 0 picks a free one. Throws when it is taken.
  explicit HttpServer(int port);
  ~HttpServer();

  int Port() const;
  void Start(Handler handler);

 private:
  struct Listener;
  std::unique_ptr<Listener> _listener;
};

}  // namespace sandbox
