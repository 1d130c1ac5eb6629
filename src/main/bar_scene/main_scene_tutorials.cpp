#include "main/bar_scene/main_scene_tutorials.h"

#include "ar_games/token_finding/ui_random_token_popup.h"
#include "core/config/global_config.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/renderer.h"
#include "main/bar_scene/bottom_bars.h"
#include "main/bar_scene/collect_link.h"
#include "main/bar_scene/main_scene_manager.h"
#include "main/bar_scene/tutorial_status.h"
#include "main/tutorial/tutorial_hole.h"
#include "startup/profile/ui_my_profile.h"

namespace Trovi {
namespace {

using TUTORIAL = PlayTutorialManager::TUTORIAL_SCENE;

constexpr Vector2 kTokenPinDummySize{115, 220};
constexpr float kTokenPinLift = 70;
const std::string kTokenPinSheet = PathManager::UI_ATLAS_PATH + "UIMonsterPin/UIMonsterPin";
constexpr char kTokenPinSprite[] = "QRB_token";

uint8_t ReportedType(TUTORIAL tutorial) { return static_cast<uint8_t>(tutorial) + 1; }

Ref<SceneObject> UICanvas() { return SceneObject::FindAnywhere("UICanvas"); }

// The step's texts, one table entry for each of its labels in order.
void SetStepTexts(PlayTutorialManager& manager, int step, const std::vector<std::string>& texts) {
  const auto object = manager.Step(step);
  if (!object) return;
  const auto labels = object->GetComponentsInChildren<Text>(true);
  for (size_t i = 0; i < labels.size() && i < texts.size(); ++i) labels[i]->SetText(texts[i]);
}

}  // namespace

void PlayTutorialManager::MainSceneTutorial::Initialize() {
  TutorialPanelBase::Initialize();
  Manager()->SetTutorialPanel(true);
}

// ---- Wallet

bool& PlayTutorialManager::WalletTutorial::ProgressTutorial() {
  struct Flag {
    bool value = false;
  };
  return PerRun<Flag>().value;
}

void PlayTutorialManager::WalletTutorial::Initialize() {
  TutorialPanelBase::Initialize();
  FindElements();
  Manager()->SetSkipButton(true);
  InitTutorialTexts();
  ShowNoticePopUp(START_MESSAGE, {this, &WalletTutorial::ClickNoticeYesButton},
                  {this, &WalletTutorial::ClickNoticeNoButton});
  ConnectSteps(!PlayerInfo::GetInstnace()->HaveMyWallet());
  Manager()->SetTutorialPanel(true);
}

void PlayTutorialManager::WalletTutorial::FindElements() {
  if (const auto step = Manager()->Step(1)) _tokenPinDummy = step->Parent()->Find("TutorialTokenPinDummy");
  const auto canvas = UICanvas();
  if (!canvas) return;
  _bottomBar = canvas->Find<BlueBottomBar>("BlueBottomBar");
  _createButton = canvas->Find("WalletCreate_Group/Create_Btn");
  _stakingButton = canvas->Find("WalletList_Group/Staking_Btn");
  _barcodeButton = canvas->Find("WalletList_Group/UsingBarcode_Btn");
}

void PlayTutorialManager::WalletTutorial::InitTutorialTexts() {
  const auto manager = Manager();
  manager->SetTutorialStepText(1, StepText(1));
  manager->SetTutorialStepText(2, StepText(2));
  for (const int step : {3, 4}) {
    const auto texts = StepDescriptionDic.find(static_cast<TUTORIAL_TEXT_STEP>(step));
    if (texts != StepDescriptionDic.end()) SetStepTexts(*manager, step, texts->second);
  }
  manager->SetTutorialStepText(6, StepText(5));
  manager->SetTutorialStepText(7, StepText(6));
}

void PlayTutorialManager::WalletTutorial::ConnectSteps(bool withoutWallet) {
  const auto manager = Manager();
  if (withoutWallet) {
    if (_bottomBar) _bottomBar->SetWalletTutorialUI();
    OnStepButton(3, {this, [this, manager] {
                       manager->SetUIRectPos(_barcodeButton, 4);
                       manager->ChangeTutorialStepUI(3);
                     }});
    OnStepButton(4, {this, [this, manager] {
                       if (const auto* collect = _bottomBar ? _bottomBar->GetData("CollectPage") : nullptr) {
                         manager->SetUIRectPos(collect->Button->Object(), 5);
                       }
                       manager->ChangeTutorialStepUI(4);
                     }});
  }
  OnStepButton(6, {this, [this] { _pinPlacer = Manager()->StartRoutine(WaitForMapThenPlacePin()); }});
  // The lit step would cover the popup that the pin opens.
  OnStepButton(7, {this, [this] {
                     Manager()->SetTutorialStepUI(7, false);
                     OpenTutorialTokenPin();
                   }});
}

// The popup offers the dummy pin's token whether or not an airdrop of it runs. With one, its picture and range fill the
// rest of the record, which would otherwise show those of the token opened before.
void PlayTutorialManager::WalletTutorial::OpenTutorialTokenPin() {
  if (const auto& config = GlobalConfig::GetInstance()->Config) {
    for (const auto& airdrop : config->airdropData) {
      if (airdrop.symbol == _tokenSymbol) return UIRandomTokenPopUp::Open(airdrop);
    }
  }
  auto& param = UIRandomTokenPopUp::Param();
  param.Symbol = _tokenSymbol;
  ShowPopup<UIRandomTokenPopUp>(param);
}

void PlayTutorialManager::WalletTutorial::SetCreateButtonUI() {
  Manager()->SetUIRectPos(_createButton, 2);
  // The bottom bar asks at each switch to the wallet page; one pointer waits, whatever the number of switches.
  _stakingPointer.Stop();
  _stakingPointer = Manager()->StartRoutine(PointStakingWhenShown());
}

// The wallet page shows step 3 once the wallet is made; only then has the list, and its button, a place.
Routine PlayTutorialManager::WalletTutorial::PointStakingWhenShown() {
  const auto manager = Manager();
  while (manager && !(manager->Step(3) && manager->Step(3)->ActiveInHierarchy())) co_await NextFrame();
  co_await EndOfFrame();
  if (manager) manager->SetUIRectPos(_stakingButton, 3);
}

void PlayTutorialManager::WalletTutorial::ClickNoticeYesButton() {
  Manager()->SetTutorialStepUI(PlayerInfo::GetInstnace()->HaveMyWallet() ? 6 : 1, true);
}

Routine PlayTutorialManager::WalletTutorial::WaitForMapThenPlacePin() {
  while (!CollectMapShowing()) co_await NextFrame();
  SetTutorialTokenPin();
  Manager()->ChangeTutorialStepUI(6);
}

void PlayTutorialManager::WalletTutorial::SetTutorialTokenPin() {
  _tokenSymbol = PlayerInfo::QRB_SYMBOL;
  const auto owner = CollectOwnerPin();
  const auto camera = Camera::Main();
  // Without the player's pin, a camera or the dummy there is nowhere to stand the pin: each would be read missing.
  if (!owner || !camera || !_tokenPinDummy) {
    return Log::Warning(Format("WalletTutorial: no place for the token pin (pin {0}, camera {1}, dummy {2})",
                               owner != nullptr, camera != nullptr, _tokenPinDummy != nullptr));
  }
  if (_dummyPin) _dummyPin->Destroy();
  _dummyPin = SceneObject::Instantiate(PathManager::MAP_PIN_PATH + TOKEN_PIN_TEMPLATE, owner->Parent());
  _dummyPin->SetPosition(owner->Position());
  if (const auto renderer = _dummyPin->Find<SpriteRenderer>("SpriteRenderer")) {
    renderer->SetSprite(SpriteLoaderManager::GetSprite(kTokenPinSheet, ".png", kTokenPinSprite));
  }

  // The dummy stands over the pin on the tutorial's panel, whose items are placed y down.
  const Vector2 onScreen = camera->WorldToScreen(_dummyPin->Position()).XY();
  const auto panel = _tokenPinDummy->Parent()->Require<RectTransform>();
  const Rect room = panel->ScreenRect();
  const float unitsPerPixel = panel->Size().x / room.width;
  _tokenPinDummy->Set("x", (onScreen.x - room.x) * unitsPerPixel - kTokenPinDummySize.x / 2);
  _tokenPinDummy->Set("y", (room.y + room.height - onScreen.y) * unitsPerPixel - kTokenPinDummySize.y);
  _tokenPinDummy->Set("width", kTokenPinDummySize.x);
  _tokenPinDummy->Set("height", kTokenPinDummySize.y);

  const auto manager = Manager();
  manager->SetUIRectPos(_tokenPinDummy, 7);
  const auto step = manager->Step(7);
  const auto hole = step ? step->GetComponentInChildren<TutorialHole>() : nullptr;
  if (!hole) return;
  const auto window = hole->Object();
  window->Set("y", window->Get("y").AsFloat() - kTokenPinLift);
  // Step 7's button is the hole itself, so that a tap on the lit pin goes on.
  if (const auto button = step->Find("Pin_Btn")) {
    for (const char* property : {"x", "y", "width", "height"}) button->Set(property, window->Get(property));
  }
}

void PlayTutorialManager::WalletTutorial::EndTutorial() {
  // A later tutorial's step 3 is not this one's.
  _stakingPointer.Stop();
  _pinPlacer.Stop();
  ShowAllCollectPins();
  TutorialStatus().wallet = 1;
  TutorialStatus().ar_token = 1;
  Manager()->RequestSetTutorialStatus(ReportedType(TUTORIAL::Wallet), kComplete);
  Manager()->RequestSetTutorialStatus(ReportedType(TUTORIAL::FindingToken), kSkip);
}

void PlayTutorialManager::WalletTutorial::ClickNoticeNoButton() {
  EndTutorial();
  const auto manager = Manager();
  manager->SetTutorialPanel(false);
  UIPopupManager::Instance()->HideAll();
  manager->InitializeTutorialCanvas();
}

void PlayTutorialManager::WalletTutorial::ClickSkipYesButton() {
  // The dummy is the only pin that carries the tutorial's tag.
  if (_dummyPin) _dummyPin->Destroy();
  EndTutorial();
  const auto manager = Manager();
  manager->SetTutorialPanel(false);
  if (const auto scene = MainSceneManager::Instance()) scene->ChangeState(MainSceneManager::PAGE_STATE::CollectPage);
  manager->InitializeTutorialCanvas();
}

// ---- VIP

void PlayTutorialManager::VIPTutorial::Initialize() {
  TutorialPanelBase::Initialize();
  const auto manager = Manager();
  for (const auto& [step, texts] : StepDescriptionDic) {
    if (!texts.empty()) manager->SetTutorialStepText(static_cast<int>(step), texts.front());
  }
  const auto canvas = UICanvas();
  const Ref<UIMyProfile> profile = canvas ? canvas->GetComponentInChildren<UIMyProfile>() : nullptr;
  OnStepButton(1, {this, [manager, profile] {
                     if (profile) profile->SetTutorialUI();
                     manager->ChangeTutorialStepUI(1);
                   }});
  OnStepButton(3, {this, [manager] { manager->ChangeTutorialStepUI(3); }});
  OnStepButton(4, {this, &VIPTutorial::ClickLastStep});
  manager->SetSkipButton(false);
  manager->SetTutorialPanel(true);
  manager->SetTutorialStepUI(1, true);
}

void PlayTutorialManager::VIPTutorial::ClickLastStep() {
  const auto manager = Manager();
  manager->ChangeTutorialStepUI(4);
  TutorialStatus().vip = 1;
  manager->RequestSetTutorialStatus(ReportedType(TUTORIAL::Vip), kComplete);
  // The canvas has no fifth step: left up, the empty panel would stay over the page for the rest of the visit.
  manager->SetTutorialPanel(false);
}

// ---- Token finding, on the main page

bool& PlayTutorialManager::FindingTokenTutorial::ProgressTutorial() {
  struct Flag {
    bool value = false;
  };
  return PerRun<Flag>().value;
}

void PlayTutorialManager::FindingTokenTutorial::InitializeFollowUp() {
  const auto manager = Manager();
  manager->SetSkipButton(false);
  // The loader hid the panel; this canvas's template shows it.
  manager->SetTutorialPanel(true);
  manager->SetTutorialStepText(1, StepText(2));
  const auto canvas = UICanvas();
  const auto qrb = canvas ? canvas->Find("WhiteTopBar/QRB_Panel") : nullptr;
  OnStepButton(1, {this, &FindingTokenTutorial::ClickMainSceneTutorialButton});
  manager->SetUIRectPos(qrb, 1);
  manager->SetTutorialStepUI(1, true);
}

void PlayTutorialManager::FindingTokenTutorial::ClickMainSceneTutorialButton() {
  const auto manager = Manager();
  manager->SetTutorialPanel(false);
  ProgressTutorial() = false;
  TutorialStatus().ar_token = 1;
  manager->InitializeTutorialCanvas();
}

void RegisterMainSceneTutorials() {
  PlayTutorialManager::RegisterTutorial<PlayTutorialManager::MainSceneTutorial>(TUTORIAL::MainScene);
  PlayTutorialManager::RegisterTutorial<PlayTutorialManager::WalletTutorial>(TUTORIAL::Wallet);
  PlayTutorialManager::RegisterTutorial<PlayTutorialManager::VIPTutorial>(TUTORIAL::Vip);
  PlayTutorialManager::RegisterTutorial<PlayTutorialManager::FindingTokenTutorial>(TUTORIAL::FindingToken);
}

}  // namespace Trovi
