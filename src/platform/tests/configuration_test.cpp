/*
 * Loads the configuration from good and spoiled files, and tries which addresses OpenURL passes on
 * to the phone's browser. Spoiled files are written one after another to the same path in a
 * temporary folder, and each must fail with a message that names its trouble. The scripted phone
 * records opened addresses, so the last test can compare the whole list.
 */
#include "platform/configuration.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "support/driver.h"
#include "support/scripted_phone.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Configuration, PutsTheGivenServerInEveryAddress) {
  const Configuration configuration(Configuration::DefaultPath(), "https://example.test/");
  EXPECT_EQ(configuration.Text("real_host_url"), "https://example.test");
  EXPECT_EQ(configuration.Link("faq"), "https://example.test/pages/faq");
}

TEST(Configuration, SaysWhatIsWrong) {
  const TempFolder folder;
  // Rereads the default file on every call, so each case differs from it by a single key.
  const auto changed = [](const char* key, engine::Json value) {
    return engine::Json::Parse(Files::ReadText(Configuration::DefaultPath())).Set(key, value).Dump();
  };
  const std::pair<std::string, const char*> cases[] = {
      {"{", "Not JSON"},
      {changed("server", "ftp://host"), "not an http or https address"},
      {changed("settings_pass_phrase", nullptr), "settings_pass_phrase"},
      {changed("request_iv", "00"), "request_iv"},
  };
  const auto load = [&] { return Configuration(folder / "app.json"); };
  // Must come before the loop, which creates app.json.
  EXPECT_THAT(load, ThrowsMessage<ConfigurationError>(HasSubstr("Cannot open")));
  for (const auto& [content, complaint] : cases) {
    Files::WriteText(folder / "app.json", content);
    EXPECT_THAT(load, ThrowsMessage<ConfigurationError>(HasSubstr(complaint)));
  }
}

TEST(Addresses, OnlyWebAndStoreAddressesOpen) {
  const engine::Driver driver;
  const ScriptedPhone phone;
  for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "--help", "", "http://", "http:///etc",
                              "https://a.test/\nx", " HTTPS://a.test/가 ", "market://details?id=app"}) {
    OpenURL(address);
  }
  // Outer spaces are trimmed, and a scheme in capitals is accepted and kept as written. A missing
  // host or an inner line break stops an address.
  EXPECT_THAT(phone.browser->opened, testing::ElementsAre("HTTPS://a.test/가", "market://details?id=app"));
}

}  // namespace
}  // namespace platform
