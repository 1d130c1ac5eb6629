#include "feed/spread/ui_spread_video_list_item_right_menus.h"

#include "api/needs.h"
#include "core/motion/elastic_motion.h"
#include "core/overlay/message_box.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "feed/spread/comments_door.h"
#include "feed/spread/video_list_interfaces.h"
#include "feed/widget/ui_video_player.h"
#include "net/data_module/data_module.h"
#include "net/images/quarno_image_loader.h"
#include "net/images/url_picture.h"
#include "platform/addresses.h"
#include "social/hashtag/older/ui_hashtag_page.h"
#include "social/invite/doors.h"
#include "social/pages/ui_popup_video_list.h"
#include "startup/device/custom_android_native.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

LoadDataOptions ShowLabel() { return {.showLabel = true}; }

std::string YesNo(bool on) { return on ? "Y" : "N"; }

}  // namespace

bool UISpreadVideoListItemRightMenus::UserInfo::b_isFollowing() const { return ToLower(is_following) == "true"; }

// Also on first need: a row can be filled while its list's page is hidden, before the column has woken.
void UISpreadVideoListItemRightMenus::FindParts() {
  if (profileImgLoader) return;
  profileImgLoader = Child<QuarnoImageLoader>("profileImgLoader");
  img_following = Child("img_following");
  btn_profile = Child<Button>("btn_profile");
  toggle_favorite = Child<Toggle>("toggle_favorite");
  label_likeCnt = Child<Text>("label_likeCnt");
  img_toggleFavorite = Object()->Find("img_toggleFavorite");
  btn_comment = Child<Button>("btn_comment");
  label_commentCnt = Child<Text>("label_commentCnt");
  btn_share = Child<Button>("btn_share");
  label_shareCnt = Child<Text>("label_shareCnt");
  btn_makeDuet = Child<Button>("btn_makeDuet");
  btn_delete = Child<Button>("btn_delete");
  toggle_commentSecret = Child<Toggle>("toggle_commentSecret");
  toggle_videoSecret = Child<Toggle>("toggle_videoSecret");
  img_music = Child<UrlPicture>("img_music");
  label_musicTitle = Child<Text>("label_musicTitle");
  label_nickName = Child<Text>("label_nickName");
  label_hashTag = Child<Text>("label_hashTag");
  img_privateIcon = Child("img_privateIcon");
  btn_challenge = Child<Button>("btn_challenge");
  rect_musicGroup = Child("rect_musicGroup");
  favoriteBounce = toggle_favorite->GetComponent<QuarnoElasticScaleUGUI>();
  v3_initToggleFavorateLocalPos = toggle_favorite->Object()->LocalPosition();
}

void UISpreadVideoListItemRightMenus::Start() {
  btn_profile->OnClick.Add(this, &UISpreadVideoListItemRightMenus::ProfileClick);
  toggle_favorite->OnValueChanged.Add(this, &UISpreadVideoListItemRightMenus::FavoriteClick);
  btn_comment->OnClick.Add(this, &UISpreadVideoListItemRightMenus::CommentClick);
  btn_share->OnClick.Add(this, &UISpreadVideoListItemRightMenus::ShareClick);
  btn_makeDuet->OnClick.Add(this, &UISpreadVideoListItemRightMenus::MakeDuet);
  btn_delete->OnClick.Add(this, &UISpreadVideoListItemRightMenus::DeleteClick);
  toggle_commentSecret->OnValueChanged.Add(this, &UISpreadVideoListItemRightMenus::ComentSecretClick);
  toggle_videoSecret->OnValueChanged.Add(this, &UISpreadVideoListItemRightMenus::VideoSecreteClick);
  btn_challenge->OnClick.Add(this, &UISpreadVideoListItemRightMenus::LetsChallenge);
}

IUIMyPageVideoListItem* UISpreadVideoListItemRightMenus::Item() const {
  return dynamic_cast<IUIMyPageVideoListItem*>(videoListItem.Get());
}

SpreadVideo UISpreadVideoListItemRightMenus::Record() const { return Item() ? Item()->GetItemData() : nullptr; }

std::vector<SpreadVideo> UISpreadVideoListItemRightMenus::RecordsOfVideo(int idx) const {
  return Item() ? Item()->GetFindVideoList(idx) : std::vector<SpreadVideo>{};
}

void UISpreadVideoListItemRightMenus::DataProvider(const Json& video, Ref<Component> item, Ref<UIVideoPlayer> player) {
  try {
    FindParts();
    videoListItem = std::move(item);
    uiVideoPlayer = std::move(player);
    const SpreadVideo record = Record();
    i_idx = record->i_idx;
    s_mbNo = video["mb_no"].AsString();
    b_own = PlayerInfo::GetInstnace()->_s_no() == s_mbNo;

    const Json& user = video["user"];
    userInfo = {user["mb_nick"].AsString(), user["profile_img_url"].AsString(), user["is_following"].AsString()};
    profileImgLoader->StartLoadThumbnail(userInfo.profile_img_url);
    // Never on one's own video: the mark offers a follow that nobody can make of themselves.
    img_following->SetActive(!userInfo.b_isFollowing() && !b_own);

    b_isLike = ToLower(video["is_like"].AsString()) == "true";
    toggle_favorite->SetIsOn(b_isLike);
    ShowLikeImage();

    label_likeCnt->SetPlainText(std::to_string(record->i_likeCnt));
    label_commentCnt->SetPlainText(std::to_string(record->i_commentCnt));
    label_shareCnt->SetPlainText(std::to_string(record->i_shareCnt));
    s_shareURL = video["share_url"].AsString();
    s_memo = video["memo"].AsString();

    const Json& sound = video["sound"];
    sndInfo = {sound["singer_name"].AsString(), sound["title"].AsString(), sound["album_image_url"].AsString()};
    label_musicTitle->SetPlainText(sndInfo.title);
    img_music->SetUrlToCover(sndInfo.album_image_url);
    rect_musicGroup->SetActive(!sndInfo.album_image_url.empty());

    label_nickName->SetPlainText(Format("@{0}", userInfo.mb_nick));
    label_hashTag->SetPlainText(s_memo);
    img_privateIcon->SetActive(record->b_secretVideo);

    btn_delete->Object()->SetActive(b_own);
    toggle_commentSecret->Object()->SetActive(b_own);
    toggle_videoSecret->Object()->SetActive(b_own);
    if (b_own) {
      toggle_commentSecret->SetIsOnWithoutNotify(record->b_commentSecret);
      toggle_videoSecret->SetIsOnWithoutNotify(record->b_secretVideo);
    }

    challengeType = record->GetChallengeType();
    // The template's column puts the challenge button 5 below the caption and the music 20 below the button. A hidden
    // button takes no room there: kept, it would leave an empty band above the music of every video without a
    // challenge.
    btn_challenge->Object()->SetActive(challengeType != UISpreadVideoListItemData::CHALLENGE_TYPE::NONE);
  } catch (const std::exception& error) {
    ShowNotice("영상 정보 파싱에 오류가 있습니다 !");
    Log::Error(std::string("::Exception UISpreadVideoListItemRightMenus>DataProvider :") + error.what());
  }
}

std::string UISpreadVideoListItemRightMenus::GetHashtag() const {
  const SpreadVideo record = Record();
  return record ? record->GetHashtag() : "";
}

void UISpreadVideoListItemRightMenus::ShowLikeImage() {
  if (img_toggleFavorite) img_toggleFavorite->SetActive(b_isLike);
}

Vector3 UISpreadVideoListItemRightMenus::ApplyFavoriteVideo() {
  FavoriteClick(true);
  return toggle_favorite->Object()->Position();
}

// A refusal puts the toggle back to the state last confirmed: left where the tap put it, the toggle would show a like
// the server lacks, and the next tap, which only turns it back, would send nothing.
void UISpreadVideoListItemRightMenus::FavoriteClick(bool selected) {
  if (selected == b_isLike) {
    Log::Debug(Format("return FavoriteClick b_isLike same b_selected :{0}", selected));
    return ShowLikeImage();
  }
  // `b_isLike` changes only on the answer, so a second tap before it would send the same like again and step the
  // shown count twice for one like.
  if (b_likeInFlight) return;
  b_likeInFlight = true;
  const int idx = i_idx;
  const auto answered = [this, selected, idx](bool success, const Json& reply, const std::string&) {
    b_likeInFlight = false;
    if (success && selected) {
      if (auto* vip = TryUse<API::VipCounters>()) {
        vip->SetGradeUpValue(API::VipCounters::GRADE_UP_TYPE::HEART, reply["vip_info"]["givea_heart"].AsUInt64(), true);
      }
    }
    if (success) {
      OnCompleteFavoriteHandler(reply, idx, selected);
    } else if (idx == i_idx) {
      toggle_favorite->SetIsOnWithoutNotify(b_isLike);
    }
    ShowLikeImage();
  };
  DataModule::GetInstance()->LoadData_new(selected ? LOAD_DATA_API::LIKE : LOAD_DATA_API::UN_LIKE, {{"idx", idx}},
                                          {this, answered}, ShowLabel());
}

// The answer is written to the video it was asked for: the row may have been recycled to another video since, whose
// like state and counts it would otherwise overwrite.
void UISpreadVideoListItemRightMenus::OnCompleteFavoriteHandler(const Json& reply, int idx, bool liked) {
  try {
    for (const SpreadVideo& record : RecordsOfVideo(idx)) record->json_data.Set("is_like", liked ? "true" : "false");
    if (idx == i_idx) b_isLike = liked;
    UpdateCountProp(reply, idx);
  } catch (const std::exception& error) {
    Log::Error(std::string("::UISpreadVideoListItemRightMenus>OnCompleteFavoriteHandler :") + error.what());
  }
}

void UISpreadVideoListItemRightMenus::UpdateCountProp(const Json& reply, int idx) {
  try {
    const int like = IntegerOf(reply["like_cnt"]);
    const int share = IntegerOf(reply["share_cnt"]);
    const int comment = IntegerOf(reply["comment_cnt"]);
    const SpreadVideo shown = Record();
    if (shown && shown->i_idx == idx) {
      label_likeCnt->SetPlainText(std::to_string(like));
      label_shareCnt->SetPlainText(std::to_string(share));
      label_commentCnt->SetPlainText(std::to_string(comment));
    }
    const auto records = RecordsOfVideo(idx);
    for (const SpreadVideo& record : records) {
      record->i_likeCnt = like;
      record->i_shareCnt = share;
      record->i_commentCnt = comment;
    }
    // Once, not once per record: every re-binding opens the visible videos again, and each opening counts a view.
    if (!records.empty() && Item()) Item()->UpdateChangeProp();
  } catch (const std::exception& error) {
    Log::Error(std::string("::UISpreadVideoListItemRightMenus>UpdateCountProp :") + error.what());
  }
}

void UISpreadVideoListItemRightMenus::ApplyPushBackwardFavoriteIcon(Vector3 direction) {
  const Ref<SceneObject> heart = toggle_favorite->Object();
  const Vector3 start = heart->LocalPosition();
  // The layout places the toggle after the menus are made, so the rest taken then would leave it off its place.
  if (!recoil.IsRunning()) v3_initToggleFavorateLocalPos = start;
  const Vector3 target = start + direction * kRecoil;
  const Vector3 rest = v3_initToggleFavorateLocalPos;
  if (favoriteBounce) favoriteBounce->PlayButtonAni(-1, -1, -1, 1);
  recoil.Stop();
  const auto back = [this, heart, target, rest] {
    recoil = Tween::Value(this, target, rest, 0.35, [heart](Vector3 at) {
               heart->SetLocalPosition(at);
             }).SetEase(Ease::OutBack);
  };
  recoil = Tween::Value(this, start, target, 0.4, [heart](Vector3 at) { heart->SetLocalPosition(at); })
               .SetEase(Ease::OutBack)
               .OnComplete({this, back});
}

// One's own video closes the video list that a page of one's own opened it from, back onto that page; on the feed's
// own page there is nothing to close. Another member's video opens their page, and plays on when it closes.
void UISpreadVideoListItemRightMenus::ProfileClick() {
  if (b_own) {
    const auto videoList = UIPopupVideoList::IsActive() ? UIPopupVideoList::GetInstance() : nullptr;
    if (!videoList) return;
    if (Item()) Item()->PauseVideo(true);
    return videoList->ClosePanel();
  }
  if (Item()) Item()->PauseVideo(true);
  OpenFriendPage(s_mbNo, {this, &UISpreadVideoListItemRightMenus::HideFriendInfo});
}

void UISpreadVideoListItemRightMenus::HideFriendInfo() {
  if (Item()) Item()->PauseVideo(false);
}

void UISpreadVideoListItemRightMenus::CommentClick() {
  if (Item()) OpenComments(i_idx, *Item());
}

void UISpreadVideoListItemRightMenus::ShareClick() {
  AndroidManager::LetsShare(Format("{0} 님의 동영상을 확인해보세요", userInfo.mb_nick),
                            Format("\n{0}\n{1}", s_memo, s_shareURL));
  const int idx = i_idx;
  const auto answered = [this, idx](bool success, const Json& reply, const std::string&) {
    OnCompleteVideoShareHandler(success, reply, idx);
  };
  DataModule::GetInstance()->LoadData_new(LOAD_DATA_API::VIDEO_SHARE, {{"idx", idx}}, {this, answered}, ShowLabel());
}

void UISpreadVideoListItemRightMenus::OnCompleteVideoShareHandler(bool success, const Json& reply, int idx) {
  if (success) UpdateCountProp(reply, idx);
}

void UISpreadVideoListItemRightMenus::MakeDuet() {
  const SpreadVideo record = Record();
  if (!record) return;
  UIMakeVideo::MakeDuet(record->s_videoURL);
  if (Item()) Item()->PauseVideo(true);
  if (Item()) Item()->MakeDuet();
}

void UISpreadVideoListItemRightMenus::DeleteClick() {
  ShowMessageBox("영상을 삭제 하시겠습니까?",
                 {.a_labels = {"예", "아니오"}, .a_callbacks = {{this, &UISpreadVideoListItemRightMenus::SendDelete}}});
}

void UISpreadVideoListItemRightMenus::SendDelete() {
  DataModule::GetInstance()->LoadData_new(LOAD_DATA_API::VIDEO_DELETE, {{"idx", i_idx}},
                                          {this, &UISpreadVideoListItemRightMenus::OnCompleteDeleteVideo}, ShowLabel());
}

// The server's refusal is shown by the request path itself. The list that holds the row lets the video go: the video
// list raises it to the grid that opened it, and the feed drops it, which would otherwise go on showing a video that
// no longer exists.
void UISpreadVideoListItemRightMenus::OnCompleteDeleteVideo(bool success, const Json&, const std::string&) {
  if (!success) return;
  try {
    ShowNotice("정상적으로 삭제 되었습니다");
    if (Item()) Item()->DeleteFromList(i_idx);
  } catch (const std::exception& error) {
    Log::Error(std::string("::UISpreadVideoListItemRightMenus>OnCompleteDeleteVideo :") + error.what());
  }
}

// The server's refusal is shown by the request path itself. A refusal puts the switch back to where it was: set off
// after a refused switch-off, it would show a change the server never made. A good reply writes every record of the
// video it was sent for, and `write` says whether the rows are to be bound again.
void UISpreadVideoListItemRightMenus::SendSwitch(LOAD_DATA_API code, const char* field, Ref<Toggle> toggle,
                                                 bool selected, bool (*write)(UISpreadVideoListItemData&, bool)) {
  const int idx = i_idx;
  const auto answered = [this, toggle, selected, idx, write](bool success, const Json&, const std::string&) {
    if (!success) {
      if (idx == i_idx && toggle) toggle->SetIsOnWithoutNotify(!selected);
      return;
    }
    bool rebind = false;
    for (const SpreadVideo& same : RecordsOfVideo(idx)) rebind = write(*same, selected) || rebind;
    if (rebind && Item()) Item()->UpdateChangeProp();
  };
  DataModule::GetInstance()->LoadData_new(code, {{"video_idx", idx}, {field, YesNo(selected)}}, {this, answered},
                                          ShowLabel());
}

// On allows comments, as the wire's flag does.
void UISpreadVideoListItemRightMenus::ComentSecretClick(bool selected) {
  const SpreadVideo record = Record();
  if (!record || selected == record->b_commentSecret) return;
  SendSwitch(LOAD_DATA_API::VIDEO_COMMNET_SECRET_CHANGE, "comment_flag", toggle_commentSecret, selected,
             [](UISpreadVideoListItemData& video, bool on) {
               video.b_commentSecret = on;
               return false;
             });
}

// On makes the video private; the private mark follows.
void UISpreadVideoListItemRightMenus::VideoSecreteClick(bool selected) {
  const SpreadVideo record = Record();
  if (!record || selected == record->b_secretVideo) return;
  SendSwitch(LOAD_DATA_API::VIDEO_SECRET_CHANGE, "secret_flag", toggle_videoSecret, selected,
             [](UISpreadVideoListItemData& video, bool on) {
               video.b_secretVideo = on;
               // The my-page thumbnails draw their lock from the video object's flag, not from the record's.
               video.json_data.Set("secret_flag", on ? "true" : "false");
               return true;
             });
}

// A link from the server opens only as a web page. The record's `tag` names the challenge hashtag by its number; one
// that is no number opens nothing, and the video plays on rather than stay paused under no page.
void UISpreadVideoListItemRightMenus::LetsChallenge() {
  const SpreadVideo record = Record();
  if (!record) return;
  switch (challengeType) {
    case UISpreadVideoListItemData::CHALLENGE_TYPE::CHALLENGE_TAG: {
      const std::string tag = record->GetChallengeData_tag();
      const std::optional<int> tagId = ParseInt<int>(tag);
      if (!tagId) return Log::Warning("LetsChallenge: the challenge's tag is no number: " + tag);
      if (Item()) Item()->PauseVideo(true);
      if (const auto hashtags = UIHashtagPage::GetInstance()) hashtags->LaunchDetailHashtagPage(*tagId);
      break;
    }
    case UISpreadVideoListItemData::CHALLENGE_TYPE::LAUNCH_TYPE:
      OpenWebPage(record->GetChallengeData_linkURL());
      break;
    case UISpreadVideoListItemData::CHALLENGE_TYPE::NONE:
      break;
  }
}

}  // namespace Trovi
