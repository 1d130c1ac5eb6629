#pragma once

#include <gtest/gtest.h>

#include "support/app/app_rig.h"

namespace Trovi {

// The fixture of every test that needs the app. It is Tracked, so that a test can own callbacks: `{this, [&] { … }}`.
//
//   TEST_F(AppTest, ChangesTheNickname) {
//     SignIn();
//     ShowPopup<UIChangeNickNamePopUp>();
//     app->Type("Input_Field", "산책러");
//     app->Tap("변경하기");
//     app->WaitForIdle();
//     EXPECT_EQ(server.LastRequest("AI102").Value("nickname"), "산책러");
//   }
class AppTest : public testing::Test, public AppRig, public Tracked {};

}  // namespace Trovi
