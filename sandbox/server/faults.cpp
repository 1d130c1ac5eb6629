/*
 * Picks the fault that a request meets and spoils its answer accordingly. A fault either lets the
 * request be performed or starts from a blank answer, and then the function of its kind edits the
 * result. Waiting faults are tried in the order they were added, and chaos gets the requests they
 * leave. Taking a fault uses up its counters and draws random numbers, so the order of requests
 * decides who meets what.
 */
#include "server/faults.h"

#include "server/routes.h"

namespace sandbox {
namespace {

struct FaultKind {
  bool performs;  // Whether the request takes effect, unless the fault's "perform" says otherwise.
  void (*spoil)(const Json& fault, Response& response);
};

void ReplaceAnswer(const Json& fault, Response& response) {
  response.status = 200;
  // "body" goes out as it stands and need not be JSON. With neither key, at() throws, already
  // during the constructor's trial.
  response.body = fault.contains("body") ? fault.at("body").get<std::string>() : Dump(fault.at("reply"));
}

void PatchAnswer(const Json& fault, Response& response) {
  Json reply = Json::parse(response.body, nullptr, false);
  // Patching something that is no object starts from an empty one, so the blank answer of the
  // trial passes too.
  reply.merge_patch(fault.at("reply"));
  response.body = Dump(reply);
}

void RefuseAnswer(const Json& fault, Response& response) {
  response.body = Dump({{"result", fault.value("result", "error")},
                        {"result_text", fault.value("text", "요청을 처리하지 못했습니다.")}});
}

void Hang(const Json& fault, Response& response) {
  response.delay_ms = fault.value("ms", 35'000);  // Longer than any of the app's time-outs.
  response.drop = true;
}

// The kinds that need a real answer perform the request, and the others leave the state alone. A
// "drop" with "perform" true gives the case that Call::RepeatedStart handles: the game was
// charged, but its answer got lost.
const std::map<std::string, FaultKind> kFaultKinds = {
    {"delay", {true, [](const Json& fault, Response& response) { response.delay_ms = fault.value("ms", 300); }}},
    {"hang", {false, Hang}},
    {"drop", {false, [](const Json&, Response& response) { response.drop = true; }}},
    {"status", {false, [](const Json& fault, Response& response) { response.status = fault.value("status", 500); }}},
    {"empty", {false, [](const Json&, Response& response) { response.body.clear(); }}},
    {"cut", {true, [](const Json&, Response& response) { response.body.resize(response.body.size() / 2); }}},
    {"html",
     {false,
      [](const Json&, Response& response) {
        // This replaces the headers and the delay as well; Apply sets "delay_ms" afterwards, so
        // that one survives.
        response = {200, "text/html; charset=utf-8", "<html><body><h1>점검 중입니다</h1></body></html>"};
      }}},
    {"result", {false, RefuseAnswer}},
    {"reply", {false, ReplaceAnswer}},
    {"patch", {true, PatchAnswer}},
};

}  // namespace

bool IsTargeted(const std::string& target, const std::string& code, const std::string& path) {
  return target == "any" || (!code.empty() && (target == "command" || target == code)) ||
         (target.starts_with('/') && path.starts_with(target));
}

// _kind reads from _description, the parameter being moved from by then, so the two members must
// stay declared in this order.
Fault::Fault(Json description) : _description(std::move(description)), _kind(_description.at("kind")) {
  if (!kFaultKinds.contains(_kind)) throw std::invalid_argument("unknown kind of fault: " + _kind);
  Apply([] { return Response(); });  // A trial, so that a bad description fails now and not in some later request.
}

Response Fault::Apply(const std::function<Response()>& serve) const {
  const FaultKind& kind = kFaultKinds.at(_kind);
  Response response = _description.value("perform", kind.performs) ? serve() : Response();
  kind.spoil(_description, response);
  // Works with each kind, and overrides the "ms" of "delay" and "hang".
  if (_description.contains("delay_ms")) response.delay_ms = _description.at("delay_ms").get<int>();
  return response;
}

void Faults::Add(const Json& description) {
  _waiting.push_back({Fault(description), description.value("target", "command"), description.value("skip", 0),
                      description.value("count", 1)});
}

void Faults::StartChaos(const Json& description) {
  // "hang" has to be asked for, and so do "reply" and "patch", which need more than a kind.
  const Json kinds = description.value("kinds", Json{"delay", "drop", "status", "empty", "cut", "html", "result"});
  // With the fixed default seed, the same requests in the same order meet the same faults.
  Chaos chaos{
      {}, description.value("target", "any"), description.at("one_in"), std::mt19937(description.value("seed", 1))};
  for (const Json& kind : kinds) chaos.faults.emplace_back(kind.is_object() ? kind : Json{{"kind", kind}});
  // Take divides by both numbers, so neither may be zero.
  if (chaos.one_in == 0 || chaos.faults.empty()) throw std::invalid_argument("chaos needs one_in above 0 and a kind");
  // Moved in last, so a bad description leaves the running chaos as it was.
  _chaos = std::move(chaos);
}

void Faults::Clear() {
  _waiting.clear();
  _chaos.reset();
}

std::optional<Fault> Faults::Take(const Request& request) {
  const std::string code = CommandCode(request);
  for (Waiting& waiting : _waiting) {
    // A used-up fault stays in the list with count 0 and is passed over.
    if (waiting.count == 0 || !IsTargeted(waiting.target, code, request.path)) continue;
    // A skipped request may still meet a later fault. With "skip" 2 and "count" 1, the third
    // matching request that gets this far is spoiled.
    if (waiting.skip > 0) {
      --waiting.skip;
      continue;
    }
    if (waiting.count > 0) --waiting.count;
    return waiting.fault;
  }
  if (_chaos && IsTargeted(_chaos->target, code, request.path) && _chaos->random() % _chaos->one_in == 0) {
    return _chaos->faults[_chaos->random() % _chaos->faults.size()];
  }
  return std::nullopt;
}

}  // namespace sandbox
