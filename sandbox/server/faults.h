#pragma once

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/json.h"
#include "server/http.h"

namespace sandbox {

// True when `target` is "any", "command" for every command, the request's code, or the start of its path.
bool IsTargeted(const std::string& target, const std::string& code, const std::string& path);

// One way to spoil or replace an answer. README.md lists the kinds.
class Fault {
 public:
  // Throws for an unknown kind.
  explicit Fault(Json description);

  const std::string& Kind() const { return _kind; }
  // `serve` really performs the request, and is called only if the fault wants that.
  Response Apply(const std::function<Response()>& serve) const;

 private:
  Json _description;
  std::string _kind;
};

// The faults that wait for requests.
class Faults {
 public:
  void Add(const Json& description);
  void StartChaos(const Json& description);
  void Clear();

  // The fault that this request meets, if any.
  std::optional<Fault> Take(const Request& request);

 private:
  struct Waiting {
    Fault fault;
    std::string target;
    int skip;
    int count;  // Negative: until cleared.
  };
  struct Chaos {
    std::vector<Fault> faults;
    std::string target;
    unsigned one_in;
    std::mt19937 random;
  };

  std::vector<Waiting> _waiting;
  std::optional<Chaos> _chaos;
};

}  // namespace sandbox
