#include "core/util/server_time.h"

#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "engine/base/per_run.h"

namespace Trovi {
namespace {

using engine::DateTime;

// 2026-12-29 18:02:05 UTC, which is 2026-12-30 03:02:05 in Seoul.
struct Stopped : engine::WallClock {
  double UnixSeconds() const override { return 1798567325; }
};

// The same exchange, as the server writes it and as the phone's clock shows it, with the phone in either zone.
TEST(ServerTime, ReadsTheSameWhateverThePhonesZone) {
  struct Case {
    const char* zone;
    const char* localNow;
  };
  for (const Case& phone : {Case{"UTC", "2026-12-29 18:02:05"}, Case{"Asia/Seoul", "2026-12-30 03:02:05"}}) {
    SCOPED_TRACE(phone.zone);
    setenv("TZ", phone.zone, 1);
    tzset();
    engine::Provide<engine::WallClock>(std::make_shared<Stopped>());

    EXPECT_EQ(ServerNow().ToString(), "2026-12-30 03:02:05");
    EXPECT_EQ(DateTime::Now().ToString(), phone.localNow);
    for (const char* written : {"2026-12-30 03:02:05", "2026.12.30 03:02:05", "2026-12-30T03:02:05+09:00",
                                "2026-12-29T18:02:05Z", "2026-12-29T13:02:05-05:00"}) {
      EXPECT_EQ(ParseServerTime(written), ServerNow()) << written;
    }
    EXPECT_EQ(ServerToLocal(ServerNow()), DateTime::Now());
    EXPECT_EQ(ParseServerTime("2026-12-30 00:00"), DateTime(2026, 12, 30));
    EXPECT_EQ(ParseServerTime("30 December"), std::nullopt);
    engine::EndRun();
  }
  unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace Trovi
