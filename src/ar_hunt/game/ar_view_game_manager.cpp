#include "ar_hunt/game/ar_view_game_manager.h"

#include <cmath>

#include "api/hunt.h"
#include "ar_hunt/battle/ar_view_marker.h"
#include "ar_hunt/game/hunt_tutorial.h"
#include "ar_hunt/monsters/ar_view_monster_base.h"
#include "ar_hunt/monsters/fly_leaflet_billboard.h"
#include "ar_hunt/states/hunt_states.h"
#include "ar_hunt/view/gyro_camera.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/sound/sound_center.h"
#include "core/sprite_loader_manager.h"
#include "core/util/image_util.h"
#include "core/util/util.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/particle_system.h"
#include "engine/world/renderer.h"
#include "engine/world/world_view.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "net/command/api_data_base.h"
#include "net/command/web_net.h"
#include "net/command/web_net_manager.h"
#include "net/images/snapshot_download_manager.h"
#include "net/tables/data_table_manager.h"
#include "platform/files.h"
#include "platform/motion.h"
#include "records/tables/battle_tables.h"

namespace Trovi {
namespace {

constexpr const char* kMarkerTemplate = "ui/prefab/arview/ARViewMarker";
constexpr const char* kTargetFolder = "ui/atlas_new/UIARViewMonsterTarget/UIARViewMonsterTarget";
constexpr const char* kExitQuestion =
    "게임을 중단하시겠습니까?\n\n<color=#FF0000>중단할 경우, 소모한 아이템은 돌려받을 수 없습니다.</color>";
constexpr float kMonsterDistance = 7.5f;
constexpr float kRadToDeg = 57.29578f;

struct EffectPlace {
  const char* templatePath;
  Vector3 position;
};
constexpr std::array<EffectPlace, 4> kGradeEffects = {{{"ui/prefab/arview/effects/Grade_Fail", {-210, -193, 0}},
                                                       {"ui/prefab/arview/effects/Grade_Good", {-210, 16, 0}},
                                                       {"ui/prefab/arview/effects/Grade_Great", {222, 134, 0}},
                                                       {"ui/prefab/arview/effects/Grade_Perfect", {0, 213, 0}}}};
constexpr std::array<EffectPlace, 2> kOtherEffects = {{{"ui/prefab/arview/effects/Effect_Second", {-154, -350, 0}},
                                                       {"ui/prefab/arview/effects/Effect_Combo", {0, 317, 0}}}};

// Four hidden instances of the effect, at its place under the group.
void FillPool(SceneObject::List& pool, const EffectPlace& place, Ref<SceneObject> group) {
  for (int i = 0; i < 4; ++i) {
    const Ref<SceneObject> effect = SceneObject::Instantiate(place.templatePath, group);
    effect->SetLocalScale(1);
    effect->SetLocalPosition(place.position);
    effect->SetActive(false);
    pool.push_back(effect);
  }
}

constexpr std::array<const char*, 4> kGradeSounds = {"Miss", "Good", "Great", "Perfect"};

Compass* TheCompass() { return TryUse<Compass>(); }
float CompassHeading() { return TheCompass() ? TheCompass()->TrueHeading() : 0.f; }

std::string ArSound(const std::string& name) { return "sounds/arview/" + name; }

}  // namespace

float ARViewGameManager::AnimCurve(float elapsed) { return 0.8f * Clamp01(elapsed); }

Vector3 ARViewGameManager::GetUserInfoPosition(Vector3 cameraLocalPosition, float heading, float degree) {
  return cameraLocalPosition + Quaternion::Euler({0, degree - heading, 0}) * Vector3::Forward() * kMonsterDistance;
}

std::optional<float> ARViewGameManager::GetMonsterDegreeAndDistance(const std::string& monsterLat,
                                                                    const std::string& monsterLng, GeoPoint user) {
  const auto lat = ParseDouble(monsterLat);
  const auto lng = ParseDouble(monsterLng);
  if (!lat || !lng || !std::isfinite(*lat) || !std::isfinite(*lng)) return std::nullopt;
  const float dLng = static_cast<float>(user.lng) - static_cast<float>(*lng);
  const float dLat = static_cast<float>(user.lat) - static_cast<float>(*lat);
  return std::atan2(dLng, dLat) * kRadToDeg;
}

ARViewGameManager::ARViewGameManager() = default;
ARViewGameManager::~ARViewGameManager() = default;

void ARViewGameManager::Awake() {
  MonoSingleton<ARViewGameManager>::Awake();
  // A hand-off or table row that the hunt cannot be played from would throw in the first frames and strand the
  // player in a hunt with no monster: the player is told, and taken back to the map.
  try {
    _ready = InitGame();
  } catch (const std::exception& error) {
    Log::Error(std::string("AR hunt: the scene cannot start: ") + error.what());
    _ready = false;
  }
  if (!_ready) AbandonHunt("몬스터 정보를 불러오지 못했습니다.");
}

bool ARViewGameManager::InitGame() {
  const Ref<SceneObject> canvas = SceneObject::FindAnywhere("UICanvas");
  _uiARView = canvas ? canvas->GetComponent<HuntScreen>() : nullptr;
  const Ref<SceneObject> camera = SceneObject::FindAnywhere("ARCamera");
  ArCamera = camera ? camera->GetComponent<Camera>() : nullptr;
  if (const Ref<SceneObject> ui = SceneObject::FindAnywhere("UICamera")) UiCamera = ui->GetComponent<Camera>();
  if (!ArCamera) {
    // Said here: the null reference that the placement would throw further on does not say what the scene lacks.
    Log::Error("AR hunt: the scene has no ARCamera");
    return false;
  }
  _battlePos = Util::GetChildObject(camera, "MonsterBattlePos");
  _folder = kTargetFolder;
  _whileEnabled.Add(GyroCamera::TurnOffARCallback(), this, &ARViewGameManager::TurnOffARMode);
  if (Compass* compass = TheCompass()) compass->SetEnabled(true);
  _ownTrueHeading = CompassHeading();
  PlayerData = Row<PlayerDataTable>(1);
  if (!PlayerData) {
    // Said and stopped here: every later step of the hunt would read the missing row through null.
    Log::Error("AR hunt: PlayerDataTable has no row 1");
    return false;
  }
  CreateEffectPools();
  GetCouponImage();
  return true;
}

void ARViewGameManager::Start() {
  if (!_ready) return;
  SetGuideLine();
  _uiARView->SetMonsterHpUI(MonsterObject ? MonsterObject->Hp() : 0);
  ChangeState(STATE::FindingMonster);
  if (_uiARView->CameraCatchImgSpriteRenderer) _uiARView->CameraCatchImgSpriteRenderer->SetSprite(_catchSprite);
  BeginPlay();
}

void ARViewGameManager::SetGuideLine() {
  float perfectLine = 0;
  float goodLine = 0;
  CalcGuideLineValue(perfectLine, goodLine);
  _uiARView->InitGuideLine(perfectLine, goodLine);
}

void ARViewGameManager::Update() {
  if (_curState) _curState->UpdateState();
}

void ARViewGameManager::OnDisable() {
  StopAllRoutines();
  _whileEnabled.End();
  if (Compass* compass = TheCompass()) compass->SetEnabled(false);
}

void ARViewGameManager::OnDestroy() {
  MonoSingleton<ARViewGameManager>::OnDestroy();
  if (_curState) _curState->Destroy();
  // Whatever way the scene is left, a slow motion of the battle must not outlast it.
  Time::SetScale(1);
  HuntHandOff& hunt = HandOff();
  hunt.CurMonsterType = MONSTER_TYPE::None;
  hunt.FixedMonsterCouponData = {};
  _couponImage = nullptr;
}

void ARViewGameManager::AbandonHunt(const std::string& why) {
  ShowNotice(why, Action::Unowned([] { ReturnToMap(); }));
}

// The state machine.

void ARViewGameManager::SetStates(std::unique_ptr<ARViewStateBase> battle) {
  _stateArray[0] = std::make_unique<FindingMonsterState>(_uiARView, this);
  _stateArray[1] = std::move(battle);
  _stateArray[2] = std::make_unique<CatchingMonsterState>(_uiARView, this);
  _stateArray[3] = std::make_unique<EndState>(_uiARView, this);
}

void ARViewGameManager::ChangeState(STATE state) {
  if (state == STATE::MAX) return;
  if (_curState) _curState->ExitState();
  _curState = _stateArray[static_cast<size_t>(state)].get();
  // Stored before the enter step, so that a change made inside it (a lost hunt's catch goes on to End) stands.
  CurStateType = state;
  if (_curState) _curState->EnterState();
}

float ARViewGameManager::UpdateBattleTimer(bool isTutorial) {
  if (_remainingGameTime >= 0 && !isTutorial) _remainingGameTime -= static_cast<float>(Time::UnscaledDelta());
  return _remainingGameTime;
}

void ARViewGameManager::TimeOver() {
  IsMissionSuccess = false;
  ChangeState(STATE::CatchingMontser);
}

void ARViewGameManager::CatchingMonster() {
  // Also ignored while catching: a second blow at HP 0 would restart the catch, its sound and its death animation.
  if (CurStateType == STATE::End || CurStateType == STATE::CatchingMontser) return;
  IsMissionSuccess = true;
  ChangeState(STATE::CatchingMontser);
}

void ARViewGameManager::TurnOffARMode(bool /*enable*/) {
  // Off is for the rest of the hunt: the picture does not come back.
  if (const Ref<SceneObject> toggle = SceneObject::FindAnywhere("AROnOff_Toggle")) toggle->SetActive(false);
  // Only the search gives way to the battle: a change from a running battle would restart it with a full clock.
  if (CurStateType != STATE::FindingMonster) return;
  ChangeState(STATE::Battle);
}

// Leaving.

void ARViewGameManager::LeaveHunt() {
  ApplyLeavingRule();
  // A counter attack's slow motion would otherwise drag out the loading bar on the way to the map.
  Time::SetScale(1);
  ReturnToMap();
}

void ARViewGameManager::OnClickGameExitBtn() {
  // The music changes only once the player has chosen to stop: paused before the question, it stayed silent for
  // the rest of a hunt that the player chose to go on with.
  AskYesNo(kExitQuestion, {this, [this] {
                             SoundCenter::GetInstance()->BGPlaySound("sounds/bgm/rpg_19_loop");
                             SoundCenter::GetInstance()->BGPauseSound(true);
                             LeaveHunt();
                           }});
}

void ARViewGameManager::OnClickBackBtn() {
  if (TroviWebNet::Instance()->Send()) return;
  StopAllRoutines();
  LeaveHunt();
}

Routine ARViewGameManager::WaitForResult(const ApiDataBase* command) {
  _resultAnswered = false;
  co_await Until([&] { return !command->IsInFlight(); });
  if (!_resultAnswered) OnResultFailed();
}

void ARViewGameManager::OnResultFailed() {
  if (_uiARView) _uiARView->ShowBackButton();
}

void ARViewGameManager::ReportTutorial(uint8_t tutorialType) const {
  PlayTutorialManager::RequestSetTutorialStatus(tutorialType, PlayTutorialManager::kComplete);
}

// The stage.

Ref<SceneObject> ARViewGameManager::MakeMonster(const std::string& prefabName) {
  // The table names a figure by its folder; anything but a plain name could reach another template.
  if (!platform::Files::IsPlainName(prefabName)) {
    Log::Error("AR hunt: a monster figure's name that is no plain name: " + prefabName);
    return nullptr;
  }
  const std::string path = Format("Character/{0}/{0}", prefabName);
  // A row naming a figure that the build lacks would otherwise be placed as nothing and read through null.
  if (!Resources::HasTemplate(path)) {
    Log::Error("AR hunt: no monster template " + path);
    return nullptr;
  }
  _monster = SceneObject::Instantiate(path);
  _monsterCollider = _monster->GetComponent<Collider>();
  return _monster;
}

// The scene's default pair is the sheet's "default" sprites, so a normal monster, which asks for them, has no other.
void ARViewGameManager::SetTargetImages(Ref<SceneObject> monster, const std::string& baseName) {
  _catchSprite = SpriteLoaderManager::GetSprite(_folder, ".png", baseName + "_bg");
  _matchSprite = SpriteLoaderManager::GetSprite(_folder, ".png", baseName + "_outline");
  if (!_catchSprite || !_matchSprite) {
    _catchSprite = SpriteLoaderManager::GetSprite(_folder, ".png", "default_bg");
    _matchSprite = SpriteLoaderManager::GetSprite(_folder, ".png", "default_outline");
  }
  const Ref<SceneObject> catchImg = Util::GetChildObject(monster, "CatchImg");
  const Ref<SceneObject> matchImg = Util::GetChildObject(monster, "MatchImg");
  if (!catchImg || !matchImg) return;
  _uiARView->MonsterCatchImgObj = catchImg;
  _uiARView->MonsterMatchImgObj = matchImg;
  if (const auto renderer = catchImg->GetComponent<SpriteRenderer>()) renderer->SetSprite(_catchSprite);
  if (const auto renderer = matchImg->GetComponent<SpriteRenderer>()) renderer->SetSprite(_matchSprite);
  _uiARView->MonsterImgsDic.emplace_back(catchImg, matchImg);
}

std::optional<float> ARViewGameManager::MonsterDegree(GeoPoint user) {
  const HuntHandOff& hunt = HandOff();
  const std::optional<float> degree = GetMonsterDegreeAndDistance(hunt.MonsterLat, hunt.MonsterLng, user);
  _ownTrueHeading = CompassHeading();
  return degree;
}

void ARViewGameManager::UpdateDispUserInfoPosNRotation(Ref<SceneObject> monster, float degree) {
  const float previous = _ownTrueHeading;
  _ownTrueHeading = Util::LerpDegrees(previous, CompassHeading(), static_cast<float>(Time::Delta()) * 2.3f);
  const Vector3 p = GetUserInfoPosition(ArCamera->Object()->LocalPosition(), _ownTrueHeading, degree);
  monster->SetLocalPosition({p.x, monster->LocalPosition().y, p.z});
}

void ARViewGameManager::UpdateNavigationArrow() {
  const Ref<SceneObject> arrow = _uiARView->NavigationArrowObj;
  if (!arrow) return;
  if (CheckMonsterVisibility()) {
    if (arrow->ActiveSelf()) arrow->SetActive(false);
    return;
  }
  if (!arrow->ActiveSelf()) arrow->SetActive(true);
  if (!_monster) return;
  const Ref<SceneObject> camera = ArCamera->Object();
  const Vector3 d = (_monster->Position() - arrow->Position()).Normalized();
  const Vector3 l = camera->Rotation().Inverse() * d;
  const Vector3 f = camera->Rotation() * Vector3(l.x, l.y, 0);
  arrow->SetRotation(Quaternion::LookRotation(f, camera->Rotation() * Vector3::Up()));
}

bool ARViewGameManager::CheckMonsterVisibility() const {
  return _monsterCollider && ArCamera && ArCamera->Sees(_monsterCollider->WorldBounds());
}

TexturePtr ARViewGameManager::RenderToTexture() {
  // The camera's picture and the monster alone. The window is drawn whole, not by layers, so every canvas drawn over
  // the world (the hunt screen, its popups, the tutorial) and every effect stand aside while it is taken.
  const Ref<WorldView> world = SceneObject::FindAnywhere<WorldView>();
  const Ref<Canvas> worldCanvas = world ? world->Object()->GetComponentInParent<Canvas>() : nullptr;
  const int worldOrder = worldCanvas ? worldCanvas->SortingOrder() : 0;
  std::vector<std::pair<Ref<SceneObject>, float>> hidden;
  const auto hide = [&](const Ref<SceneObject>& object) {
    hidden.emplace_back(object, object->Opacity());
    object->SetOpacity(0);
  };
  for (const Ref<Canvas>& canvas : SceneObject::FindAllAnywhere<Canvas>()) {
    if (canvas->SortingOrder() > worldOrder) hide(canvas->Object());
  }
  for (const Ref<ParticleSystem>& effect : SceneObject::FindAllAnywhere<ParticleSystem>()) hide(effect->Object());
  const TexturePtr picture = Screen::Capture();
  for (auto each = hidden.rbegin(); each != hidden.rend(); ++each) each->first->SetOpacity(each->second);
  _screenShotData = ImageUtil::ResizeTexture(picture, 128, 128)->EncodePng();
  return picture;
}

void ARViewGameManager::GuideLinesOf(uint8_t perfectMax, uint8_t goodMin, float& perfectLine, float& goodLine) {
  perfectLine = 1 - AnimCurve(1 - (1 - static_cast<float>(perfectMax) * 0.01f));
  goodLine = 1 - AnimCurve(1 - (1 - static_cast<float>(goodMin) * 0.01f));
}

Routine ARViewGameManager::SetMonsterPos(Ref<SceneObject> monster, float speed) {
  // The figures face their own -z, so unturned they already look at the camera.
  monster->SetLocalRotation(Quaternion());
  // The slide starts where the monster stands under the battle position; a viewport point taken as a local position
  // made it jump before sliding.
  const Vector3 start = monster->LocalPosition();
  for (float t = 0; t <= 1 && monster;) {
    t += static_cast<float>(Time::Delta());
    monster->SetLocalPosition(Lerp(start, Vector3(), speed * t));
    co_await NextFrame();
  }
}

HuntResultParam ARViewGameManager::ResultOf(uint32_t lp, const API::FinishMonsterHuntResponse* reply) {
  _resultAnswered = true;
  const HuntHandOff& hunt = HandOff();
  HuntResultParam param{.Success = IsMissionSuccess, .LP = lp};
  if (reply && hunt.Has(MONSTER_TYPE::Fix)) {
    param.RewardType = static_cast<HuntResultParam::REWARD_TYPE>(hunt.CurFixedMonsterHuntingType);
    param.CouponData = reply->coupon_info;
    param.FixedMonsterLP = reply->increase_leaflet_point;
    param.IsCoupon = reply->is_coupon;
    param.FailCouponTexture = _couponImage;
  }
  return param;
}

void ARViewGameManager::SetMonsterInBattle() {
  if (!_monster) return;
  const Vector2 screen = Screen::Size();
  _battlePos->SetPosition(ArCamera->ScreenToWorld({0.5f * screen.x, 0.38f * screen.y, 4}));
  _monster->SetParent(_battlePos, true);
  if (const auto billboard = _monster->GetComponent<FlyLeafletBillboard>()) billboard->SetEnabled(false);
  StartRoutine(SetMonsterPos(_monster, SlideSpeed()));
}

// Effects.

void ARViewGameManager::CreateEffectPools() {
  const Ref<SceneObject> canvas = _uiARView->Object();
  const Ref<SceneObject> group = canvas ? Util::GetChildObject(canvas, "GradeObjGroup") : nullptr;
  // Without the group the effects would be made at the scene's root, outside the hunt screen's canvas.
  if (!group) return;
  CreateGradeObjs(group);
  CreateOtherEffects(group);
}

void ARViewGameManager::CreateGradeObjs(Ref<SceneObject> group) {
  for (size_t key = 0; key < kGradeEffects.size(); ++key) FillPool(_gradeEffectDic[key], kGradeEffects[key], group);
}

void ARViewGameManager::CreateOtherEffects(Ref<SceneObject> group) {
  for (size_t key = 0; key < kOtherEffects.size(); ++key) FillPool(_otherEffectDic[key], kOtherEffects[key], group);
}

void ARViewGameManager::ShowPooled(SceneObject::List& pool) {
  for (const Ref<SceneObject>& effect : pool) {
    if (!effect || effect->ActiveSelf()) continue;
    effect->SetActive(true);
    const Ref<Animator> animator = effect->GetComponentInChildren<Animator>();
    if (_animationLength <= 0 && animator) {
      _animationLength = static_cast<float>(animator->ClipLength(animator->CurrentState()) - 0.1);
    }
    StartRoutine(ShowFor(effect, _animationLength));
    return;
  }
}

Routine ARViewGameManager::ShowFor(Ref<SceneObject> effect, double seconds) {
  co_await Seconds(seconds);
  if (effect) effect->SetActive(false);
}

void ARViewGameManager::SetGradeEffect(GRADE grade, bool /*combo*/) {
  const auto key = static_cast<size_t>(grade);
  if (key < _gradeEffectDic.size()) ShowPooled(_gradeEffectDic[key]);
}

void ARViewGameManager::SetOtherEffect(EFFECT effect) {
  const auto key = static_cast<size_t>(effect);
  if (key < _otherEffectDic.size()) ShowPooled(_otherEffectDic[key]);
}

void ARViewGameManager::HideAllEffects() {
  for (auto* pools : {&_gradeEffectDic[0], &_gradeEffectDic[1], &_gradeEffectDic[2], &_gradeEffectDic[3],
                      &_otherEffectDic[0], &_otherEffectDic[1]}) {
    for (const Ref<SceneObject>& effect : *pools) {
      if (effect) effect->SetActive(false);
    }
  }
}

void ARViewGameManager::SetPhaseBG(HuntScreen::PHASE_BG_TYPE type, bool enable) { _uiARView->SetPhaseBG(type, enable); }

void ARViewGameManager::CreateMarkerObjs(Ref<SceneObject> parent) {
  for (int i = 0; i < 4; ++i) {
    const Ref<SceneObject> marker = SceneObject::Instantiate(kMarkerTemplate, parent);
    if (const Ref<SceneObject> line = Util::GetChildObject(marker, "Perfectline"))
      _uiARView->Perfectline.push_back(line);
    if (const Ref<SceneObject> line = Util::GetChildObject(marker, "GoodLine")) _uiARView->Goodline.push_back(line);
    marker->SetActive(false);
    _uiARView->MarkerObjList.push_back(marker);
    _uiARView->MarkerScripts.push_back(marker->GetComponent<ARViewMarker>());
    _uiARView->MovingMarkerList.push_back(Util::GetChildObject(marker, ARViewMarker::MOVING_MARKER));
  }
}

void ARViewGameManager::SetMarkerVisible(bool visible) {
  for (const Ref<SceneObject>& marker : _uiARView->MarkerObjList) {
    if (marker) marker->SetActive(visible);
  }
}

void ARViewGameManager::GetCouponImage() {
  const std::string& url = HandOff().FixedMonsterCouponData.cp_image;
  if (url.empty()) return;
  _couponImage = SnapShotDownloadManager::OfScene()->Get(url, {this, &ARViewGameManager::CompleteDownloadCouponImage});
}

void ARViewGameManager::CompleteDownloadCouponImage(const SnapShotDownloadManager::DownLoadCompleteData& data) {
  if (data.Texture) _couponImage = data.Texture;
}

// Grades, damage and score.

ARViewGameManager::GRADE ARViewGameManager::CheckGrade(float timer, int phaseIdx, bool counterAttack) {
  WriteAttackDeltaTimeLog(timer);
  // A phase past the windows would read outside them; the grades fall back on the first phase's.
  if (phaseIdx < 0 || static_cast<size_t>(phaseIdx) >= GameGradeDic.size()) phaseIdx = 0;
  const GRADE grade = GameGradeDic.empty() ? GRADE::FAIL : BattleRules::GradeAt(GameGradeDic[phaseIdx], timer);
  if (grade == GRADE::PERFECT) {
    GradePerfect(counterAttack);
  } else {
    GradeOther(grade, counterAttack);
  }
  _uiARView->SetMonsterHpUI(MonsterObject->Hp());
  if (grade != GRADE::PERFECT) PlayGradeSound(grade);
  return grade;
}

void ARViewGameManager::GradeOther(GRADE grade, bool counterAttack) {
  WriteAttackCountLog(grade);
  if (grade == GRADE::FAIL) {
    _perfectComboCount = 0;
    WriteAttackDamageLog(0);
  } else if (!counterAttack) {
    _perfectComboCount = 0;
    DamageOnMonster(grade, false);
  }
  SetGradeEffect(grade);
}

// A perfect shows itself and sounds before its blow, so that a blow that catches the monster hides it with the rest.
void ARViewGameManager::GradePerfect(bool counterAttack) {
  if (!counterAttack) ++_perfectComboCount;
  WriteAttackCountLog(GRADE::PERFECT);
  SetGradeEffect(GRADE::PERFECT);
  PlayGradeSound(GRADE::PERFECT);
  if (counterAttack) return;
  if (_perfectComboCount == PlayerData->perfect_combo_count) {
    DamageOnMonster(GRADE::PERFECT, true);
    _perfectComboCount = 0;
    SetOtherEffect(EFFECT::Combo);
  } else {
    DamageOnMonster(GRADE::PERFECT, false);
  }
}

void ARViewGameManager::PlayGradeSound(GRADE grade) {
  SoundCenter::GetInstance()->PlaySound(ArSound(kGradeSounds[static_cast<size_t>(grade)]));
}

void ARViewGameManager::DamageOnMonster(GRADE grade, bool criticalDamage) {
  const int power =
      Random::Range(static_cast<int>(PlayerData->attack_power_min), static_cast<int>(PlayerData->attack_power_max) + 1);
  const int damage =
      criticalDamage ? BattleRules::ComboDamageOf(*PlayerData, power) : CalcAdditionalDamagePerGrade(grade, power);
  WriteAttackDamageLog(damage);
  MonsterObject->TakeDamage(damage);
}

int ARViewGameManager::CalcAdditionalDamagePerGrade(GRADE grade, int power) const {
  return BattleRules::DamageOf(*PlayerData, grade, power);
}

int ARViewGameManager::CalcCounterAttackDamage() {
  const int power =
      Random::Range(static_cast<int>(PlayerData->attack_power_min), static_cast<int>(PlayerData->attack_power_max) + 1);
  int sum = 0;
  for (const GRADE grade : CounterAttackDamageList) sum += CalcAdditionalDamagePerGrade(grade, power);
  return sum;
}

void ARViewGameManager::DamageCounterAttack() {
  const int damage = CalcCounterAttackDamage();
  WriteAttackDamageLog(damage);
  MonsterObject->TakeDamage(damage);
  _uiARView->SetMonsterHpUI(MonsterObject->Hp());
}

void ARViewGameManager::TakeCounterDamage() {
  _remainingGameTime -= static_cast<float>(HandOff().BossGameData->counterdamage);
  SuccessCounterAttack = true;
  if (_remainingGameTime < 0) _uiARView->SetTimerUI(0, false);
}

int ARViewGameManager::GetTotalDamageScore() const {
  int sum = 0;
  for (const int32_t damage : _gameAttackDamageLogs) sum += damage;
  return sum;
}

int ARViewGameManager::GetTimeScore() {
  if (_remainingGameTime <= 0) _remainingGameTime = 0;
  return BattleRules::TimeScoreOf(_remainingGameTime);
}

int ARViewGameManager::CalcTotalScore() { return GetTotalDamageScore() + GetTimeScore(); }

}  // namespace Trovi
