#include <cerrno>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "core/older/senario_player.h"
#include "core/older/test_components.h"
#include "core/tests/frame_test.h"
#include "core/view_list/quarno_view_list.h"
#include "support/near.h"

namespace Trovi {
namespace {

using OlderLeftoversTest = FrameTest;

TEST_F(OlderLeftoversTest, AMarkerStandsAtItsWorldPointInItsColourAndKeepsAWorldSizeUnderAScaledParent) {
  const auto parent = SceneObject::Create("Parent");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalScale({2, 4, 0.5f});

  const auto small = Common::MakeBlockDispPos("Small", {1, 2, 3}, Color::Rgb(0x12B886));
  EXPECT_EQ(small->Name(), "Small");
  EXPECT_EQ(small->Parent(), nullptr);
  EXPECT_THAT(small->Position(), IsNear(Vector3(1, 2, 3)));
  EXPECT_THAT(small->LocalScale(), IsNear(Vector3::One() * 0.03f));
  EXPECT_EQ(Color::FromArgb(small->Get("color").AsString()), Color::Rgb(0x12B886));

  const auto sized = Common::MakeBlockDispPos("Sized", {11, 2, 3}, Color::Rgb(0xF03E3E), parent, {1, 1, 1});
  EXPECT_EQ(sized->Parent(), parent);
  EXPECT_THAT(sized->Position(), IsNear(Vector3(11, 2, 3)));
  EXPECT_THAT(sized->LocalScale(), IsNear(Vector3(0.5f, 0.25f, 2)));
  EXPECT_THAT(sized->WorldPose().scale, IsNear(Vector3::One()));
}

TEST_F(OlderLeftoversTest, TheSocketCheckMakesAnUnconnectedStreamSocketAndClosesItWithItself) {
  const auto object = SceneObject::Create("Socket");
  const auto check = object->AddComponent<ClientSocket>();
  driver.Step();
  const int socket = check->Socket();
  ASSERT_GE(socket, 0);
  int type = 0;
  socklen_t length = sizeof type;
  ASSERT_EQ(getsockopt(socket, SOL_SOCKET, SO_TYPE, &type, &length), 0);
  EXPECT_EQ(type, SOCK_STREAM);
  sockaddr_in peer{};
  socklen_t peerLength = sizeof peer;
  EXPECT_NE(getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerLength), 0);
  EXPECT_EQ(errno, ENOTCONN);

  object->Destroy();
  driver.Step();
  EXPECT_EQ(fcntl(socket, F_GETFD), -1);
}

TEST_F(OlderLeftoversTest, TheListCheckFillsTwoThousandRowsAMomentAfterItStarts) {
  RegisterComponents<Temp2, TempListCell>();
  const auto page = SceneObject::Instantiate("ui/prefab/older/Temp2");
  const auto list = page->Find<QuarnoViewListUGUI>("list_temp");
  driver.Wait(0.25);
  EXPECT_FALSE(list->Object()->ActiveSelf());
  driver.Wait(0.1);
  ASSERT_TRUE(list->Object()->ActiveSelf());
  EXPECT_EQ(list->RowCount(), Temp2::kRows);
  EXPECT_TRUE(driver.Logged("a_data.len :2000"));
  EXPECT_TRUE(driver.SeesText("0_content"));
  EXPECT_TRUE(driver.SeesText("3_content"));
}

}  // namespace
}  // namespace Trovi
