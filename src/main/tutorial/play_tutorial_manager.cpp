#include "main/tutorial/play_tutorial_manager.h"

#include <cmath>

#include "api/account.h"
#include "api/hunt.h"
#include "ar_hunt/game/hand_off.h"
#include "core/config/global_config.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "main/tutorial/tutorial_hole.h"
#include "main/tutorial/tutorial_panel_base.h"
#include "net/command/web_net_manager.h"
#include "net/tables/data_table_manager.h"
#include "net/tables/lookups.h"
#include "records/tables/battle_tables.h"
#include "shop/mall/shop_page_states.h"
#include "shop/mall/ui_leaflet_mall_coupon_list_popup.h"

namespace Trovi {
namespace {

std::string TutorialFolder() { return PathManager::UI_PREAFAB_PATH + "TutorialCanvas/"; }
constexpr void (PlayTutorialManager::*kWaitForList)(Ref<RecyclingList>) = &PlayTutorialManager::WaitSetCellData;

GetLoadDataResponse::TutoiralData& TutorialStatus() {
  return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status;
}

// When a tutorial starts, and on which canvas. A follow-up canvas has steps of its own count.
struct CanvasRule {
  TUTORIAL_SCENE tutorial;
  bool due;
  const char* scene;
  const char* canvas;
  bool followUp = false;
  int followUpSteps = 0;
};

std::vector<CanvasRule> CanvasRules() {
  using enum TUTORIAL_SCENE;
  const auto& done = TutorialStatus();
  return {
      {Baksetball, !done.ar_basketball, "PibboBasketballSceneNew", "BasketballSceneTutorialCanvas"},
      {FindingToken, !done.ar_token, "PibboFindTokenScene", "FindingTokenTutorialCanvas"},
      {FindingToken, !done.ar_token, "MainScene", "FindingTokenMainSceneTutorialCanvas", true, 1},
      {MonsterHunting, !done.monster_hunting, "ArViewScene", "MonsterHuntingTutorialCanvas"},
      {BossHunting, !done.monster_boss, "ArViewBossScene", "BossHuntingTutorialCanvas"},
      {Wallet, !done.wallet && done.main, "MainScene", "WalletTutorialCanvas"},
      {Vip, !done.vip && done.main && done.wallet && done.ar_token, "MainScene", "VipTutorialCanvas"},
  };
}

// How many steps each tutorial's canvas has.
uint8_t StepCountOf(TUTORIAL_SCENE tutorial) {
  using enum TUTORIAL_SCENE;
  static const std::map<TUTORIAL_SCENE, uint8_t> kCounts = {{MainScene, 28}, {MonsterHunting, 6}, {FindingToken, 2},
                                                            {Baksetball, 3}, {BossHunting, 3},    {Wallet, 8},
                                                            {Vip, 4}};
  const auto count = kCounts.find(tutorial);
  return count == kCounts.end() ? 0 : count->second;
}

// The back key rests in a scene whose tutorial was still to be played when the scene began.
void SnapshotTutorialStatus() {
  using enum TUTORIAL_SCENE;
  const auto& done = TutorialStatus();
  PlayerInfo::GetInstnace()->TutorialStartDic = {{MainScene, done.main},
                                                 {Baksetball, done.ar_basketball},
                                                 {FindingToken, done.ar_token},
                                                 {MonsterHunting, done.monster_hunting},
                                                 {BossHunting, done.monster_boss}};
}

}  // namespace

PlayTutorialManager::PlayTutorialManager() = default;
PlayTutorialManager::~PlayTutorialManager() = default;

std::map<TUTORIAL_SCENE, PlayTutorialManager::Factory>& PlayTutorialManager::Factories() {
  return PerRun<std::map<TUTORIAL_SCENE, Factory>>();
}

void PlayTutorialManager::Awake() {
  MonoSingleton::Awake();
  LeafletMallState::WaitSetCellDataCallback().Add(this, kWaitForList);
  UILeafletMallToggleGroup::WaitSetCellDataCallback().Add(this, kWaitForList);
  _arrow = SceneObject::Instantiate(kArrowTemplate, Object());
  if (_arrow) _arrow->SetActive(false);
  for (const auto& [tutorial, make] : Factories()) {
    TutorialClassDic[tutorial].reset(make());
    TutorialClassDic[tutorial]->_maxTutorialStep = StepCountOf(tutorial);
  }
  // The main page's guided tours are switched off, on this phone only: the server is not told.
  TutorialStatus().main = TutorialStatus().wallet = TutorialStatus().vip = 1;
  StartRoutine(StartUp());
}

void PlayTutorialManager::OnDestroy() {
  MonoSingleton::OnDestroy();
  for (const auto& entry : TutorialClassDic) entry.second->Release();
  LeafletMallState::WaitSetCellDataCallback().Remove(this, kWaitForList);
  UILeafletMallToggleGroup::WaitSetCellDataCallback().Remove(this, kWaitForList);
  // The time scale outlives the scene: one left in a paused step would leave the next scene's timers and motion still.
  Time::SetScale(1);
}

Routine PlayTutorialManager::StartUp() {
  co_await EndOfFrame();
  SnapshotTutorialStatus();
  for (auto& [scene, rows] : TutorialRowsByScene()) {
    // A number past the seven tutorials names none, and a large one would wrap onto a real tutorial's key.
    if (scene < static_cast<uint64_t>(TUTORIAL_SCENE::Max)) TutorialDataDic[static_cast<TUTORIAL_SCENE>(scene)] = rows;
  }
  for (const auto& [key, tutorial] : TutorialClassDic) tutorial->InitializeTextStepDictionary(TutorialDataDic[key]);
  InitializeTutorialCanvas();
  InitMainTutorial();
}

// ---- Starting a guided tutorial

void PlayTutorialManager::InitializeTutorialCanvas() {
  // The bar-based pages' tutorials are those of "MainScene", as their rules say; here those pages have a scene of their
  // own, since two scenes cannot share one name, and it names the scene whose tutorials it plays.
  const std::string scene = Object()->Get("tutorialScene").AsString(Scenes::CurrentName());
  for (const CanvasRule& rule : CanvasRules()) {
    const auto entry = TutorialClassDic.find(rule.tutorial);
    if (!rule.due || scene != rule.scene || entry == TutorialClassDic.end()) continue;
    TutorialPanelBase& tutorial = *entry->second;
    const bool wanted = rule.followUp ? tutorial.WantsFollowUp() : tutorial.WantsToStart();
    const auto canvas = wanted ? SceneObject::Instantiate(TutorialFolder() + rule.canvas) : nullptr;
    // A template that failed to load is reported there; setting up its panel would throw and stop the later rules.
    if (!canvas) continue;
    tutorial.InitTutorialPanel(canvas, rule.followUp ? rule.followUpSteps : tutorial._maxTutorialStep);
    rule.followUp ? tutorial.InitializeFollowUp() : tutorial.Initialize();
  }
}

// The steps that the pages drive are the main-page tutorial's.
bool PlayTutorialManager::OpenTutorialCanvas(const std::string& canvasName, int stepCount) {
  const auto main = TutorialClassDic.find(TUTORIAL_SCENE::MainScene);
  const auto canvas =
      main == TutorialClassDic.end() ? nullptr : SceneObject::Instantiate(TutorialFolder() + canvasName);
  if (!canvas) return false;
  main->second->InitTutorialPanel(canvas, stepCount);
  SetTutorialPanel(true);
  return true;
}

// ---- Steps

Ref<SceneObject> PlayTutorialManager::Step(int step) const {
  const auto entry = _steps.find(step);
  return entry == _steps.end() ? nullptr : entry->second;
}

void PlayTutorialManager::SetTutorialStepUI(int step, bool visible) {
  if (const auto object = Step(step)) object->SetActive(visible);
}

void PlayTutorialManager::ChangeTutorialStepUI(int step) {
  SetTutorialStepUI(step, false);
  SetTutorialStepUI(step + 1, true);
}

void PlayTutorialManager::SetTutorialStepText(int step, const std::string& text) {
  const auto object = Step(step);
  if (const auto label = object ? object->GetComponentInChildren<Text>() : nullptr) label->SetText(text);
}

// This desktop's hole fits its window to the target's rectangle on the screen, so it lies over the target whichever
// canvas holds either: the step needs no passage under a parent or the UI canvas to find the target's place, and it
// stays where its panel holds it.
void PlayTutorialManager::SetUIRectPos(Ref<SceneObject> target, int step) {
  const auto object = Step(step);
  // A target gone before its placement (a list's cell, recycled while the list settled) gets no window and no arrow.
  if (!object || !target) return;
  if (const auto hole = object->GetComponentInChildren<TutorialHole>()) CutHole(object, *hole, target, 0);
  // The arrow's template keeps it at its place's origin and turns it to point from whichever side the place says.
  if (const auto arrowPos = object->Find("TutorialArrowPos"); arrowPos && _arrow) {
    _arrow->SetParent(arrowPos);
    _arrow->SetActive(true);
    arrowPos->SetParent(object);
  }
  BringToFront(object);
}

void PlayTutorialManager::SetUIRectPos(const SceneObject::List& targets, int step) {
  const auto object = Step(step);
  if (!object) return;
  int next = 0;
  for (const auto& hole : object->GetComponentsInChildren<TutorialHole>()) {
    if (hole->Object()->Name() != "TutorialImage" || next >= static_cast<int>(targets.size())) continue;
    CutHole(object, *hole, targets[next], next);
    ++next;
  }
  BringToFront(object);
}

// The holes come first among the step's children, each followed by its glow frame, so that the step's texts and
// card are drawn over both; the frame's template keeps it over its hole.
void PlayTutorialManager::CutHole(Ref<SceneObject> step, TutorialHole& hole, Ref<SceneObject> target, int index) {
  const Ref<SceneObject> window = hole.Object();
  window->SetParent(step);
  window->SetSiblingIndex(2 * index);
  hole.FitTo(target);
  if (const auto glow = window->Find("GlowBox_Yellow")) {
    glow->SetParent(step);
    glow->SetSiblingIndex(2 * index + 1);
  }
}

void PlayTutorialManager::BringToFront(Ref<SceneObject> step) {
  step->SetAsLastSibling();
  _skipButton->Object()->SetAsLastSibling();
}

void PlayTutorialManager::DelaySetUIRectPos(Ref<SceneObject> target, int step) {
  StartRoutine(PlaceWhenSettled(target, step));
}

void PlayTutorialManager::WaitSetCellData(Ref<RectTransform> content, bool vertical) {
  StartRoutine(WaitUntilSettled(content, vertical));
}

Routine PlayTutorialManager::WaitUntilSettled(Ref<RectTransform> content, bool vertical) {
  const auto offset = [&] { return vertical ? content->AnchoredPosition().y : content->AnchoredPosition().x; };
  while (content && std::abs(offset()) > 1) co_await NextFrame();
  if (content) _listSettled = true;
}

void PlayTutorialManager::WaitSetCellData(Ref<RecyclingList> list) { StartRoutine(WaitUntilAtStart(list)); }

// Settled at its start, as a content rectangle is at its origin. Its rows are placed by the end of that frame.
Routine PlayTutorialManager::WaitUntilAtStart(Ref<RecyclingList> list) {
  while (list && std::abs(list->ScrollPosition()) > 1) co_await NextFrame();
  co_await EndOfFrame();
  if (list) _listSettled = true;
}

Routine PlayTutorialManager::PlaceWhenSettled(Ref<SceneObject> target, int step) {
  while (!std::exchange(_listSettled, false)) co_await NextFrame();
  SetUIRectPos(target, step);
}

void PlayTutorialManager::SetTutorialPanel(bool visible) {
  if (_panel) _panel->SetActive(visible);
}

void PlayTutorialManager::SetSkipButton(bool visible) {
  if (_skipButton) _skipButton->SetActive(visible);
}

void PlayTutorialManager::SetTimeScale(double scale) { Time::SetScale(scale); }

void PlayTutorialManager::RequestSetTutorialStatus(uint8_t tutorialType, const std::string& status) {
  auto& api = GetApi<API::SetTutorialStatus>();
  api.RequestData().tutorial_type = tutorialType;
  api.RequestData().status = status;
  api.Request();
}

void PlayTutorialManager::RequestTutorialMonster() {
  auto& api = GetApi<API::StartMonsterHunt>();
  api.RequestData().index = 1;
  api.RequestData().user_lat = "1";
  api.RequestData().user_lng = "1";
  api.RequestData().tutorial_flag = 1;
  api.CompleteMsg = {this, &PlayTutorialManager::CompleteGetTutorialMonster};
  api.Request();
}

void PlayTutorialManager::CompleteGetTutorialMonster(const API::StartMonsterHuntResponse& reply) {
  StartRoutine(WaitBalancingData(reply));
}

// The tutorial monster is always a normal one with balancing data; no battery is spent on it.
Routine PlayTutorialManager::WaitBalancingData(API::StartMonsterHuntResponse reply) {
  PlayerInfo::GetInstnace()->SetCurMileage(reply.mb_mileage);
  TakeTutorialStart(reply);
  while (!Row<MonsterBalancingDataTable>(reply.serialno)) co_await Seconds(0.1);
  EnterTutorialScene(reply);
}

// ---- First visits

void PlayTutorialManager::InitMainTutorial() {
  for (const auto& type : kEnumerators<MAIN_TUTORIAL_TYPE>) {
    if (type.value == MAIN_TUTORIAL_TYPE::Max) continue;
    _overlayShown[type.value] = GlobalConfig::GetInstance()->GetTutorialProgress(type.value);
  }
  // A scene that guides a game only, such as a hunt, says so: the home page's tips would stand over the game, lighting
  // objects that it does not have.
  if (!Object()->Get("firstVisits").AsBool(true)) return;
  InstantiateTutorial(MAIN_TUTORIAL_TYPE::Home);
}

std::string PlayTutorialManager::OverlayTemplate(MAIN_TUTORIAL_TYPE type) {
  return TutorialFolder() + ("UITutorial_" + EnumName(type));
}

void PlayTutorialManager::InstantiateTutorial(MAIN_TUTORIAL_TYPE type) {
  const auto shown = _overlayShown.find(type);
  if (shown == _overlayShown.end() || shown->second) return;
  // A template that failed to load showed nothing: storing it as shown would hide that tip on this phone for good.
  if (!SceneObject::Instantiate(OverlayTemplate(type))) return;
  shown->second = true;
  GlobalConfig::GetInstance()->SetTutorialProgress(type, 1);
}

void ShowFirstVisitTutorial(MAIN_TUTORIAL_TYPE type) {
  if (const auto manager = PlayTutorialManager::Instance()) manager->InstantiateTutorial(type);
}

}  // namespace Trovi
