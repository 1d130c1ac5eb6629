#include <gtest/gtest.h>

#include "platform/desktop/profile_bridge.h"
#include "support/driver.h"
#include "support/scripted_phone.h"

namespace platform {
namespace {

using namespace engine;
using Answer = Permissions::Answer;

class PhoneServices : public testing::Test, public Tracked {
 protected:
  std::optional<Answer> Ask(std::string_view permission, std::vector<std::string_view> taps = {}) {
    std::optional<Answer> answer;
    sheet->Request(permission, {this, [&](Answer given) { answer = given; }});
    for (const std::string_view tap : taps) app.Tap(tap);
    app.Step(2);
    return answer;
  }

  Driver app;
  ScriptedPhone phone;
  std::shared_ptr<Permissions> sheet = MakeSheetPermissions();
};

// An answer on the sheet holds for later questions and later runs; only "never" stops the asking.
TEST_F(PhoneServices, PermissionAnswersPersist) {
  EXPECT_EQ(Ask(Permissions::kCamera, {"거부"}), Answer::Denied);
  EXPECT_EQ(Ask(Permissions::kCamera, {"허용"}), Answer::Granted);
  EXPECT_EQ(Ask(Permissions::kCamera), Answer::Granted);
  EXPECT_EQ(Ask(Permissions::kMicrophone, {"다시 묻지 않음", "거부"}), Answer::DontAskAgain);

  phone.Provide();
  sheet = MakeSheetPermissions();
  EXPECT_TRUE(sheet->IsGranted(Permissions::kCamera));
  EXPECT_EQ(Ask(Permissions::kMicrophone), Answer::DontAskAgain);
  EXPECT_FALSE(app.Sees("PermissionSheet"));
}

}  // namespace
}  // namespace platform
