#pragma once

#include <functional>
#include <map>
#include <string>

#include "server/call.h"

namespace sandbox {

// What the server answers: commands by code, and other addresses by the start of their path.
class Routes {
 public:
  // Gives the reply's own fields; "result" and "result_text" are added where it leaves them out.
  using Command = Json (*)(Call&);
  // Both get the rest of the path after their prefix.
  using Address = std::function<Response(Call&, const std::string& rest)>;
  using Resource = std::function<Response(const Request& request, const std::string& rest)>;

  void ForAnyone(int code, Command command);
  void ForMembers(int code, Command command);
  // Runs alone, like a command, so it may use the world.
  void AddAddress(std::string prefix, Address address);
  // Runs beside other requests, so it may be slow and must not use the world.
  void AddResource(std::string prefix, Resource resource);

  // Answers a command or an address.
  Response Answer(World& world, const Request& request) const;
  // Nothing when the path is not a resource's.
  std::optional<Response> FetchResource(const Request& request) const;

 private:
  struct Entry {
    Command command;
    bool needs_session;
  };

  void Add(int code, Entry entry);
  Json Run(Call& call) const;

  std::map<std::string, Entry> _commands;
  std::map<std::string, Address> _addresses;
  std::map<std::string, Resource> _resources;
};

// The "api_code" of a request to a command endpoint, such as "AI103"; empty for any other request.
std::string CommandCode(const Request& request);
// The answer to a command that gives these fields or throws a Refusal.
Response Reply(const std::function<Json()>& command);

}  // namespace sandbox
