/*
 * Checks which names count as one plain file name: separators, colons, control characters and the
 * two dot folders are refused, while leading dots, spaces and Hangul pass.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Files, APlainNameNamesOneFileAndNothingMore) {
  const std::pair<const char*, bool> cases[] = {
      {"choco_muffin", true},
      {"clip 01.mp4", true},
      {"..hidden", true},
      {"뽀삐.png", true},
      {"", false},
      {".", false},
      {"..", false},
      {"../state.json", false},
      {"a/b", false},
      {"/etc/hostname", false},
      {"a\\b", false},
      {"C:x", false},
      {"http://x/y", false},
      {"tab\there", false},
      {"line\nbreak", false},
      {"del\x7f", false},
  };
  for (const auto& [name, plain] : cases) EXPECT_EQ(Files::IsPlainName(name), plain) << name;
  // The length is given because a C string would end at the zero byte and pass as "a".
  EXPECT_FALSE(Files::IsPlainName(std::string_view("a\0b", 3)));
}

}  // namespace
}  // namespace platform
