/*
 * Plants a secret first in the log and then in the outbox, and expects the watch to fail each
 * time; a last watch must stay quiet.
 */
#include <fstream>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/app/app_test.h"
#include "support/app/secrets_watch.h"
#include "support/temp_folder.h"

namespace Trovi {
namespace {

// Every journey's rig checks its run; this shows that the check sees a secret wherever it was written.
TEST(SecretsWatch, APasswordOrSessionInTheLogOrTheOutboxFailsTheRun) {
  platform::TempFolder folder;
  const std::string outbox = folder / "outbox.jsonl";
  // The macro passes only if the block raises exactly one non-fatal failure containing the given
  // text. The form holds the password percent-encoded, %21 for "!", while the log has it plain.
  EXPECT_NONFATAL_FAILURE(
      {
        SecretsWatch watch;
        watch.TakeFromForm("id=walker%40trovi.example&passwd=trovi1234%21");
        Log::Debug("logging in with trovi1234!");
        watch.Check(outbox);
      },
      "A secret reached the log");
  EXPECT_NONFATAL_FAILURE(
      {
        SecretsWatch watch;
        watch.TakeFromAnswer(R"({"result": "ok", "data": {"sess_id": "5f1c0a9e77d2"}})");
        std::ofstream(outbox) << R"({"kind": "share", "text": "cookie 5f1c0a9e77d2"})"
                              << "\n";
        watch.Check(outbox);
      },
      "A secret reached the outbox");
  SecretsWatch quiet;
  quiet.TakeFromForm("passwd=trovi1234%21&nickname=%EC%82%B0%EC%B1%85%EC%99%95");
  Log::Debug("nickname 산책왕");
  // Nothing wrote this path, so a missing outbox must not count as a failure.
  quiet.Check(outbox + ".none");
}

}  // namespace
}  // namespace Trovi
