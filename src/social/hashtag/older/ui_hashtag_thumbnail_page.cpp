#include "social/hashtag/older/ui_hashtag_thumbnail_page.h"

#include "core/overlay/message_box.h"
#include "core/sound/sound_center.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "feed/spread/bottom_camera_btn.h"
#include "feed/spread/spread_page_data.h"
#include "net/data_module/data_module.h"
#include "net/images/quarno_image_loader.h"
#include "platform/device_profile.h"
#include "social/hashtag/older/ui_hashtag_page.h"
#include "social/pages/quarno_list_container.h"
#include "startup/device/custom_android_native.h"

namespace Trovi {
namespace {

constexpr char kShareInvite[] = "챌린지 재밌는 영상도 보고 챌린지에 참여해 보상을 획득 하세요~!";

}  // namespace

void UIHashtagThumbnailPageList::SetVideos(const VideoRecords& videos, bool b_appendData) {
  if (!b_appendData) a_videoList.clear();
  AppendDistinct(a_videoList, videos, [](const SpreadVideo& video) { return video->i_idx; });
  ViewListRows rows(a_videoList.begin(), a_videoList.end());
  if (b_appendData) {
    DataProvider(rows, "hashtag", GetMoveCuePoint(), false, true);
    // Every cell bound again: those past the old end keep the same rows, and would keep their loading look.
    MoveUpdate(true);
  } else {
    DataProvider(rows, "hashtag", 0, true);
  }
  Active(true);
}

// A touch that became a drag opens nothing, the grid's own or the one that moved the challenge header: the grid holds
// still meanwhile, so only the page's container knows of it.
void UIHashtagThumbnailPageList::OnClickItem(int i_loadIndex) {
  const auto page = UIHashtagThumbnailPage::GetInstance();
  if (page && page->Container()->IsCancelDragListContainer()) return;
  QuarnoViewListUGUI::OnClickItem(i_loadIndex);
  if (_b_cancelListClick()) return;
  if (const auto hashtags = UIHashtagPage::GetInstance(); hashtags && page) {
    hashtags->LaunchTagVideo(a_videoList, -i_loadIndex, page->_i_tagID(), page->_lastPageInfo());
  }
}

std::optional<std::string> UIHashtagThumbnailPageListItem::ThumbUrlOf(const IViewListItemData& row) {
  const auto* video = dynamic_cast<const UISpreadVideoListItemData*>(&row);
  if (!video) return std::nullopt;
  i_videoIDX = video->i_idx;
  return video->s_thumbURL;
}

// A cell past the rows waits with the loading look for the row the next page brings.
bool UIHashtagThumbnailPageListItem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (HashtagThumbItem::LoadImg(i_loadIndex, b_refreshFlag)) return true;
  if (!IsInLimitedData()) ReadyDataLoading();
  return false;
}

void UIHashtagThumbnailPageListItem::ReadyDataLoading() {
  if (imgLoader) imgLoader->ReadyDataLoadingUI();
}

// Also on first need: a later page of a tag can come while its page is hidden, before the header has woken.
void UIHashtagThumbnailDetailInfo::FindParts() {
  if (label_hashTagTitle) return;
  label_hashTagTitle = Object()->Child<Text>("label_hashTagTitle");
  label_hashTagDesc = Object()->Child<Text>("label_hashTagDesc");
  img_hashTagProfile = Object()->Child("img_hashTagProfile")->GetComponentInChildren<QuarnoImageLoader>();
}

void UIHashtagThumbnailDetailInfo::Show(const SpreadPageDataManager::HashTagInfo::HashtagDetailInfo& info) {
  FindParts();
  label_hashTagTitle->SetPlainText(Format("참여 해시태그 - #{0}", info.s_name));
  label_hashTagDesc->SetPlainText(info.s_detailDesc);
  img_hashTagProfile->StartLoadThumbnail(info.s_imgProfileURL);
}

Ref<UIHashtagThumbnailPage> UIHashtagThumbnailPage::GetInstance() {
  return Quarno::BuildOlderPage<UIHashtagThumbnailPage>("prefab_UIHashtagThumbnailPage", "obj_hashtagThumbnailPage",
                                                        POPUP_PROP::IN_MAIN_CANVAS);
}

void UIHashtagThumbnailPage::Init() {
  label_tagName = Object()->Child<Text>("label_tagName");
  cameraBtn = Object()->Child<BottomCameraBtn>("cameraBtn");
  uiTagDetailInfo = Object()->Child<UIHashtagThumbnailDetailInfo>("uiTagDetailInfo");
  list_thumbnail = Object()->Child<UIHashtagThumbnailPageList>("list_thumbnail");
  quarnoListContainer = Object()->Child<QuarnoListContainer>("quarnoListContainer");
  tagBlock = Object()->Child<QuarnoListContainerInfo>("TagBlock");
  gridBlock = Object()->Child<QuarnoListContainerInfo>("GridBlock");
  f_plainGridY = gridBlock->Object()->LocalPosition().y;
  Object()->Child<Button>("btn_back")->OnClick.Add(this, [this] { LaunchPanel(false); });
  Object()->Child<Button>("btn_share")->OnClick.Add(this, &UIHashtagThumbnailPage::Share);
  // The header starts hidden, so its own Awake has not found the button yet.
  Object()->Child<Button>("btn_participate")->OnClick.Add(this, &UIHashtagThumbnailPage::Participate);
  list_thumbnail->Init("hashtag");
  list_thumbnail->AddEventListener(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT, this,
                                   &UIHashtagThumbnailPage::NextPage);
}

void UIHashtagThumbnailPage::LaunchPanel(bool b_show) {
  Quarno::UIPopupBase::LaunchPanel(b_show);
  if (b_show) {
    cameraBtn->ShowCameraBtn("");
    if (const auto sound = SoundCenter::GetInstance()) sound->BGPauseSound(true);
    Object()->SetAsLastSibling();
  } else {
    i_tagID = -1;
  }
  cb_func_launch(b_show);
}

// The back key runs the same hiding as the back button, so the hashtag page under it is restored.
bool UIHashtagThumbnailPage::ClosePopupPanelFromPopupListManager(bool /*fromEscapeKey*/) {
  if (Object()->ActiveSelf()) LaunchPanel(false);
  return true;
}

void UIHashtagThumbnailPage::LaunchDetailHashtagPage(int tagID) {
  SetHashTagID(tagID);
  LoadHashtagDetailData(false);
}

// A first page forgets the cursor it held, which belongs to whatever tag was shown before.
void UIHashtagThumbnailPage::LoadHashtagDetailData(bool b_appendData) {
  if (!b_appendData) cursor.Reset();
  std::map<std::string, std::string> params;
  if (b_appendData) cursor.AddTo(params);
  params["tag_id"] = std::to_string(i_tagID);
  params["limit"] = std::to_string(i_limitLoadDataCnt);
  Form form;
  for (const auto& [key, value] : params) form.Set(key, value);
  const int tagID = i_tagID;
  DataModule::GetInstance()->LoadData_new(
      LOAD_DATA_API::HASH_TAG_DETAIL_VIDEO_LIST, std::move(form),
      {this,
       [this, b_appendData, tagID](bool success, const Json& reply, const std::string& text) {
         Answered(b_appendData, tagID, success, reply, text);
       }},
      {.showLabel = true, .preventInteraction = true});
}

// The request layer has shown the failure's text in the message box already: a box of the page's own would stand a
// second copy over it. A failed first page leaves the page hidden.
void UIHashtagThumbnailPage::Answered(bool b_appendData, int tagID, bool success, const Json& reply,
                                      const std::string& /*text*/) {
  if (!success) {
    if (b_appendData) list_thumbnail->Active(true);
    return;
  }
  // The tag is the one asked for: hiding the page while its first page was on the way set it to none, and the next
  // page would ask for no tag.
  if (!b_appendData) {
    LaunchPanel(true);
    i_tagID = tagID;
  }
  hashTagInfo = SpreadPageDataManager::SetHashTagInfo(reply);
  ShowHeader();
  list_thumbnail->SetVideos(hashTagInfo.a_videoList.value_or(VideoRecords{}), b_appendData);
  if (const auto page = VideoPageInfo::Read(reply)) cursor.Keep(page);
}

void UIHashtagThumbnailPage::ShowHeader() {
  const auto& detail = hashTagInfo.detailInfo;
  label_tagName->SetPlainText(detail ? detail->s_name : "");
  const bool challenge = detail && detail->b_challengeTag;
  uiTagDetailInfo->Object()->SetActive(challenge);
  if (challenge) uiTagDetailInfo->Show(*detail);
  const std::string hashtag = challenge ? detail->s_name : "";
  cameraBtn->AssignHashtag(hashtag);
  SpreadPageDataManager::AssignHashtag(hashtag);
  PlaceGrid(challenge);
  list_thumbnail->MeasureListSize();
}

// The challenge header is the container's second block, there only for a challenge: the grid starts below it, or
// right below the title without it, and goes up by its height.
void UIHashtagThumbnailPage::PlaceGrid(bool challenge) {
  quarnoListContainer->RepositionInit();
  tagBlock->b_enabled = challenge;
  Vector3 at = gridBlock->Object()->LocalPosition();
  at.y = f_plainGridY - (challenge ? tagBlock->Object()->Require<RectTransform>()->Size().y : 0);
  gridBlock->Object()->SetLocalPosition(at);
  quarnoListContainer->Measure();
}

void UIHashtagThumbnailPage::NextPage() {
  if (!cursor.Last() || !cursor.Last()->b_nextPage()) return;
  list_thumbnail->Active(false);
  list_thumbnail->ReadyDataLoading();
  LoadHashtagDetailData(true);
}

void UIHashtagThumbnailPage::Share() {
  if (!hashTagInfo.a_videoList || hashTagInfo.a_videoList->empty()) {
    return ShowMessageBox("공유할 데이터가 없습니다 !");
  }
  const std::string name = hashTagInfo.detailInfo ? hashTagInfo.detailInfo->s_name : "";
  const std::string store = Format("market://details?id={0}", Use<DeviceProfile>().packageName);
  AndroidManager::LetsShare(Format("{0} 챌린지 이벤트", name), Format("\n{0}\n{1}\n{2}", name, kShareInvite, store));
  Form form;
  form.Set("idx", std::to_string(hashTagInfo.a_videoList->front()->i_idx));
  DataModule::GetInstance()->LoadData_new(LOAD_DATA_API::VIDEO_SHARE, std::move(form), nullptr, {.showLabel = true});
}

void UIHashtagThumbnailPage::Participate() {
  if (const auto hashtags = UIHashtagPage::GetInstance()) {
    hashtags->LetsParticipateHashtag(hashTagInfo.detailInfo ? hashTagInfo.detailInfo->s_name : "");
  }
}

}  // namespace Trovi
