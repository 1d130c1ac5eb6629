/*
 * Runs a page of popular tags, each row with a sideways strip of video thumbnails, under a search
 * field and a run of event banners. Showing the page sends two separate requests, and each answer
 * refills its own list, whose cells then look their data up by row index. A tap on a thumbnail
 * goes from cell to strip to page, which hands the tag's videos to the video list popup; the more
 * button and a pull past a strip's end open the tag's detail page. A drag of a strip or of the tag
 * list switches the other off until it ends.
 */
#include "social/hashtag/older/ui_hashtag_page.h"

#include "core/motion/elastic_motion.h"
#include "core/overlay/message_box.h"
#include "core/popup/notices.h"
#include "core/sound/sound_center.h"
#include "core/view_list/list_init_motion.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "feed/spread/bottom_camera_btn.h"
#include "feed/spread/spread_page_data.h"
#include "feed/spread/ui_spread_page.h"
#include "net/data_module/data_module.h"
#include "net/images/quarno_image_loader.h"
#include "social/hashtag/older/ui_hashtag_search_popup.h"
#include "social/hashtag/older/ui_hashtag_thumbnail_page.h"
#include "social/pages/quarno_list_container.h"
#include "social/pages/ui_popup_video_list.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
void UIHashtagPageListItemData::Read(const Json& tag) {
  // Read first, so that a row with a fault further on still has the id by which its videos and
  // detail page are found.
  i_hashTagID = IntegerOf(tag["tag_id"]);
  if (!tag.Has("tag_name")) throw std::runtime_error("tag_name is missing");
  s_tagName = tag["tag_name"].AsString();
  if (!tag.Has("videos")) throw std::runtime_error("videos is missing");
  const Json& videos = tag["videos"];
  // The key has to be there, but a value that is not an array counts as no videos and is no fault.
  if (videos.IsArray()) {
    for (const Json& video : videos.Items()) {
      // Goes straight into the member: a fault on the third video keeps the first two, and
      // tag_info is then not read.
      a_videoList.push_back(std::make_shared<UISpreadVideoListItemData>(IntegerOf(video["idx"]), video,
                                                                        VIDEO_LIST_TYPE::favorite_videos));
    }
  }
  if (tag.Has("tag_info")) {
    tagInfo = TagInfo{.s_tagDesc = tag["tag_info"]["detail"].AsString(),
                      .s_tagProfileImg = tag["tag_info"]["image_filename"].AsString()};
  }
}

// A touch that moved the banners and tags up is no tap.
void UIHashtagPageSubList::OnClickItem(int i_loadIndex) {
  const auto page = UIHashtagPage::GetInstance();
  if (page && page->Container() && page->Container()->IsCancelDragListContainer()) return;
  PlayClickSound();
  QuarnoViewListUGUI::OnClickItem(i_loadIndex);
  if (_b_cancelListClick()) return;
  // The detail page is given the tag's id here, although this tap opens the video popup and not
  // that page.
  if (const auto detail = UIHashtagThumbnailPage::GetInstance()) detail->SetHashTagID(i_hashTagID);
  const VideoRecords* videos = page ? page->GetVideoListData(i_hashTagID) : nullptr;
  // The index is handed on negated, the sign the banner strip uses for its cue points too: a tap
  // on the third thumbnail, index 2, passes -2. A tag that is not found gives an empty list, which
  // LaunchTagVideo answers with a message box.
  if (page) page->LaunchTagVideo(videos ? *videos : VideoRecords{}, -i_loadIndex, i_hashTagID);
}

// A sideways drag of a strip freezes the tag list and the banners above it until it ends.
void UIHashtagPageSubList::StartFirstListDrag() {
  QuarnoViewListUGUI::StartFirstListDrag();
  const auto page = UIHashtagPage::GetInstance();
  if (!page) return;
  page->TagList()->Active(false);
  if (page->Container()) page->Container()->SetEnabled(false);
}

// Has to switch back on just what StartFirstListDrag switched off; otherwise the tag list and the
// header would stay frozen after the first sideways drag.
void UIHashtagPageSubList::StopDrag() {
  QuarnoViewListUGUI::StopDrag();
  const auto page = UIHashtagPage::GetInstance();
  if (!page) return;
  page->TagList()->Active(true);
  if (page->Container()) page->Container()->SetEnabled(true);
}

bool UIHashtagPageSubListItem::Init() {
  if (!HashtagThumbItem::Init()) return false;
  // A second Init stops here, so Tapped is added to the click event once; added twice, it would
  // open the videos twice for one tap.
  if (elasticScale) return true;
  elasticScale = Object()->GetComponent<QuarnoElasticScaleUGUI>();
  if (elasticScale) elasticScale->OnClickItem.Add(this, &UIHashtagPageSubListItem::Tapped);
  return true;
}

// The row index is asked for at the time of the tap, not kept from Init, because LoadImg can bind
// the same cell to another row.
void UIHashtagPageSubListItem::Tapped() {
  const auto strip = _viewList();
  if (strip && strip->IsClickPossibleItem() && IsInLimitedData()) strip->OnClickItem(_i_loadIndex());
}

// A row of another type casts to null. The none returned for it makes HashtagThumbItem::LoadImg
// give up before it starts a download.
std::optional<std::string> UIHashtagPageSubListItem::ThumbUrlOf(const IViewListItemData& row) {
  const auto* video = dynamic_cast<const UISpreadVideoListItemData*>(&row);
  if (!video) {
    Log::Error("::Exception UIHashtagPageSubListItem>LoadImg itemData is null !");
    return std::nullopt;
  }
  return video->s_thumbURL;
}

// As the list sets the row up: the tags may come while the page is hidden, before its rows wake.
bool UIHashtagPageListItem::Init() {
  if (!QuarnoViewListItemUGUI::Init()) return false;
  // The label doubles as the mark that this row is wired, so that More is not added to the button
  // a second time.
  if (label_name) return true;
  label_name = Object()->Child<Text>("label_name");
  list_thumb = Object()->Child<UIHashtagPageSubList>("list_thumb");
  Object()->Child<Button>("btn_more")->OnClick.Add(this, &UIHashtagPageListItem::More);
  return true;
}

// The rows' strips come in one after another on their first feed since the list was rewound.
bool UIHashtagPageListItem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (!QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag)) return false;
  const auto page = UIHashtagPage::GetInstance();
  // The list's own rows carry no tag data, so the index has to lie within the page's vector of
  // tags as well.
  if (!page || i_loadIndex >= std::ssize(page->TagList()->a_listItemData)) return false;
  // Points into the page's vector and does not copy the tag. The pointer holds until
  // PopularTagsAnswered refills that vector, after which the row has to be bound again.
  itemData = &page->TagList()->a_listItemData[static_cast<size_t>(i_loadIndex)];
  // The strip is set up on its first feed only. The listener is added in the same branch, so
  // feeding the row again does not make one pull call More several times.
  if (!list_thumb->_b_initFlag()) {
    list_thumb->Init("hashtagStrip");
    list_thumb->AddEventListener(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT, this,
                                 &UIHashtagPageListItem::More);
  }
  label_name->SetPlainText(itemData->s_tagName);
  list_thumb->i_listIndex = i_loadIndex;
  // The strip keeps the tag's id because its tap handler knows only a thumbnail index and has to
  // find the tag's videos through the page.
  list_thumb->i_hashTagID = itemData->i_hashTagID;
  list_thumb->DataProvider(ViewListRows(itemData->a_videoList.begin(), itemData->a_videoList.end()), "hashtagStrip",
                           list_thumb->GetMoveCuePoint(), true);
  list_thumb->Active(true);
  // The exchange sets the flag and returns its old value, so the motion starts once for each strip
  // until LaunchPanel clears the flag. The value passed grows by 0.17 with the row: 0, 0.17 and
  // 0.34 for the first three.
  if (!std::exchange(list_thumb->b_initSetList, true)) {
    list_thumb->StartInitSlideMotion(0.17f * static_cast<float>(i_loadIndex));
  }
  return true;
}

// Reached from the more button and from a pull past the strip's end. A row that has not been fed
// yet has no tag and does nothing.
void UIHashtagPageListItem::More() {
  if (!itemData) return;
  if (const auto page = UIHashtagPage::GetInstance()) page->LaunchDetailHashtagPage(itemData->i_hashTagID);
}

void UIHashtagPageList::StartFirstListDrag() {
  QuarnoViewListUGUI::StartFirstListDrag();
  SetStrips(false);
}

void UIHashtagPageList::StopDrag() {
  QuarnoViewListUGUI::StopDrag();
  SetStrips(true);
}

// Looks the strips up on each call, so rows that the list has made since the last drag are
// included and no separate record of them has to be kept.
void UIHashtagPageList::SetStrips(bool enabled) {
  for (const auto& strip : Object()->GetComponentsInChildren<UIHashtagPageSubList>(false)) strip->Active(enabled);
}

std::optional<std::string> UIHashtagBannerListItem::ThumbUrlOf(const IViewListItemData& row) {
  const auto* banner = dynamic_cast<const UIHashtagBannerListItemData*>(&row);
  return banner ? std::optional(banner->s_imgURL) : std::nullopt;
}

// Hiding stops the timer and nothing else. Showing empties the strip before the request goes out,
// so pictures of the last showing are not on view while the answer is awaited.
void UIHashtagBannerList::LaunchPanel(bool b_show) {
  if (!b_show) return StopAutoSlide();
  DataProvider(ViewListRows{}, "hashtagBanner", 0);
  DataModule::GetInstance()->LoadData_new(
      LOAD_DATA_API::EVENT_BANNER, {},
      {this, [this](bool success, const Json& reply, const std::string&) { Answered(success, reply); }},
      {.showLabel = true});
}

// A refusal the request layer has told already; the banners shown stay.
void UIHashtagBannerList::Answered(bool success, const Json& reply) {
  if (!success || !reply["banners"].IsArray()) return;
  a_banners.clear();
  int index = 0;
  for (const Json& banner : reply["banners"].Items()) {
    auto row = std::make_shared<UIHashtagBannerListItemData>();
    row->i_idx = index++;
    row->s_title = banner["title"].AsString();
    row->s_linkURL = banner["content_url"].AsString();
    // A banner need not name a tag; without a tag object its tagInfo stays none.
    if (banner["tag"].IsObject()) {
      row->tagInfo = UIHashtagBannerListItemData::TagInfo{.i_tagID = banner["tag"]["id"].AsInt(),
                                                          .s_tagTitle = banner["tag"]["name"].AsString()};
    }
    row->s_imgURL = banner["banner_image_url"].AsString();
    // The whole record is kept because a tap passes it on as it came, not the fields picked out
    // above.
    row->json_data = banner;
    a_banners.push_back(std::move(row));
  }
  // Counts the banners before they are doubled for the strip: 3 here means 6 rows in the list.
  i_originalDataCnt = static_cast<int>(a_banners.size());
  for (size_t i = 0; i < a_bannerIndicate.size(); ++i) {
    // Shows one indicator for each banner and hides the rest: with 3 banners and 5 indicators, 0
    // to 2 show. Banners beyond the number of indicators get none.
    a_bannerIndicate[i]->Object()->SetActive(std::ssize(a_banners) > static_cast<int>(i));
  }
  // The strip starts again at the first banner: the indicator chosen at the last showing would name the wrong one.
  if (!a_bannerIndicate.empty() && !a_banners.empty()) a_bannerIndicate[0]->SetIsOnWithoutNotify(true);
  // The banners twice in a row, so that the strip runs on past the last.
  ViewListRows rows(a_banners.begin(), a_banners.end());
  // The second run shares the row objects of the first, so with 3 banners rows 0 and 3 are the
  // same object, and both have index 0 in i_idx.
  rows.insert(rows.end(), a_banners.begin(), a_banners.end());
  DataProvider(rows, "hashtagBanner", 0, false);
  Active(true);
  // The end of this motion is what starts the timer, through the listener that AddEvent puts on
  // it.
  StartInitSlideMotion();
}

// The timer starts over once the banners have slid in.
void UIHashtagBannerList::AddEvent() {
  QuarnoViewListUGUI::AddEvent();
  // The listener stays on after it fires, since every answer plays the motion again. It is
  // therefore added only when it is not there yet; a strip without an init motion gets none.
  if (!listInitMotion || listInitMotion->HasEventListener(QuarnoViewListInitMotionUGUI::S_COMPLETE_INIT_MOTION_EVENT,
                                                          this, &UIHashtagBannerList::StartAutoSlide)) {
    return;
  }
  listInitMotion->AddEventListener(QuarnoViewListInitMotionUGUI::S_COMPLETE_INIT_MOTION_EVENT, this,
                                   &UIHashtagBannerList::StartAutoSlide,
                                   {.i_priority = 0, .b_isOnce = false, .b_ignoreInvisible = true});
}

// Stops the running timer first, so there is at most one at a time. On an inactive strip the old
// one ends and no new one begins.
void UIHashtagBannerList::StartAutoSlide() {
  StopAutoSlide();
  if (Object()->ActiveInHierarchy()) autoSlide = StartRoutine(AutoSlide());
}

void UIHashtagBannerList::StopAutoSlide() { autoSlide.Stop(); }

// Waits and waits: the banners move only when the player drags them or picks an indicator.
Routine UIHashtagBannerList::AutoSlide() {
  while (true) co_await Seconds(kTimerSeconds);
}

// Cue points run downwards from 0: indicator 2 slides the strip to -2, which is the first of that
// banner's two copies. The timer starts over, as it does after a drag.
void UIHashtagBannerList::SelectBannerFromToggle(int i_toggleIndex) {
  Log::Debug(Format("SelectBannerFromToggle :{0}", i_toggleIndex));
  SlideCuePoint(static_cast<float>(-i_toggleIndex), 0.5f, Ease::OutQuad);
  StartAutoSlide();
}

void UIHashtagBannerList::StartDrag() {
  QuarnoViewListUGUI::StartDrag();
  StartAutoSlide();
}

// A drag up or down over a banner moves the page's header, and is no tap either.
void UIHashtagBannerList::OnClickItem(int i_loadIndex) {
  const auto page = UIHashtagPage::GetInstance();
  if (page && page->Container() && page->Container()->IsCancelDragListContainer()) return;
  QuarnoViewListUGUI::OnClickItem(i_loadIndex);
  if (_b_cancelListClick() || a_banners.empty()) return;
  // Brings a row of the doubled strip back to its banner: with 3 banners, row 4 is 4 % 3 = 1, the
  // second. The check for an empty list above also keeps this from dividing by zero.
  const auto& banner = a_banners[static_cast<size_t>(i_loadIndex) % a_banners.size()];
  UISpreadPage::ProcessEventBannerClick(banner->json_data);
}

Ref<UIHashtagPage> UIHashtagPage::GetInstance() {
  return Quarno::BuildOlderPage<UIHashtagPage>("prefab_UIHashtagPage", "obj_hashtagPage", POPUP_PROP::IN_MAIN_CANVAS);
}

// Finds the children, wires them and sets up both lists. This has to be done before LaunchPanel,
// which uses the lists, the field and the header without checking them for null.
void UIHashtagPage::Init() {
  list_hashTag = Object()->Child<UIHashtagPageList>("list_hashTag");
  list_banner = Object()->Child<UIHashtagBannerList>("list_banner");
  quarnoListContainer = Object()->Child<QuarnoListContainer>("quarnoListContainer");
  // The banner strip is a list too, yet the tags are what scroll under the header.
  quarnoListContainer->AssignListContainer(list_hashTag);
  input_search = Object()->Child<InputField>("input_search");
  cameraBtn = Object()->Child<BottomCameraBtn>("cameraBtn");
  Object()->Child<Button>("btn_back")->OnClick.Add(this, [this] { LaunchPanel(false); });
  Object()->Child<Button>("btn_searchHashTag")->OnClick.Add(this, &UIHashtagPage::SearchStart);
  input_search->OnEndEdit.Add(this, [this](const std::string&) { SearchStart(); });
  list_hashTag->Init("hashtags");
  list_banner->Init("hashtagBanner");
  const auto toggles = Object()->Child("BannerIndicate_Group")->GetComponentsInChildren<Toggle>();
  for (size_t i = 0; i < toggles.size(); ++i) {
    // The order in which the toggles are found is what ties an indicator to a banner: the first
    // one found stands for banner 0.
    list_banner->a_bannerIndicate.push_back(toggles[i]);
    // The index is captured by value, so each handler keeps its own number after the loop has
    // moved on. Only a toggle going on is passed along; the one going off in its place must not
    // start a slide of its own.
    toggles[i]->OnValueChanged.Add(this, [this, i](bool on) {
      if (on) list_banner->SelectBannerFromToggle(static_cast<int>(i));
    });
  }
  if (const auto detail = UIHashtagThumbnailPage::GetInstance()) {
    // Heard for as long as this page lives, and taken off again in OnDestroy.
    detail->cb_func_launch.Add(this, &UIHashtagPage::DetailPageLaunched);
  }
}

void UIHashtagPage::OnDestroy() {
  // The detail page is an object of its own and its event would go on holding this page's handler.
  // It is asked for through ExistingOlderPage because a page that was not there has no handler to
  // remove.
  if (const auto detail = Quarno::ExistingOlderPage<UIHashtagThumbnailPage>()) detail->cb_func_launch.RemoveAll(this);
  Quarno::UIPopupBase::OnDestroy();
}

// Every show starts afresh: an empty field, the list rewound, tags and banners asked again.
void UIHashtagPage::LaunchPanel(bool b_show) {
  Quarno::UIPopupBase::LaunchPanel(b_show);
  // Closing leaves the tags and banners as they are, since the next show asks for both again; only
  // the timer has to stop.
  if (!b_show) return list_banner->LaunchPanel(false);
  input_search->SetTextWithoutNotify("");
  list_hashTag->PlaceCuePoint(0);
  // The header goes back with the list: left scrolled away, the banners would stay hidden over a list at its top.
  quarnoListContainer->RepositionInit();
  // Cleared before the tags are asked for, because the rows read this flag as the answer feeds
  // them. Left set, the strips would appear without sliding in.
  for (const auto& strip : Object()->GetComponentsInChildren<UIHashtagPageSubList>()) strip->b_initSetList = false;
  RequestPopularTags();
  cameraBtn->ShowCameraBtn("");
  SpreadPageDataManager::AssignHashtag("");
  Object()->SetAsLastSibling();
  list_banner->LaunchPanel(true);
}

// The popup has to be launched before it is given the text: its LaunchPanel empties the field, so
// the other order would lose the keyword. Text made up only of blanks gets past the check here,
// and the popup then asks for a keyword.
void UIHashtagPage::SearchStart() {
  const std::string text = input_search->Text();
  if (text.empty()) return;
  const auto search = UIHashtagSearchPopup::GetInstance();
  if (!search) return;
  search->LaunchPanel(true);
  search->SetSearchInputData(text);
}

// The old tags are not cleared here but in the answer, so they stay on view until new ones come,
// and also when the request is refused.
void UIHashtagPage::RequestPopularTags() {
  Form form;
  form.Set("limit", "10");
  DataModule::GetInstance()->LoadData_new(
      LOAD_DATA_API::POPULARITY_TAG_VIDEO_LIST, std::move(form),
      {this, [this](bool success, const Json& reply, const std::string&) { PopularTagsAnswered(success, reply); }},
      {.showLabel = true});
}

// A row that cannot be read says why and keeps what was read. A refusal the request layer has told already.
void UIHashtagPage::PopularTagsAnswered(bool success, const Json& reply) {
  if (!success || !reply["tags"].IsArray()) return;
  // The rows' thumbnail addresses are built on the video hosts, which this reply may be the first to name.
  if (reply.Has("host_url")) SpreadPageDataManager::TakeHosts(reply);
  list_hashTag->a_listItemData.clear();
  int index = 0;
  for (const Json& tag : reply["tags"].Items()) {
    UIHashtagPageListItemData row;
    row.i_idx = index++;
    // Each tag has its own try, so a fault costs only the rest of that one row. If the third of
    // ten tags is bad, ten rows are still made, and the third keeps what was read before the
    // fault.
    try {
      row.Read(tag);
    } catch (const std::exception& error) {
      Log::Error(std::string("::Exception UIHashtagPageListItemData ") + error.what());
      ShowMessageBox(error.what());
    }
    list_hashTag->a_listItemData.push_back(std::move(row));
  }
  // The list itself gets bare rows with no more than an index. UIHashtagPageListItem::LoadImg
  // takes the real data from a_listItemData at the same index, so both must have the same length
  // and order, and a_listItemData must be complete before DataProvider is called.
  ViewListRows rows;
  for (const auto& row : list_hashTag->a_listItemData)
    rows.push_back(std::make_shared<ViewListItemData>(row.i_idx, ""));
  list_hashTag->Active(true);
  list_hashTag->DataProvider(rows, "hashtags", list_hashTag->GetMoveCuePoint(), true);
}

void UIHashtagPage::LaunchDetailHashtagPage(int i_tagID) {
  if (const auto detail = UIHashtagThumbnailPage::GetInstance()) detail->LaunchDetailHashtagPage(i_tagID);
}

void UIHashtagPage::LaunchTagVideo(const VideoRecords& a_videoList, int i_loadIndex, int i_tagID,
                                   std::optional<JsonDefineData::VideoPageInfo> lastPageInfo) {
  if (a_videoList.empty()) return ShowMessageBox("해당 영상 리스트를 찾지 못했습니다 !");
  // A touch that the tag list has taken as a drag is no tap on a thumbnail, even if the strip let
  // it through.
  if (list_hashTag->_b_cancelListClick()) return;
  // Recorded before the popup is fetched, so LastTagVideoLaunch tells of this launch even when
  // there is no popup to show it. The two refusals above leave the earlier record as it was.
  lastTagVideoLaunch = TagVideoLaunch{a_videoList, i_loadIndex, i_tagID, lastPageInfo};
  const auto videos = UIPopupVideoList::GetInstance();
  if (!videos) return;
  videos->SetActive(true, SpreadPageDataManager::VIDEO_POPUP_TYPE::HASHTAG_PAGE);
  videos->DataProviderListData(a_videoList, i_loadIndex, lastPageInfo,
                               {.mb_no = "", .tag_id = std::to_string(i_tagID)});
}

// Gives a pointer into the page's own rows, good until the next answer refills them, or null for a
// tag that is not listed. A listed tag without videos gives an empty list instead, and of two rows
// with the same id the first wins.
const VideoRecords* UIHashtagPage::GetVideoListData(int i_tagID) const {
  for (const auto& row : list_hashTag->a_listItemData) {
    if (row.i_hashTagID == i_tagID) return &row.a_videoList;
  }
  return nullptr;
}

void UIHashtagPage::LetsParticipateHashtag(const std::string& s_hashTag) {
  Log::Info("LetsParticipateHashtag  hashTag:" + s_hashTag);
  // A detail page that is open is closed before the recording starts; one that does not exist is
  // not made just to be closed.
  if (const auto detail = Quarno::ExistingOlderPage<UIHashtagThumbnailPage>()) detail->LaunchPanel(false);
  if (const auto maker = UIMakeVideo::GetInstance()) maker->LetsParticipateHashtag(s_hashTag);
}

// While a detail page shows, even one started from the feed, the tag list under it holds still.
void UIHashtagPage::DetailPageLaunched(bool b_show) {
  list_hashTag->Active(!b_show);
  if (!list_banner->_b_initFlag()) return;
  if (b_show) {
    list_banner->StopAutoSlide();
  } else {
    // The detail page can also close while this page is hidden. StartAutoSlide then starts no
    // timer, because the strip is not active.
    list_banner->StartAutoSlide();
  }
}

}  // namespace Trovi
