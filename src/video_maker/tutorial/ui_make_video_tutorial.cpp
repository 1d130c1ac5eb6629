#include "video_maker/tutorial/ui_make_video_tutorial.h"

#include <algorithm>
#include <cmath>

#include "core/config/global_config.h"
#include "core/overlay/message_box.h"
#include "core/popup/popup_list_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "core/util/image_util.h"
#include "core/view_list/quarno_view_list.h"
#include "core/view_list/view_list_events.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/input.h"
#include "engine/scene/resources.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace Trovi {
namespace {

constexpr double kShowListDelay = 0.1;
constexpr double kPictureShowDelay = 0.3;
constexpr double kPictureFadeDelay = 0.2;
constexpr double kPictureFadeSeconds = 1;
constexpr char kPicturePath[] = "Images/MakeVideo/Tutorials/{0}";
// Under the highest-depth lift that follows, which then puts the tutorial above every popup.
constexpr int kListSortingOrder = 20;

struct TutorialState {
  Ref<UIMakeVideo_tutorial> instance;
  float listHeight = 0;
};
TutorialState& State() { return PerRun<TutorialState>(); }

// The page's picture at the size it covers on screen, so that a large window shows it sharp.
TexturePtr PagePicture(const std::string& path, const RawImage& image) {
  const Sprite sprite = Resources::LoadSprite(path);
  if (!sprite) return nullptr;
  const Texture::Cover box = image.ShownBox();
  const float scale = box.IsNone() ? 1.f
                                   : std::max(static_cast<float>(box.width) / sprite.Size().x,
                                              static_cast<float>(box.height) / sprite.Size().y);
  return Resources::LoadTexture(path, scale);
}

void StartRow(MakeVideo_tutorialListItem& row) { row.LoadImgStart(); }
void SnapRow(MakeVideo_tutorialListItem& row) { row.LoadImgSnap(); }
void ShowRowPicture(MakeVideo_tutorialListItem& row) { row.ShowPicture(); }

}  // namespace

Ref<UIMakeVideo_tutorial> UIMakeVideo_tutorial::Existing() { return State().instance; }

Ref<UIMakeVideo_tutorial> UIMakeVideo_tutorial::GetInstance() {
  if (State().instance) return State().instance;
  const Ref<UIPopupManager> popups = UIPopupManager::Instance();
  const Ref<SceneObject> made =
      popups ? SceneObject::Instantiate(kPrefab, popups->Object()) : SceneObject::Instantiate(kPrefab);
  State().instance = made->GetComponent<UIMakeVideo_tutorial>();
  // A canvas here draws straight into the window and takes touches in its own units: no camera to give it or the list.
  // Scaled by the screen's width, so that a taller screen makes the pages taller rather than the pictures narrower.
  if (const Ref<Canvas> canvas = made->GetComponent<Canvas>()) canvas->SetMatch(Canvas::Match::Width);
  return State().instance;
}

float UIMakeVideo_tutorial::f_listInitH() { return State().listHeight; }

bool UIMakeVideo_tutorial::IsCompleteTutorial() {
  return GlobalConfig::GetInstance()->GetEncryptPrefs(S_SAVE_COMPLETE_TUTORIAL_KEY, 0) == 1;
}

void UIMakeVideo_tutorial::SaveCompleteTutorialData() {
  GlobalConfig::GetInstance()->SetEncryptPrefs(S_SAVE_COMPLETE_TUTORIAL_KEY, 1);
}

void UIMakeVideo_tutorial::ResetCompleteTutorialData() {
  Log::Info("UIMakeVideo_tutorial>ResetCompleteTutorialData !");
  GlobalConfig::GetInstance()->SetEncryptPrefs(S_SAVE_COMPLETE_TUTORIAL_KEY, 0);
}

void UIMakeVideo_tutorial::Awake() { descList = Child<QuarnoViewListUGUI>("descList"); }

void UIMakeVideo_tutorial::Start() {
  descList->AddEventListener(QuarnoViewListUGUI::S_CLICKED_ITEM_EVENT, this,
                             &UIMakeVideo_tutorial::OnClickDescListItem);
  descList->AddEventListener(QuarnoViewListUGUI::S_LIST_COMPLETE_FLICKING_SNAP_EVENT, this,
                             &UIMakeVideo_tutorial::OnCompleteFlickingSnap);
  descList->AddEventListener(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT, this,
                             &UIMakeVideo_tutorial::OnListLimitedFlicking);
}

void UIMakeVideo_tutorial::Update() {
  if (Input::Primary().pressed) _pressedAt = Input::Primary().position;
}

void UIMakeVideo_tutorial::OnDestroy() {
  if (descList) descList->RemoveEventListenerObj(Object());
  if (State().instance.Get() == this) State().instance = nullptr;
}

void UIMakeVideo_tutorial::LaunchPanel(bool b_showFlag) {
  if (!b_showFlag) {
    PopupListManager::GetInstance()->PopList(CloseEntry());
    Object()->Destroy();
    return;
  }
  if (IsCompleteTutorial()) {
    Log::Info("<color=red>이미 튜토리일 실행 했음!</color>");
    Object()->Destroy();
    return;
  }
  Object()->SetActive(true);
  SetStage();
  PopupListManager::GetInstance()->PushList(CloseEntry());
}

// Only taps move the pages: the pager is never dragged or flicked by hand.
void UIMakeVideo_tutorial::SetStage() {
  descList->Object()->SetActive(false);
  descList->cb_isPossibleDrag = {this, [] { return false; }};
  After(kShowListDelay, {this, &UIMakeVideo_tutorial::ShowList});
}

void UIMakeVideo_tutorial::ShowList() {
  if (!_listBuilt) BuildList();
  if (const Ref<Canvas> canvas = GetComponent<Canvas>()) PopupListManager::GetInstance()->UpdateHighestDepth(canvas);
}

void UIMakeVideo_tutorial::BuildList() {
  _listBuilt = true;
  if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->SetSortingOrder(kListSortingOrder);
  State().listHeight = Object()->Require<RectTransform>()->Size().y;
  descList->Object()->SetActive(true);
  descList->Active(true);
  ViewListRows rows;
  for (int page = 0; page < kPages; ++page) rows.push_back(std::make_shared<ViewListItemData>(page, ""));
  // Started at cue point 0, the first page: this list takes a start of -1 as the second page, which would skip page 1.
  descList->DataProvider(std::move(rows), kListName, 0);
  After(kPictureShowDelay, {this, [this] { ForEachRow(&ShowRowPicture); }});
}

void UIMakeVideo_tutorial::ForEachRow(void (*action)(MakeVideo_tutorialListItem&)) {
  for (const auto& item : descList->a_itemAry) {
    if (auto* row = dynamic_cast<MakeVideo_tutorialListItem*>(item.Get())) action(*row);
  }
}

int UIMakeVideo_tutorial::CurrentPage() const { return -static_cast<int>(std::lround(descList->GetMoveCuePoint())); }

void UIMakeVideo_tutorial::OnClickDescListItem(const QuarnoViewListClickItemEvent&) {
  // A drag on the pager ends in a click too: let through, it would turn the page, which only a tap does.
  if ((Input::Primary().position - _pressedAt).Length() > kTapTravel) return;
  const int page = CurrentPage();
  if (page < descList->RowCount() - 1) {
    // The page moves together with its rows' start, 0.1 s after the tap: moved at once, the start would come after the
    // page had settled and hide the last page's start button again.
    After(kShowListDelay, {this, [this, page] {
                             ForEachRow(&StartRow);
                             descList->SlideCuePoint(static_cast<float>(-(page + 1)), 0, Ease::InOutBack);
                             After(0, {this, [this] { ForEachRow(&SnapRow); }});
                           }});
  } else {
    SaveCompleteTutorialData();
    LaunchPanel(false);
  }
  if (const Ref<SoundCenter> sounds = SoundCenter::GetInstance()) sounds->PlaySound("Sounds/Common/NormalClickSnd");
}

void UIMakeVideo_tutorial::OnCompleteFlickingSnap() { ForEachRow(&SnapRow); }

void UIMakeVideo_tutorial::OnListLimitedFlicking() {
  Log::Info("OnListLimitedFlicking");
  SaveCompleteTutorialData();
  LaunchPanel(false);
}

void UIMakeVideo_tutorial::StartFromDescriptionList() {
  SaveCompleteTutorialData();
  LaunchPanel(false);
}

// Leaving by the back key stores nothing, so the tutorial comes again next time.
void UIMakeVideo_tutorial::CloseWithoutSaving() { Object()->Destroy(); }

bool UIMakeVideo_tutorial::ClosePopupPanelFromPopupListManager(bool b_fromEscapeKey) {
  if (!b_fromEscapeKey) return true;
  // The box stays where it is, since it raises itself above every popup, the tutorial included: moved under the
  // tutorial, the app's shared box would be destroyed with it by "예" while still closing, and later boxes lost.
  MessageBoxOptions options{
      .s_title = " ",  // a blank title: an empty one shows the box's default "알림"
      .a_labels = {"예", "아니오"},
      .a_callbacks = {{this, &UIMakeVideo_tutorial::CloseWithoutSaving},
                      {this, [this] { PopupListManager::GetInstance()->PushList(CloseEntry()); }}},
      .b_cancelableEscapeKey = false,
      .f_closeMsgboxTime = 0.5};
  ShowMessageBox("튜토리얼을 빠져나가시겠습니까?", std::move(options));
  return true;
}

bool MakeVideo_tutorialListItem::Init() {
  img = Object()->Child("img")->Require<RawImage>();
  btn = Child<Button>("btn");
  img->Object()->SetActive(false);
  btn->Object()->SetActive(false);
  // Each page is one screen of the tutorial's canvas high.
  if (const float height = UIMakeVideo_tutorial::f_listInitH(); height > 0) {
    const auto rect = Object()->Require<RectTransform>();
    rect->SetSize({rect->Size().x, height});
  }
  a_btnAlphaGraphic = ImageUtil::GetUGUIGraphicAlphainfo(btn->Object());
  btn->OnClick.Add(this, [] { UIMakeVideo_tutorial::GetInstance()->StartFromDescriptionList(); });
  return QuarnoViewListItemUGUI::Init();
}

bool MakeVideo_tutorialListItem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  const bool loaded = QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag);
  if (loaded) {
    try {
      img->SetTexture(PagePicture(Format(kPicturePath, i_loadIndex + 1), *img));
      btn->Object()->SetActive(false);
    } catch (const std::exception& error) {
      Log::Warning(std::string("<color=red>TutorialDescListItem>LoadImg Exception :") + error.what() + "</color>");
    }
  }
  Object()->SetActive(true);
  return loaded;
}

void MakeVideo_tutorialListItem::ShowPicture() {
  img->Object()->SetActive(true);
  img->Object()->SetOpacity(0);
  Tween::Fade(img->Object(), 1, kPictureFadeSeconds).SetDelay(kPictureFadeDelay).SetEase(Ease::InOutBack);
}

// A page fades as it leaves the screen, and is clear 1000 units away.
void MakeVideo_tutorialListItem::MoveUpdate(float f_moveCuePoint, bool b_refreshFlag) {
  QuarnoViewListItemUGUI::MoveUpdate(f_moveCuePoint, b_refreshFlag);
  const float alpha = std::clamp(1 - std::abs(Object()->LocalPosition().y) / kFadeDistance, 0.f, 1.f);
  Color colour = img->GetColor();
  colour.a = alpha;
  img->SetColor(colour);
}

// Each fade cancels the one running on the button.
void MakeVideo_tutorialListItem::LoadImgStart() {
  btn->Object()->SetActive(false);
  ImageUtil::TweenUGUIGraphicAlpha(btn->Object(), false, a_btnAlphaGraphic, kButtonFadeSeconds);
}

void MakeVideo_tutorialListItem::LoadImgSnap() {
  QuarnoViewListItemUGUI::LoadImgSnap();
  if (_i_loadIndex() != _viewList()->RowCount() - 1) return;
  btn->Object()->SetActive(true);
  btn->Object()->SetOpacity(0);
  ImageUtil::TweenUGUIGraphicAlpha(btn->Object(), true, a_btnAlphaGraphic, kButtonFadeSeconds);
}

}  // namespace Trovi
