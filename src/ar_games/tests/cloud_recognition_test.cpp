/*
 * Checks how answers of the recognition service are turned into the component's own codes and
 * results, with no scene and no network. Answer builds a response by hand, ReadInitAnswer and
 * ReadSearchAnswer translate it, and the tests compare what comes out. Both readers are called on
 * the class itself, so no case needs a component or an earlier case.
 */
#include <gmock/gmock.h>

#include "ar_games/recognition/cloud_reco_behaviour.h"

namespace Trovi {
namespace {

using Cloud = CloudRecoBehaviour;

// A status of 2xx leaves the error text empty: 200 / 100 is 2, while 426 / 100 is 4 and gives
// "HTTP 426". The connection counts as made whatever the status, since a server did answer.
platform::HttpResponse Answer(int status, std::string_view body) {
  return {.error = status / 100 == 2 ? "" : "HTTP " + std::to_string(status),
          .status = status,
          .body = ToBytes(body),
          .connected = true};
}

TEST(CloudRecognitionRules, EachAnswerOfTheServiceBecomesItsCode) {
  const platform::HttpResponse unreachable{.error = "refused", .connected = false};
  const platform::HttpResponse slow{.error = "timed out", .connected = true, .timedOut = true};
  struct Case {
    platform::HttpResponse response;
    int code;
  };
  // The status and the body must agree before a search succeeds: a 500 that says "ok" is still an
  // error, and so is a 200 with an empty body. An "ok" with no results is a success, code 0.
  const Case searches[] = {
      {unreachable, Cloud::UPDATE_ERROR_NO_NETWORK_CONNECTION},
      {slow, Cloud::UPDATE_ERROR_REQUEST_TIMEOUT},
      {Answer(401, R"({"result":"authorization_failed"})"), Cloud::UPDATE_ERROR_AUTHORIZATION_FAILED},
      {Answer(403, R"({"result":"project_suspended"})"), Cloud::UPDATE_ERROR_PROJECT_SUSPENDED},
      {Answer(503, R"({"result":"service_not_available"})"), Cloud::UPDATE_ERROR_SERVICE_NOT_AVAILABLE},
      {Answer(503, "<html>busy</html>"), Cloud::UPDATE_ERROR_SERVICE_NOT_AVAILABLE},
      {Answer(200, ""), Cloud::UPDATE_ERROR_SERVICE_NOT_AVAILABLE},
      {Answer(426, R"({"result":"update_sdk"})"), Cloud::UPDATE_ERROR_UPDATE_SDK},
      {Answer(400, R"({"result":"timestamp_out_of_range"})"), Cloud::UPDATE_ERROR_TIMESTAMP_OUT_OF_RANGE},
      {Answer(500, R"({"result":"ok"})"), Cloud::UPDATE_ERROR_SERVICE_NOT_AVAILABLE},
      {Answer(200, R"({"result":"ok","results":[]})"), 0},
  };
  for (const Case& c : searches) {
    EXPECT_EQ(Cloud::ReadSearchAnswer(c.response).error, c.code) << c.response.Text();
  }
  // A bad frame alone is no error yet: the component counts them.
  const Cloud::Outcome bad = Cloud::ReadSearchAnswer(Answer(422, R"({"result":"bad_frame_quality"})"));
  EXPECT_TRUE(bad.badFrame);
  EXPECT_EQ(bad.error, 0);

  EXPECT_EQ(Cloud::ReadInitAnswer(unreachable), Cloud::INIT_ERROR_NO_NETWORK_CONNECTION);
  // Starting up has no timeout code of its own here, so a slow service reads as no network, unlike
  // in a search.
  EXPECT_EQ(Cloud::ReadInitAnswer(slow), Cloud::INIT_ERROR_NO_NETWORK_CONNECTION);
  EXPECT_EQ(Cloud::ReadInitAnswer(Answer(503, R"({"result":"service_not_available"})")),
            Cloud::INIT_ERROR_SERVICE_NOT_AVAILABLE);
  EXPECT_EQ(Cloud::ReadInitAnswer(Answer(200, "not json")), Cloud::INIT_ERROR_SERVICE_NOT_AVAILABLE);
  EXPECT_EQ(Cloud::ReadInitAnswer(Answer(200, R"({"result":"ok"})")), 0);
}

TEST(CloudRecognitionRules, AResultKeepsItsNamesAndARatingWithinFive) {
  // The rating of 9 lies above the limit and comes out as 5. The metadata is JSON inside a JSON
  // string, so one level of escaping must be gone afterwards.
  const Cloud::Outcome found = Cloud::ReadSearchAnswer(Answer(
      200, R"({"result":"ok","results":[{"target_name":"strawberry_cake","unique_target_id":"t-1","tracking_rating":9,)"
           R"("metadata":"{\"st_no\":13}"},{"target_name":""}]})"));
  ASSERT_EQ(found.results.size(), 1u) << "a result without a name is no result";
  EXPECT_EQ(found.results[0].TargetName, "strawberry_cake");
  EXPECT_EQ(found.results[0].UniqueTargetId, "t-1");
  EXPECT_EQ(found.results[0].MetaData, R"({"st_no":13})");
  EXPECT_EQ(found.results[0].TrackingRating, 5);
}

}  // namespace
}  // namespace Trovi
