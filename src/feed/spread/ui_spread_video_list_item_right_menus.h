#pragma once

#include <string>

#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "feed/spread/spread_video_record.h"
#include "net/data_module/load_data_api.h"
#include "platform/prelude.h"

namespace engine {
class Button;
class Text;
class Toggle;
}  // namespace engine

namespace Trovi {

class IUIMyPageVideoListItem;
class QuarnoElasticScaleUGUI;
class QuarnoImageLoader;
class UIVideoPlayer;
class UrlPicture;

// The column beside a full-screen video: the uploader, like, comments, share, duet, and for the player's own videos
// delete and the two visibility switches; below them the caption, the challenge button and the music.
class UISpreadVideoListItemRightMenus final : public Component {
 public:
  struct UserInfo {
    std::string mb_nick;
    std::string profile_img_url;
    std::string is_following;
    bool b_isFollowing() const;
  };
  struct SoundInfo {
    std::string singer_name;
    std::string title;
    std::string album_image_url;
  };

  static constexpr float kRecoil = 50;

  // `item` is the component of the row, which also implements IUIMyPageVideoListItem.
  void DataProvider(const Json& video, Ref<Component> item, Ref<UIVideoPlayer> player);
  std::string GetHashtag() const;
  Vector3 ApplyFavoriteVideo();
  void ApplyPushBackwardFavoriteIcon(Vector3 direction);
  // `idx` is the video the reply was asked for, which the row may no longer show.
  void UpdateCountProp(const Json& reply, int idx);
  void HideFriendInfo();

  void ProfileClick();
  void FavoriteClick(bool selected);
  void CommentClick();
  void ShareClick();
  void MakeDuet();
  void DeleteClick();
  void ComentSecretClick(bool selected);
  void VideoSecreteClick(bool selected);
  void LetsChallenge();

  bool IsLiked() const { return b_isLike; }
  bool IsOwnVideo() const { return b_own; }

 private:
  void Awake() override { FindParts(); }
  void Start() override;
  void FindParts();

  SpreadVideo Record() const;
  std::vector<SpreadVideo> RecordsOfVideo(int idx) const;
  void ShowLikeImage();
  void OnCompleteFavoriteHandler(const Json& reply, int idx, bool liked);
  void OnCompleteVideoShareHandler(bool success, const Json& reply, int idx);
  void OnCompleteDeleteVideo(bool success, const Json& reply, const std::string& text);
  void SendDelete();
  void SendSwitch(LOAD_DATA_API code, const char* field, Ref<Toggle> toggle, bool selected,
                  bool (*write)(UISpreadVideoListItemData&, bool));

  Ref<QuarnoImageLoader> profileImgLoader;
  Ref<SceneObject> img_following;
  Ref<Button> btn_profile;
  Ref<Toggle> toggle_favorite;
  Ref<Text> label_likeCnt;
  Ref<SceneObject> img_toggleFavorite;
  Ref<Button> btn_comment;
  Ref<Text> label_commentCnt;
  Ref<Button> btn_share;
  Ref<Text> label_shareCnt;
  Ref<Button> btn_makeDuet;
  Ref<Button> btn_delete;
  Ref<Toggle> toggle_commentSecret;
  Ref<Toggle> toggle_videoSecret;
  Ref<UrlPicture> img_music;
  Ref<Text> label_musicTitle;
  Ref<Text> label_nickName;
  Ref<Text> label_hashTag;
  Ref<SceneObject> img_privateIcon;
  Ref<Button> btn_challenge;
  Ref<SceneObject> rect_musicGroup;
  Ref<QuarnoElasticScaleUGUI> favoriteBounce;
  UISpreadVideoListItemData::CHALLENGE_TYPE challengeType = UISpreadVideoListItemData::CHALLENGE_TYPE::NONE;
  int i_idx = 0;
  std::string s_mbNo;
  std::string s_memo;
  std::string s_shareURL;
  bool b_isLike = false;
  bool b_own = false;
  bool b_likeInFlight = false;
  Vector3 v3_initToggleFavorateLocalPos;
  UserInfo userInfo;
  SoundInfo sndInfo;
  IUIMyPageVideoListItem* Item() const;

  Ref<Component> videoListItem;
  Ref<UIVideoPlayer> uiVideoPlayer;
  Tween recoil;
};

}  // namespace Trovi
