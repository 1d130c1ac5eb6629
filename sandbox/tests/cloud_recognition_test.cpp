/*
 * Sends drawn camera frames to the recognition address and checks which product, if any, comes
 * back, and which refusal a bad request earns. Recognize wraps a frame in a multipart form whose
 * default fields the server accepts. A test then spoils one field, or changes the server's state
 * through Control, to bring out one refusal. Such a change outlasts the call that made it, so the
 * order of the steps within a test counts.
 */
#include <chrono>
#include <thread>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "fixture.h"
#include "tests/camera_frames.h"

namespace sandbox {
namespace {

class CloudRecognition : public SandboxTest {
 protected:
  Response Recognize(const std::string& frame, Form fields = {}) {
    // try_emplace keeps what the caller passed, so a test names just the field it spoils. The
    // default timestamp equals the second at which the fixture froze the clock.
    fields.try_emplace("access_key", "sandbox-cloud-7d2f");
    fields.try_emplace("sdk_version", "1");
    fields.try_emplace("timestamp", "1772420400");
    Request request{.method = "POST", .path = "/cloud/recognize", .multipart = true};
    for (const auto& [key, value] : fields) request.fields.push_back({key, value});
    request.fields.push_back({"frame", frame, "frame.jpg", "image/jpeg"});
    return server->Handle(request);
  }
  // Hides the fixture's Result, which takes a command code, so the other test here reads an
  // ordinary command's result through Send.
  static std::string Result(const Response& response) { return Json::parse(response.body).at("result"); }
};

TEST_F(CloudRecognition, AFrameHoldingAProductNamesItAndOneWithoutNamesNothing) {
  const Json cake = Json::parse(Recognize(CloudFrame("strawberry_cake")).body);
  ASSERT_EQ(cake.at("result"), "ok");
  ASSERT_EQ(cake.at("results").size(), 1u);
  EXPECT_EQ(cake["results"][0].at("target_name"), "strawberry_cake");
  // The metadata is itself JSON inside a string, hence the second parse.
  EXPECT_EQ(Json::parse(cake["results"][0].at("metadata").get<std::string>()).at("st_no"), 13);

  const Json muffin = Json::parse(Recognize(CloudFrame("choco_muffin")).body);
  ASSERT_EQ(muffin.at("results").size(), 1u);
  EXPECT_EQ(muffin["results"][0].at("target_name"), "choco_muffin");

  const Json street = Json::parse(Recognize(CloudFrame("")).body);
  EXPECT_EQ(street.at("result"), "ok");
  EXPECT_TRUE(street.at("results").empty());
}

// A frame larger than a phone's camera takes is refused from its header, undecoded, and while a frame is looked at
// another member's request goes on.
TEST_F(CloudRecognition, AFrameLargerThanACameraTakesIsRefusedAndHoldsNobodyUp) {
  const std::string frame = CloudFrame("strawberry_cake");
  const cv::Mat tile = cv::imdecode(std::vector<unsigned char>(frame.begin(), frame.end()), cv::IMREAD_GRAYSCALE);
  cv::Mat street;
  cv::repeat(tile, 18, 13, street);  // 8320 x 8640
  std::vector<unsigned char> jpeg;
  cv::imencode(".jpg", street, jpeg);
  const auto start = std::chrono::steady_clock::now();
  std::thread huge([&] { EXPECT_EQ(Recognize(std::string(jpeg.begin(), jpeg.end())).status, 422); });
  EXPECT_EQ(Send("AI211").at("result"), "ok");
  // Joined before the clock is read, so the one second covers both requests; the thread also
  // borrows jpeg, which must outlive it.
  huge.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(CloudRecognition, EachRefusalHasItsOwnWord) {
  const std::string frame = CloudFrame("strawberry_cake");
  EXPECT_EQ(Result(Recognize(frame, {{"access_key", "guessed"}})), "authorization_failed");
  Control("state", {{"cloud_recognition", {{"access_key", "rotated"}}}});
  EXPECT_EQ(Result(Recognize(frame)), "authorization_failed") << "the app's key has expired";
  EXPECT_EQ(Result(Recognize(frame, {{"access_key", "rotated"}})), "ok");
  // Null brings back the key that the app sends: the calls below use the default again and are no
  // longer refused for it.
  Control("state", {{"cloud_recognition", nullptr}});
  // 1000 seconds ahead of the frozen clock is too far, while 400 behind, in the next call, still
  // passes.
  EXPECT_EQ(Result(Recognize(frame, {{"timestamp", "1772421400"}})), "timestamp_out_of_range");
  EXPECT_EQ(Result(Recognize(frame, {{"timestamp", "1772420000"}})), "ok") << "a few minutes astray are forgiven";
  EXPECT_EQ(Result(Recognize("not a picture")), "bad_frame_quality");
  // An even grey picture decodes well but shows nothing to match, and gets the same word as bytes
  // that are no picture.
  cv::Mat grey(480, 640, CV_8UC3, cv::Scalar(128, 128, 128));
  std::vector<unsigned char> flat;
  cv::imencode(".png", grey, flat);
  EXPECT_EQ(Result(Recognize({flat.begin(), flat.end()})), "bad_frame_quality");

  // From here on the default sdk_version of 1 is too old, so the later frames carry 2 to reach the
  // refusals they are after.
  Control("state", {{"content", {{"rules", {{"cloud_sdk_version", 2}}}}}});
  EXPECT_EQ(Recognize(frame).status, 426);
  EXPECT_EQ(Result(Recognize(frame, {{"sdk_version", "2"}})), "ok");

  Control("state", {{"cloud_recognition", {{"suspended", true}}}});
  EXPECT_EQ(Result(Recognize(frame, {{"sdk_version", "2"}})), "project_suspended");
  Control("state", {{"cloud_recognition", {{"down", true}}}});
  EXPECT_EQ(Recognize(frame, {{"sdk_version", "2"}}).status, 503);
  EXPECT_EQ(server->Handle({.method = "POST", .path = "/cloud/init"}).status, 503);
}

}  // namespace
}  // namespace sandbox
