/*
 * Gives each test its own server, called directly through Handle, along with helpers for the
 * requests that the app, the control address and the store make. SetUp starts the server, stops
 * its clock and logs the ready member in, after which Post sends whatever session and device hold
 * at that moment. A test therefore changes member by logging in or by assigning session, and moves
 * time with Wait. Control and Read bypass the app's commands to set up state and to look at it.
 */
#pragma once

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "base/cipher.h"
#include "base/files.h"
#include "server/sandbox.h"

namespace sandbox {

using Form = std::map<std::string, std::string>;

// The ready member's number.
inline constexpr int64_t kMe = 1;

// A server without a socket, stopped at noon in Seoul on 2026-03-02, with the ready member logged in.
class SandboxTest : public testing::Test {
 protected:
  static constexpr const char* kId = "walker@trovi.example";
  // Inside the fixture and its tests this hides the constant of the same name above, so the two
  // must stay equal.
  static constexpr int64_t kMe = 1;  // the ready member's number
  static constexpr const char* kPassword = "trovi1234!";

  void SetUp() override {
    Start();
    // Set before the login, so that the session too begins at the fixed time.
    Control("clock", {{"set", 1772420400}, {"frozen", true}});
    LogIn(kId, kPassword);
  }

  void TearDown() override { std::filesystem::remove_all(folder); }

  void Start() {
    const std::string build = BuildFolder();
    // emplace destroys a server already held before building the next, so calling Start again
    // restarts it over the same folder.
    server.emplace(Settings{"http://127.0.0.1:8720", build + "/config/sandbox.json", build + "/sandbox/data",
                            build + "/assets", folder, build + "/sandbox/drawn", build + "/sandbox/clips",
                            [](const std::string&) {}});
  }

  Response Post(const std::string& code, const Form& form = {}) {
    Request request{
        "POST", "/api/qv_api.php", {{"Cookie", "PHPSESSID=" + session}, {"DeviceID", device}}, {{"api_code", code}}};
    // A Form is a map, so fields follow api_code in the order of their names, and a name can be
    // sent just once.
    for (const auto& [key, value] : form) request.fields.push_back({key, value});
    return server->Handle(request);
  }

  // What the app enciphers into a form field.
  static std::string Enciphered(const Json& fields) {
    return Cipher("sandbox-key", "5f1c9a3e7b2d48c6a0e4913d6c8b27f5").Encrypt(Dump(fields));
  }

  // Parsing throws on a body that is not JSON, so a test that expects a bare status such as 413
  // calls Post instead.
  Json Send(const std::string& code, const Form& form = {}) { return Json::parse(Post(code, form).body); }
  std::string Result(const std::string& code, const Form& form = {}) { return Send(code, form).at("result"); }
  Response Get(const std::string& path) {
    return server->Handle({.method = "GET", .path = path, .headers = ControlHeaders(path)});
  }
  std::map<std::string, std::string> ControlHeaders(const std::string& path) const {
    // Other paths, such as pictures, are fetched with no headers at all, so without a session
    // either.
    if (!path.starts_with("/control/")) return {};
    return {{"X-Control-Token", server->ControlToken()}};
  }
  Json Read(const std::string& name) { return Json::parse(Get("/control/" + name).body); }
  // Another member than the ready one, as the control address shows them.
  Json ReadMember(const std::string& id) {
    const std::string path = "/control/member";
    return Json::parse(
        server->Handle({.method = "GET", .path = path, .headers = ControlHeaders(path), .fields = {{"id", id}}}).body);
  }

  void Control(const std::string& name, const Json& body) {
    const std::string path = "/control/" + name;
    const Response response =
        server->Handle({.method = "POST", .path = path, .headers = ControlHeaders(path), .body = Dump(body)});
    // A failed ASSERT leaves just this function; the calling test runs on, with its state not set.
    ASSERT_EQ(response.status, 200) << response.body;
  }

  // What the desktop store tells the store's side as a purchase is paid, with the configuration's key unless another
  // is given.
  Response RegisterPurchase(const Form& purchase, std::optional<std::string> key = std::nullopt) {
    // Only an absent key is replaced by the configured one; an empty text is sent as it is. If the
    // configuration cannot be read, at() throws.
    if (!key) key = Json::parse(ReadFile(BuildFolder() + "/config/sandbox.json").value_or("{}")).at("store_key");
    Request request{.method = "POST", .path = "/store/purchases", .headers = {{"Authorization", "Bearer " + *key}}};
    for (const auto& [name, value] : purchase) request.fields.push_back({name, value});
    return server->Handle(request);
  }
  // A Google Play receipt's form, paid at the store by the member numbered `payer` unless told otherwise.
  Form Receipt(const std::string& product, int64_t price, const std::string& transaction, bool paid = true,
               int64_t payer = kMe) {
    Form receipt = {{"productId", product},
                    {"transactionId", transaction},
                    {"packageName", "com.trovi.app"},
                    {"purchaseToken", "token-" + transaction},
                    {"accountId", std::to_string(payer)}};
    // Registered while the form still has the store's field names, which are swapped for the app's
    // below. With paid false the store never hears of the purchase, though the receipt looks the
    // same.
    if (paid) {
      EXPECT_EQ(RegisterPurchase(receipt).status, 200);
    }
    receipt.erase("productId");
    receipt.erase("accountId");
    receipt.insert({{"productCode", product}, {"price", std::to_string(price)}, {"extra_data", ""}});
    return receipt;
  }

  Json LogIn(const std::string& id, const std::string& secret) {
    Json reply = Send("AI103", {{"id", id}, {"passwd", secret}});
    // A refused login leaves the earlier session in use, which the tests of locked logins rely on.
    if (reply["result"] == "ok") session = reply["data"]["sess_id"];
    return reply;
  }

  void Wait(int64_t seconds) { Control("clock", {{"advance", seconds}}); }
  // The latest text to any phone, so at least one must have been sent.
  std::string LastCode() { return Read("sms").back().at("code"); }
  Json MyInfo() { return Send("AI201").at("myPage").at("myInfo"); }

  // The random part keeps tests that run at the same time out of each other's folders.
  const std::string folder = testing::TempDir() + "trovi-sandbox-" + RandomHex(8);
  std::optional<Sandbox> server;
  std::string session;
  std::string device = "phone";
};

}  // namespace sandbox
