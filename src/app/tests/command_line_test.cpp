/*
 * Checks CommandLine::Parse on both ways of giving a value and on the exact message of each
 * mistake.
 */
#include "app/command_line.h"

#include <gmock/gmock.h>

namespace Trovi {
namespace {

TEST(CommandLineTest, AValueFollowsItsFlagOrAnEqualsSign) {
  // The address holds a second equals sign and two values hold spaces, to show that neither cuts a
  // value short.
  const auto line =
      CommandLine::Parse({"--server=http://host/?a=b", "--data-dir", "my data", "--camera", "a b.mp4", "--version"});
  EXPECT_EQ(line.server, "http://host/?a=b");
  EXPECT_EQ(line.dataDir, "my data");
  EXPECT_EQ(line.camera, "a b.mp4");
  EXPECT_TRUE(line.version);
}

TEST(CommandLineTest, AMistakeIsNamed) {
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--sever", "x"}, "unknown argument --sever"},
      {{"--config"}, "--config needs a value"},
      {{"--data-dir="}, "--data-dir needs a value"},
      {{"--server", "--help"}, "--server needs a value"},
  };
  // Each mistake gets a Parse of its own, since the first one throws and ends the pass.
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { CommandLine::Parse(mistake.first); }, testing::ThrowsMessage<UsageError>(mistake.second));
  }
}

}  // namespace
}  // namespace Trovi
