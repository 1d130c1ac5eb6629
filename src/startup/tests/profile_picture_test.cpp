#include <gmock/gmock.h>

#include "api/account.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/image.h"
#include "net/command/web_net_manager.h"
#include "net/images/snapshot_download_manager.h"
#include "platform/files.h"
#include "startup/profile/ui_change_profile_popup.h"
#include "startup/tests/turned_photo.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

// Wide bounds rather than exact red, since JPEG coding and halving shift colours a little.
bool IsReddish(Color color) { return color.r > 0.7f && color.b < 0.3f; }

class ProfilePicture : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    oldUrl = PlayerInfo::GetInstnace()->_s_profileImageUrl();
    UIChangeProfilePopUp::Param().URL = oldUrl;
    ShowPopup<UIChangeProfilePopUp>(UIChangeProfilePopUp::Param());
    app->WaitForIdle();
  }

  // Picks the file, as the player would in the gallery.
  void Pick(const std::string& name, ByteView content) {
    const std::string path = Files::Combine(phone.DataFolder(), name);
    Files::Write(path, content);
    phone.gallery->choice = path;
    app->Tap("Change_Btn");
    app->WaitForIdle();
  }

  static TexturePtr Uploaded() {
    // Decodes the bytes held in the request itself, so that size and pixels are those of the
    // upload and not of the picture on screen.
    return Texture::Decode(GetApi<API::ChangeUserProfileImage>().RequestData().profile_img.data);
  }

  std::string oldUrl;
};

TEST_F(ProfilePicture, ATurnedPhotoIsShownUprightAndSentAsAHalfSizePng) {
  // Stored as 40 by 20 with orientation 6, the photo stands 20 by 40 once turned, and is uploaded
  // at half that, 10 by 20.
  Pick("turned.jpg", TurnedPhoto(40, 20, 6));
  app->Tap("확인");

  const SeenRequest sent = server.LastRequest("AI745");
  const Json& parts = sent.entry["parts"];
  ASSERT_EQ(parts.Size(), 3u);
  EXPECT_EQ(parts[2]["name"].AsString(), "profile_img");
  // The part keeps the name of the picked file although its content has become a PNG.
  EXPECT_EQ(parts[2]["file_name"].AsString(), "turned.jpg");
  EXPECT_EQ(parts[2]["content_type"].AsString(), "image/png");

  const TexturePtr uploaded = Uploaded();
  ASSERT_TRUE(uploaded);
  EXPECT_EQ(uploaded->Width(), 10);
  EXPECT_EQ(uploaded->Height(), 20);
  // A quarter turn clockwise brings the stored left edge to the top.
  EXPECT_TRUE(IsReddish(uploaded->GetPixel(5, 18)));
  EXPECT_FALSE(IsReddish(uploaded->GetPixel(5, 1)));

  // Every screen finds the new picture in the cache, whole and upright, without downloading it.
  const std::string newUrl = PlayerInfo::GetInstnace()->_s_profileImageUrl();
  EXPECT_NE(newUrl, oldUrl);
  const auto& pool = SnapShotDownloadManager::OfScene()->PullList();
  ASSERT_TRUE(pool.contains(newUrl));
  // The cache holds the full-size upright picture, not the halved one that was sent.
  EXPECT_EQ(pool.at(newUrl).Texture->Width(), 20);
  EXPECT_EQ(pool.at(newUrl).Texture->Height(), 40);
  EXPECT_EQ(app->Find("Profile_Img")->GetComponent<Image>()->GetTexture(), pool.at(newUrl).Texture);
  EXPECT_EQ(server.Count("/uploads/"), 0);
}

TEST_F(ProfilePicture, SidesAreHalvedDownToOnePixelAndNeverToNone) {
  // Odd sides round down: 1001 becomes 500 and 801 becomes 400.
  const TexturePtr odd = Texture::Create(1001, 801);
  Pick("odd.png", odd->EncodePng());
  EXPECT_EQ(Uploaded()->Width(), 500);
  EXPECT_EQ(Uploaded()->Height(), 400);
  app->Tap("확인");

  // Here 1 / 2 would give 0, so the width is held at 1, while 3 / 2 gives 1 by itself.
  Pick("thin.png", Texture::Create(1, 3)->EncodePng());
  EXPECT_EQ(server.LastRequest("AI745").result, "ok");
  EXPECT_EQ(Uploaded()->Width(), 1);
  EXPECT_EQ(Uploaded()->Height(), 1);
}

TEST_F(ProfilePicture, AFileThatIsNoPictureIsRefusedOnThePhoneAndCancellingSaysSo) {
  Pick("broken.jpg", ToBytes("not a picture"));
  EXPECT_TRUE(app->Logged("could not be read"));
  EXPECT_TRUE(app->SeesText("사진을 불러올 수 없습니다."));
  app->Tap("확인");
  // A path with no file behind it, as against the unreadable content above; neither may reach the
  // server.
  phone.gallery->choice = Files::Combine(phone.DataFolder(), "missing.jpg");
  app->Tap("Change_Btn");
  app->WaitForIdle();
  app->Tap("확인");
  EXPECT_EQ(server.Count("AI745"), 0);

  // An empty choice is how the gallery reports that the player cancelled.
  phone.gallery->choice.clear();
  app->Tap("Change_Btn");
  app->WaitForIdle();
  EXPECT_EQ(app->TextOf("Loading_Text"), "취소됨");
  EXPECT_TRUE(app->Sees("UINoticePopUp"));
  EXPECT_EQ(PlayerInfo::GetInstnace()->_s_profileImageUrl(), oldUrl);
}

// A picture that cannot be downloaded leaves the frame empty, not greyed as if it were still on its way.
TEST_F(ProfilePicture, APictureThatNeverComesIsNotLeftGrey) {
  // The popup from SetUp shows the old address, so it is closed before one is opened on the new
  // address.
  UIPopupManager::Instance()->Hide<UIChangeProfilePopUp>();
  app->WaitForIdle();
  UIChangeProfilePopUp::Param().URL = oldUrl + ".missing";
  const auto popup = ShowPopup<UIChangeProfilePopUp>(UIChangeProfilePopUp::Param());
  const Ref<Image> picture = popup->Child<Image>(UIChangeProfilePopUp::PROFILE_IMG);
  EXPECT_TRUE(picture->IsGrey());
  app->WaitUntil([&] { return !picture->IsGrey(); });
  EXPECT_FALSE(picture->GetTexture());
}

TEST_F(ProfilePicture, ARefusedUploadKeepsTheOldAddress) {
  server.Refuse("AI745", "error", "업로드 실패");
  // The photo is a good one, so the refusal can come from the server alone.
  Pick("turned.jpg", TurnedPhoto(8, 4, 6));
  app->WaitForText("업로드 실패");
  EXPECT_EQ(PlayerInfo::GetInstnace()->_s_profileImageUrl(), oldUrl);
}

}  // namespace
}  // namespace Trovi
