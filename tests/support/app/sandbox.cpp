/*
 * Runs a server program as a child process and talks to it over HTTP with libcurl. Start launches
 * the child and reads its address and control token from its standard output, and Ask puts both
 * into a request. Control brings the server's clock up to date and then calls Ask. Most other
 * methods are thin wrappers that build the JSON or query for one Control call. Requests read from
 * the server's log keep a pointer back to the Sandbox, through which they fetch values that the
 * log masks.
 */
#include "support/app/sandbox.h"

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>

#include <curl/curl.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "records/form.h"

namespace Trovi {
namespace {

// Reads one byte at a time so that nothing after the newline is taken from the pipe: Start calls
// this twice, and a buffered read could swallow the second line. End of file or a read error also
// ends the line, so a child that dies early gives an empty or partial one.
std::string ReadLine(int file) {
  std::string line;
  for (char c = 0; read(file, &c, 1) == 1 && c != '\n';) line += c;
  return line;
}

// The write callback for libcurl, which may call it several times for one answer. Returning any
// number but the bytes it was given would make libcurl abort the transfer.
size_t Append(char* data, size_t size, size_t count, void* text) {
  static_cast<std::string*>(text)->append(data, size * count);
  return size * count;
}

std::string Query(std::string_view key, const std::string& value) { return "?" + Form().Set(key, value).Encode(); }

constexpr std::string_view kMasked = "***";

// The whole entry is kept beside the copied fields, since Value, Header and Unmasked look things
// up in it later. The server pointer is not owned: the Sandbox must outlive the request for as
// long as masked values are asked for.
SeenRequest ToRequest(const Json& entry, const Sandbox* server) {
  SeenRequest request{.method = entry["method"].AsString(),
                      .path = entry["path"].AsString(),
                      .code = entry["code"].AsString(),
                      .body = entry["body"].AsString(),
                      .result = entry["result"].AsString(),
                      .entry = entry,
                      .server = server};
  for (const Json& key : entry["keys"].Items()) request.keys.push_back(key.AsString());
  return request;
}

}  // namespace

// Only a value that is exactly the mask costs a further control request; others come straight from
// the entry.
std::string SeenRequest::Value(std::string_view key) const {
  if (!entry["values"].Has(key)) throw std::runtime_error(code + " has no key " + std::string(key));
  const std::string value = entry["values"][key].AsString();
  return value == kMasked ? Unmasked("field", key)["value"].AsString() : value;
}

// HTTP header names ignore case, hence strcasecmp. The first match wins.
std::string SeenRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : entry["headers"].Members()) {
    if (strcasecmp(key.c_str(), std::string(name).c_str()) != 0) continue;
    return value.AsString() == kMasked ? Unmasked("header", name)["value"].AsString() : value.AsString();
  }
  return {};
}

Json SeenRequest::Deciphered(std::string_view key) const { return Unmasked("field", key)["deciphered"]; }

std::string SeenRequest::UnmaskedBody() const { return Unmasked("body", "1")["value"].AsString(); }

// The log number says which request is meant, and the kind becomes the name of a query member: for
// entry 7, kind "field" and name "passwd", the query carries number 7 and field "passwd".
Json SeenRequest::Unmasked(std::string_view kind, std::string_view name) const {
  if (!server) throw std::runtime_error("this request was not read from a server");
  const std::string query =
      Form().Set("number", std::to_string(entry["number"].AsInt())).Set(kind, std::string(name)).Encode();
  return server->Control("GET", "log/unmasked?" + query);
}

// Port 0 is the usual way to ask for any free port, so that servers running side by side do not
// collide. Start learns the real one from the line that the server prints.
Sandbox::Sandbox(const std::string& dataFolder) : _dataFolder(dataFolder) {
  Start("0");
  // A slow network, to show which tests read what has not come yet: every command's answer is held that long.
  if (const char* slow = std::getenv("TROVI_SLOW_REPLIES")) {
    Control("POST", "chaos",
            Json::Object({{"one_in", 1},
                          {"target", "command"},
                          {"kinds", Json::Array({Json::Object({{"kind", "delay"}, {"ms", std::atoi(slow)}})})}}));
  }
}

void Sandbox::Start(const std::string& port) {
  // The link leads to the running test program, so the server must lie in the same folder:
  // /build/tests becomes /build/trovi-sandbox.
  const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("trovi-sandbox");
  int ends[2];
  // With O_CLOEXEC neither end of the pipe survives an exec, here or in other child processes. The
  // copy that dup2 makes lacks the flag, so the server keeps its standard output.
  if (pipe2(ends, O_CLOEXEC) != 0 || (_pid = fork()) < 0) throw std::runtime_error("Cannot start a process");
  if (_pid == 0) {
    // Linux ties this signal to the thread that forked, not to the whole process, so that thread
    // must live as long as the server is needed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves no server behind
    dup2(ends[1], STDOUT_FILENO);
    execl(program.c_str(), program.c_str(), "--port", port.c_str(), "--data-dir", _dataFolder.c_str(), nullptr);
    // Reached only when execl fails. Unlike exit, _exit runs no exit handlers and flushes no
    // buffers inherited from the test.
    _exit(1);
  }
  // While the parent held the writing end, ReadLine would never see end of file from a dead child
  // and would block.
  close(ends[1]);
  _output = ends[0];
  const std::string line = ReadLine(_output);
  if (!line.starts_with("listening on ")) {
    // Start also runs in the constructor, and a constructor that throws gets no destructor call,
    // so the child and the pipe are released here.
    Stop();
    throw std::runtime_error(program + " did not start");
  }
  _url = line.substr(line.rfind(' ') + 1);
  const std::string token = ReadLine(_output);
  _controlToken = "X-Control-Token: " + token.substr(token.rfind(' ') + 1);
}

// The port is what follows the last colon of the old address. Passing it on keeps the address that
// the app already holds valid.
void Sandbox::Restart() {
  const std::string port = _url.substr(_url.rfind(':') + 1);
  Stop();
  Start(port);
}

// A _pid of 0 marks a stopped server, so a second call, or the destructor after a Stop, does
// nothing. waitpid leaves no zombie, and ensures the old process is gone before Restart takes its
// port again.
void Sandbox::Stop() {
  if (_pid <= 0) return;
  kill(_pid, SIGKILL);  // a gentler signal would wait for answers that are told to hang
  waitpid(std::exchange(_pid, 0), nullptr, 0);
  close(_output);
}

Json Sandbox::Control(const std::string& method, const std::string& name, const Json& body) const {
  CatchUp();
  return Ask(method, name, body);
}

// A connection that fails leaves the status at 0, so the one check for 200 covers it as well as a
// refusal. The message then holds curl's own words or the server's answer.
Json Sandbox::Ask(const std::string& method, const std::string& name, const Json& body) const {
  const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  std::string answer;
  curl_easy_setopt(curl.get(), CURLOPT_URL, (_url + "/control/" + name).c_str());
  curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 30L);
  curl_easy_setopt(curl.get(), CURLOPT_CUSTOMREQUEST, method.c_str());
  // This option copies the text. CURLOPT_POSTFIELDS would keep a pointer to the temporary string,
  // which is gone by the time of the transfer.
  if (method == "POST") curl_easy_setopt(curl.get(), CURLOPT_COPYPOSTFIELDS, body.Dump().c_str());
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
  // libcurl does not copy the list, so it must stay alive until the transfer is over.
  const std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(
      curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/json"), _controlToken.c_str()),
      curl_slist_free_all);
  curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());

  const CURLcode code = curl_easy_perform(curl.get());
  long status = 0;
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
  if (status != 200) throw std::runtime_error("/control/" + name + ": " + (code ? curl_easy_strerror(code) : answer));
  return Json::Parse(answer);
}

Json Sandbox::State(const std::string& jsonPointer) const { return Control("GET", "state" + Query("at", jsonPointer)); }
void Sandbox::PatchState(std::string_view mergePatch) { Control("POST", "state", Json::Parse(mergePatch)); }
Json Sandbox::Member(const std::string& id) const { return Control("GET", "member" + Query("id", id)); }
Json Sandbox::SeedMember(std::string_view fields) { return Control("POST", "member", Json::Parse(fields)); }
void Sandbox::SeedDice(int seed) { Control("POST", "seed", Json::Object({{"seed", seed}})); }
void Sandbox::Push(std::string_view message) { Control("POST", "push", Json::Parse(message)); }

Json Sandbox::Sessions(const std::string& action, const std::string& id, const std::string& device) {
  return Control("POST", "sessions", Json::Object({{"action", action}, {"id", id}, {"device", device}}));
}

// The order of the arguments differs: device first here, id first in Sessions.
Json Sandbox::OpenSession(const std::string& device, const std::string& id) { return Sessions("open", id, device); }
void Sandbox::ExpireSessions(const std::string& id) { Sessions("expire", id); }
void Sandbox::LogInElsewhere(const std::string& id) { Sessions("displace", id); }

int64_t Sandbox::Now() const { return Control("GET", "clock")["now"].AsInt64(); }
void Sandbox::AdvanceClock(int64_t seconds) { Control("POST", "clock", Json::Object({{"advance", seconds}})); }

// Frame time still owed belongs to the old moment, so it is dropped; otherwise the next CatchUp
// would push the clock past the moment just set.
void Sandbox::SetClock(int64_t moment, bool frozen) {
  Control("POST", "clock", Json::Object({{"set", moment}, {"frozen", frozen}}));
  _clockFrozen = frozen;
  _clockBehind = 0;
}

void Sandbox::KeepUpWith(double frameSeconds) {
  if (!_clockFrozen && _pid > 0) _clockBehind += frameSeconds;  // a stopped server has no clock to move
}

// With 2.6 seconds owed, 2 are sent and 0.6 stays for later. It calls Ask, since Control would
// lead back here.
void Sandbox::CatchUp() const {
  if (_clockFrozen || _pid <= 0 || _clockBehind < 1) return;
  const double whole = std::floor(_clockBehind);
  _clockBehind -= whole;
  Ask("POST", "clock", Json::Object({{"advance", static_cast<int64_t>(whole)}}));
}

Json Sandbox::SmsOutbox() const { return Control("GET", "sms"); }

std::string Sandbox::LastSmsCode() const {
  const Json outbox = SmsOutbox();
  if (outbox.Items().empty()) throw std::runtime_error("No SMS was sent");
  return outbox.Items().back()["code"].AsString();
}

std::vector<SeenRequest> Sandbox::Requests(const std::string& target) const {
  const Json log = Control("GET", "log" + Query("target", target));
  std::vector<SeenRequest> requests;
  for (const Json& entry : log.Items()) requests.push_back(ToRequest(entry, this));
  return requests;
}

SeenRequest Sandbox::LastRequest(const std::string& target) const {
  const std::vector<SeenRequest> requests = Requests(target);
  if (requests.empty()) throw std::runtime_error("The server saw no request to " + target);
  return requests.back();
}

// Requests defaults to the target "command", so requests to other targets do not appear.
std::vector<std::string> Sandbox::Codes() const {
  std::vector<std::string> codes;
  for (const SeenRequest& request : Requests()) codes.push_back(request.code);
  return codes;
}

void Sandbox::ClearLog() { Control("DELETE", "log"); }

// The three named members are set last, so they win over members of the same name in the options.
void Sandbox::Fault(const std::string& target, const std::string& kind, int count, Json options) {
  options.Set("target", target);
  options.Set("kind", kind);
  options.Set("count", count);
  Control("POST", "faults", options);
}

// The body travels as a JSON string, so it may be any text, while PatchReply parses its patch and
// sends it as JSON.
void Sandbox::Reply(const std::string& target, std::string_view body, int count) {
  Fault(target, "reply", count, Json::Object({{"body", body}}));
}

void Sandbox::PatchReply(const std::string& target, std::string_view mergePatch, int count) {
  Fault(target, "patch", count, Json::Object({{"reply", Json::Parse(mergePatch)}}));
}

void Sandbox::Refuse(const std::string& target, const std::string& result, const std::string& text, int count) {
  Fault(target, "result", count, Json::Object({{"result", result}, {"text", text}}));
}

void Sandbox::Delay(const std::string& target, int milliseconds, int count) {
  Fault(target, "delay", count, Json::Object({{"ms", milliseconds}}));
}

void Sandbox::ClearFaults() { Control("DELETE", "faults"); }

}  // namespace Trovi
