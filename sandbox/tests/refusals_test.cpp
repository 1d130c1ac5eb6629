// A refused command leaves the state as it was, and one that changes nothing writes nothing.

#include <filesystem>

#include "tests/fixture.h"

namespace sandbox {
namespace {

class Refusals : public SandboxTest {
 protected:
  std::string StateFile() const { return folder + "/state.json"; }
};

// The start of a store's token game names its store and spot; one that cannot be read spends no battery, whatever it
// did before it was refused.
TEST_F(Refusals, ARefusedCommandChangesNothing) {
  const struct {
    const char* code;
    Form form;
    const char* result;
  } refused[] = {
      {"AI320", {{"st_no", "13"}, {"st_prd_idx", "1"}}, "bad_request"},
      {"AI320", {{"st_no", "13"}, {"spot_idx", "x"}, {"st_prd_idx", "1"}}, "bad_request"},
  };
  for (const auto& [code, form, result] : refused) {
    const Json before = Read("state");
    EXPECT_EQ(Result(code, form), result) << code;
    EXPECT_EQ(Read("state"), before) << code << " " << Dump(form);
  }
  EXPECT_EQ(Read("member").at("batteries"), 10);
}

// What a command only reads costs no write, once the day's first look has settled the member's day and batteries;
// neither does a refusal. A change is written.
TEST_F(Refusals, OnlyAChangeIsWritten) {
  const char* reading[] = {"AI001", "AI002", "AI003", "AI201"};
  for (const char* code : reading) EXPECT_EQ(Result(code), "ok") << code;
  std::filesystem::remove(StateFile());
  for (const char* code : reading) EXPECT_EQ(Result(code), "ok") << code;
  EXPECT_EQ(Result("AI904"), "bad_request");
  EXPECT_FALSE(std::filesystem::exists(StateFile()));
  EXPECT_EQ(Result("AI903", {{"status", "0"}}), "ok");
  EXPECT_TRUE(std::filesystem::exists(StateFile()));
}

}  // namespace
}  // namespace sandbox
