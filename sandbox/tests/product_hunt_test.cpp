// A store's product hunt pays for what the server itself recognises in the picture sent with the find.

#include "tests/camera_frames.h"
#include "tests/fixture.h"

namespace sandbox {
namespace {

class ProductHunt : public SandboxTest {
 protected:
  // The hunt for the store's product `product`, as the store's product list starts it.
  std::string StartAt(int64_t store, int64_t product) {
    const Json started =
        Send("AI320", {{"st_no", std::to_string(store)}, {"spot_idx", "1"}, {"st_prd_idx", std::to_string(product)}});
    const std::string sealed = started.at("data");
    return Json::parse(*Cipher("sandbox-key", "5f1c9a3e7b2d48c6a0e4913d6c8b27f5").Decrypt(sealed))
        .at("mining_session_id");
  }
  // The found product's result, with the picture that the phone's camera saw it in, if any.
  Json Found(const std::string& game, const std::string& picture) {
    Request request{.method = "POST",
                    .path = "/api/qv_api.php",
                    .headers = {{"Cookie", "PHPSESSID=" + session}, {"DeviceID", device}},
                    .multipart = true};
    request.fields = {{"api_code", "AI322"},
                      {"return_type", "json"},
                      {"data", Enciphered({{"mining_session_id", game}, {"image_pass_result", 1}})}};
    if (!picture.empty()) request.fields.push_back({"picture", picture, "picture.jpg", "image/jpeg"});
    return Json::parse(server->Handle(request).body);
  }
  std::string Tokens() { return Read("member").at("tokens").value("TMQ", "0"); }
};

TEST_F(ProductHunt, AFindPaysOnlyWhenThePictureShowsTheHuntedProduct) {
  Control("member", {{"batteries", 12}});  // four games
  const std::string cake = StartAt(13, 1);
  const std::string before = Tokens();
  const struct {
    std::string picture;
    const char* result;
    const char* text;
  } refused[] = {
      {"", "bad_picture", "상품을 찍은 사진을 확인할 수 없습니다."},
      {"not a picture", "bad_picture", "상품을 찍은 사진을 확인할 수 없습니다."},
      {CloudFrame(""), "not_recognized", "사진에서 이 매장의 상품을 찾지 못했습니다."},
      {CloudFrame("choco_muffin"), "not_recognized", "사진에서 이 매장의 상품을 찾지 못했습니다."},
  };
  for (const auto& [picture, result, text] : refused) {
    const Json reply = Found(cake, picture);
    EXPECT_EQ(reply.at("result"), result) << picture.size();
    EXPECT_EQ(reply.at("result_text"), text);
  }
  EXPECT_EQ(Tokens(), before);

  // Still open after a refusal: the same game pays once for the product.
  const Json paid = Found(cake, CloudFrame("strawberry_cake"));
  ASSERT_EQ(paid.at("result"), "ok") << paid;
  EXPECT_EQ(paid.at("is_token"), 1);
  EXPECT_EQ(paid.at("mb_token_count"), Tokens());
  EXPECT_NE(Tokens(), before);
  EXPECT_EQ(Found(cake, CloudFrame("strawberry_cake")).at("result"), "invalid_session");

  // A game that names no product takes any of its store's, and the bakery's cake proves nothing at the mart.
  EXPECT_EQ(Found(StartAt(13, 0), CloudFrame("choco_muffin")).at("result"), "ok");
  EXPECT_EQ(Found(StartAt(12, 0), CloudFrame("strawberry_cake")).at("result"), "not_recognized");
}

}  // namespace
}  // namespace sandbox
