#include <algorithm>
#include <cctype>

#include "ar_hunt/effects/effect_base.h"
#include "ar_hunt/game/ar_view_game_manager.h"
#include "ar_hunt/monsters/ar_boss_monster_states.h"
#include "ar_hunt/monsters/ar_view_boss_monster.h"
#include "ar_hunt/monsters/ar_view_normal_monster.h"
#include "ar_hunt/monsters/fly_leaflet_billboard.h"
#include "ar_hunt/states/hunt_states.h"
#include "ar_hunt/timeline/ani_event_data_component.h"
#include "core/path_manager.h"
#include "core/util/util.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/world/animator.h"
#include "engine/world/collider.h"
#include "net/tables/data_table_manager.h"
#include "platform/files.h"
#include "records/tables/battle_tables.h"

namespace Trovi {
namespace {

using EVENT_TYPE = AniEventBase::EVENT_TYPE;

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool Showing(const Ref<Animator>& anim, std::initializer_list<std::string_view> states) {
  return anim && std::ranges::any_of(states, [&](std::string_view state) { return anim->CurrentState() == state; });
}

}  // namespace

// The base.

void ARViewMonsterBase::Awake() {
  boxCollider = GetComponent<Collider>();
  _anim = Object()->GetComponentInChildren<Animator>();
  // The figures' templates carry no timeline component: it comes with the monster, empty until a file is loaded.
  _aniEventDataComponent = Object()->GetOrAddComponent<AniEventDataComponent>();
}

void ARViewMonsterBase::TakeDamage(int damage) {
  _hp -= damage;
  TakeDamageEffect();
  if (_hp > 0) return;
  SetCatchEffect();
  if (const Ref<ARViewGameManager> manager = ARViewGameManager::Instance()) manager->CatchingMonster();
}

void ARViewMonsterBase::InitAnimationClip(std::span<const char* const> clipNames,
                                          std::span<const char* const> placeholders) {
  if (!_overrideController) return;
  // A model's clips come inside its own template, so its animator's clips stand for the clip folders of its files.
  const std::vector<std::string> clips = _anim->ClipNames();
  for (size_t i = 0; i < placeholders.size() && i < clipNames.size(); ++i) {
    const std::string name = clipNames[i];
    const auto found =
        std::ranges::find_if(clips, [&](const std::string& clip) { return clip == name || clip == Lower(name); });
    if (found != clips.end()) _anim->ReplaceClip(placeholders[i], *found);
  }
}

// The table's model name becomes a resource path, so a name that could climb out of the model's folder is refused.
// The timeline lies beside the model's template, in the folder the hunt loads the model from: resource paths here
// tell letter case apart, and the lower-case folder would hold no timeline, so no game would end.
void ARViewMonsterBase::LoadTimeline(const std::string& modelName) {
  if (!platform::Files::IsPlainName(modelName)) return Log::Warning("AR hunt: no timeline for the model " + modelName);
  _aniEventDataComponent->Load(Format("Character/{0}/anievent", modelName));
}

// The normal monster's states.

class MonsterAnimStateBase : public Tracked {
 public:
  MonsterAnimStateBase(Ref<Animator> anim, ARViewNormalMonster& arViewNormalMonster,
                       Ref<AniEventDataComponent> aniEventDataComponent, std::string aniName)
      : _anim(std::move(anim)),
        _aniEventDataComponent(std::move(aniEventDataComponent)),
        _arViewNormalMonster(arViewNormalMonster),
        _aniName(std::move(aniName)) {}
  virtual ~MonsterAnimStateBase() = default;
  // Makes the clip's entries the timeline's pending ones and hands this state their events.
  virtual void Enter() {
    _aniEventDataComponent->Play(_aniName);
    _aniEventDataComponent->OnAniEvent = {this, &MonsterAnimStateBase::OnAniEvent};
  }
  virtual void Update() {}
  virtual void Exit() {}
  virtual bool OnAniEvent(const AniEventBase& /*aniEvent*/) { return true; }

 protected:
  // Fires the animator's trigger of that name, then enters as every state does.
  void EnterWithTrigger(std::string_view trigger) {
    if (_anim) _anim->SetTrigger(trigger);
    MonsterAnimStateBase::Enter();
  }
  // While the animator shows `state`, the timeline follows its time.
  void Follow(std::string_view state) {
    if (Showing(_anim, {state})) _aniEventDataComponent->AnimatorUpdate(static_cast<float>(_anim->NormalizedTime()));
  }

  Ref<Animator> _anim;
  Ref<AniEventDataComponent> _aniEventDataComponent;
  ARViewNormalMonster& _arViewNormalMonster;
  std::string _aniName;
};

namespace {

class MonsterIdleState final : public MonsterAnimStateBase {
 public:
  using MonsterAnimStateBase::MonsterAnimStateBase;
};

class MonsterHitState final : public MonsterAnimStateBase {
 public:
  using MonsterAnimStateBase::MonsterAnimStateBase;
  void Enter() override { EnterWithTrigger("Hit"); }
  // The controller's hit state carries this name.
  void Update() override { Follow("Hit_1"); }
  bool OnAniEvent(const AniEventBase& aniEvent) override {
    if (aniEvent.EventType() == EVENT_TYPE::AniEndEvent) {
      _arViewNormalMonster.ChangeState(ARViewNormalMonster::AnimationState::Idle);
    }
    return true;
  }
};

class MonsterDieState final : public MonsterAnimStateBase {
 public:
  static constexpr const char* DIE_EFFECT = "Die_Effect";
  MonsterDieState(Ref<Animator> anim, ARViewNormalMonster& arViewNormalMonster,
                  Ref<AniEventDataComponent> aniEventDataComponent, std::string aniName)
      : MonsterAnimStateBase(std::move(anim), arViewNormalMonster, std::move(aniEventDataComponent),
                             std::move(aniName)),
        _dieEffect(Util::GetChildObject(arViewNormalMonster.Object(), DIE_EFFECT)) {}
  void Enter() override { EnterWithTrigger("Die"); }
  void Update() override { Follow("Die"); }
  bool OnAniEvent(const AniEventBase& aniEvent) override {
    if (aniEvent.EventType() != EVENT_TYPE::AniEndEvent || _isGameEnd) return true;
    if (_dieEffect) _dieEffect->SetActive(true);
    EndGame();
    _isGameEnd = true;
    return true;
  }

 private:
  static void EndGame() {
    if (const Ref<ARViewGameManager> manager = ARViewGameManager::Instance()) {
      manager->ChangeState(ARViewGameManager::STATE::End);
    }
  }

  Ref<SceneObject> _dieEffect;
  bool _isGameEnd = false;
};

class MonsterWinState final : public MonsterAnimStateBase {
 public:
  using MonsterAnimStateBase::MonsterAnimStateBase;
  void Enter() override { EnterWithTrigger("Win"); }
  void Update() override { Follow("Win"); }
};

class MonsterSpawnState final : public MonsterAnimStateBase {
 public:
  using MonsterAnimStateBase::MonsterAnimStateBase;
};

template <NamedEnum E>
constexpr auto NamesOf() {
  std::array<const char*, kEnumerators<E>.size()> names{};
  for (size_t i = 0; i < names.size(); ++i) names[i] = kEnumerators<E>[i].name.data();
  return names;
}

constexpr auto kNormalClips = NamesOf<ARViewNormalMonster::OverrideAnimationClipName>();
constexpr auto kNormalPlaceholders = NamesOf<ARViewNormalMonster::EmptyAnimationClipName>();

}  // namespace

// The normal monster.

ARViewNormalMonster::ARViewNormalMonster() = default;
ARViewNormalMonster::~ARViewNormalMonster() = default;

void ARViewNormalMonster::Awake() {
  ARViewMonsterBase::Awake();
  Object()->GetOrAddComponent<FlyLeafletBillboard>();
  Object()->GetOrAddComponent<ARDispUserInfoClick>();
  _tutorialGuide = Util::GetChildObject(Object(), TUTORIAL_GUIDE_PANEL);
  _overrideController =
      _anim && _anim->LoadController(PathManager::ANIMATION_PATH + "Monster/MonsterOverideController");
  monsterAnimStateArray[0] = std::make_unique<MonsterIdleState>(_anim, *this, _aniEventDataComponent, "Idle");
  monsterAnimStateArray[1] = std::make_unique<MonsterHitState>(_anim, *this, _aniEventDataComponent, "Hit");
  monsterAnimStateArray[2] = std::make_unique<MonsterDieState>(_anim, *this, _aniEventDataComponent, "Die");
  monsterAnimStateArray[3] = std::make_unique<MonsterWinState>(_anim, *this, _aniEventDataComponent, "Win");
  monsterAnimStateArray[4] = std::make_unique<MonsterSpawnState>(_anim, *this, _aniEventDataComponent, "Spawn");
}

void ARViewNormalMonster::Init(uint64_t serialNo) {
  const MonsterDataTable* row = Row<MonsterDataTable>(serialNo);
  const std::string model = row ? row->prefab_name : std::string();
  InitAnimationClip(kNormalClips, kNormalPlaceholders);
  LoadTimeline(model);
  ChangeState(AnimationState::Idle);
}

void ARViewNormalMonster::ChangeState(AnimationState state) {
  // Max names no state: it would index past the end of the states.
  if (static_cast<size_t>(state) >= monsterAnimStateArray.size()) return;
  Current().Exit();
  monsterAnimStateArray[static_cast<size_t>(state)]->Enter();
  _curState = state;
}

void ARViewNormalMonster::Update() { Current().Update(); }

void ARViewNormalMonster::SetTutorialGuide(bool visible) {
  if (_tutorialGuide) _tutorialGuide->SetActive(visible);
}

void ARViewNormalMonster::SetCatchEffect() { ChangeState(AnimationState::Die); }

void ARViewNormalMonster::TakeDamageEffect() {
  // Only a model that brought its own hit clip reacts to hits.
  if (_anim && _anim->ClipFor("EmptyHit") != "EmptyHit") ChangeState(AnimationState::Hit);
}

// The boss's states.

ARBossMonsterBaseState::ARBossMonsterBaseState(ARViewBossMonster& bossMonster, Ref<Animator> anim,
                                               Ref<AniEventDataComponent> aniEventDataComponent, std::string animName)
    : _anim(std::move(anim)),
      _aniEventDataComponent(std::move(aniEventDataComponent)),
      _aniName(std::move(animName)),
      _bossMonster(bossMonster) {}

void ARBossMonsterBaseState::Enter(const std::string& /*param*/) {
  _aniEventDataComponent->Play(_aniName);
  _aniEventDataComponent->OnAniEvent = {this, &ARBossMonsterBaseState::OnAniEvent};
}

bool ARBossMonsterBaseState::OnAniEvent(const AniEventBase& /*aniEvent*/) { return true; }

void ARBossMonsterBaseState::Follow(std::initializer_list<std::string_view> states) {
  if (Showing(_anim, states)) _aniEventDataComponent->AnimatorUpdate(static_cast<float>(_anim->NormalizedTime()));
}

namespace {

using BossState = ARViewBossMonster::AnimationState;

// None in the gallery, which shows the boss with no hunt around it; its states then leave the hunt's counters alone.
Ref<ARViewGameManager> Manager() { return ARViewGameManager::Instance(); }

// The animator's integer parameters take the values of the boss's state enumerations.
template <class State>
void SetParameter(const Ref<Animator>& anim, std::string_view name, State value) {
  if (anim) anim->SetInteger(name, static_cast<int>(value));
}

// The battle passes only its own numbers; anything else plays the first one instead of throwing out of the fight.
template <std::integral T = int>
T NumberOr1(const std::string& param) {
  return ParseInt<T>(param).value_or(1);
}

struct BossEvents {
  Event<ARBossMonsterAttackState::StartNode> startNode;
  Event<ARBossMonsterAttackState::EndAttack> endAttack;
  Event<ARBossMonsterEmotionState::EndEmotionAnim> endEmotion;
};

}  // namespace

void ARBossMonsterIdleState::Enter(const std::string& param) {
  _aniName = IDLE + std::to_string(Random::Range(1, IDLE_CNT));
  ARBossMonsterBaseState::Enter(param);
}

void ARBossMonsterIdleState::Update() {
  if (!Showing(_anim, {"Idle_1", "Idle_2"})) return;
  _deltaTime += static_cast<float>(Time::Delta());
  const auto n = static_cast<float>(_anim->NormalizedTime());
  _aniEventDataComponent->AnimatorUpdate(n > 1.1f ? _deltaTime - n : n);
}

bool ARBossMonsterIdleState::OnAniEvent(const AniEventBase& aniEvent) {
  if (aniEvent.EventType() != EVENT_TYPE::AniEndEvent) return true;
  const auto k = static_cast<ARViewBossMonster::IdleState>(Random::Range(0, 2) + 1);
  _aniName = IDLE + std::to_string(static_cast<int>(k));
  SetParameter(_anim, "IdleState", k);
  _deltaTime = 0;
  return false;
}

Event<ARBossMonsterAttackState::StartNode>& ARBossMonsterAttackState::StartNodeEvent() {
  return PerRun<BossEvents>().startNode;
}
Event<ARBossMonsterAttackState::EndAttack>& ARBossMonsterAttackState::EndAttackEvent() {
  return PerRun<BossEvents>().endAttack;
}

void ARBossMonsterAttackState::Enter(const std::string& param) {
  const auto n = static_cast<ARViewBossMonster::AttackState>(NumberOr1(param));
  _aniName = ATTACK + std::to_string(static_cast<int>(n));
  ARBossMonsterBaseState::Enter(param);
  SetParameter(_anim, "AttackState", n);
  if (_anim) _anim->SetTrigger("Attack");
  if (const auto manager = Manager()) {
    manager->TotalCounterAttackCount = _aniEventDataComponent->GetCurAnimEventCount(EVENT_TYPE::AniNodeStartEvent);
  }
}

void ARBossMonsterAttackState::Update() { Follow({"Attack_1", "Attack_2", "Attack_3"}); }

bool ARBossMonsterAttackState::OnAniEvent(const AniEventBase& aniEvent) {
  switch (aniEvent.EventType()) {
    case EVENT_TYPE::AniEndEvent:
      _bossMonster.ChangeState(BossState::IDLE_STATE, "");
      if (const auto manager = Manager()) manager->CurCounterAttackCount = 0;
      EndAttackEvent()();
      break;
    case EVENT_TYPE::AniNodeStartEvent:
      StartNodeEvent()(_bossMonster.GetDummy(static_cast<const AniNodeStartEvent&>(aniEvent).DummyName()));
      break;
    case EVENT_TYPE::AniAttackEvent:
      Time::SetScale(1);
      break;
    default:
      break;
  }
  return true;
}

ARBossMonsterDamageState::ARBossMonsterDamageState(ARViewBossMonster& bossMonster, Ref<Animator> anim,
                                                   Ref<AniEventDataComponent> aniEventDataComponent,
                                                   std::string animName)
    : ARBossMonsterBaseState(bossMonster, std::move(anim), std::move(aniEventDataComponent), std::move(animName)),
      _edgeFlashEffect(bossMonster.Object()->GetComponentInChildren<EdgeFlashEffect>()) {}

void ARBossMonsterDamageState::Enter(const std::string& param) {
  _aniName = DAMAGE;
  ARBossMonsterBaseState::Enter(param);
  if (_anim) _anim->SetTrigger("Damage");
  if (_edgeFlashEffect) _edgeFlashEffect->Flash();
}

void ARBossMonsterDamageState::Update() { Follow({"Damage"}); }

bool ARBossMonsterDamageState::OnAniEvent(const AniEventBase& aniEvent) {
  if (aniEvent.EventType() == EVENT_TYPE::AniEndEvent) _bossMonster.ChangeState(BossState::IDLE_STATE, "");
  return true;
}

Event<ARBossMonsterEmotionState::EndEmotionAnim>& ARBossMonsterEmotionState::EndEmotionAnimEvent() {
  return PerRun<BossEvents>().endEmotion;
}

void ARBossMonsterEmotionState::Enter(const std::string& param) {
  // The first emotion's clip goes with its animator value: the raw text would name a clip without entries, whose end
  // never came, and the boss stayed in this state through every later phase change.
  _aniName = EMOTION + (ParseInt<uint8_t>(param) ? param : "1");
  _phase = static_cast<uint8_t>(NumberOr1<uint8_t>(param) + 1);
  Time::SetScale(1);
  SetParameter(_anim, "EmotionState", static_cast<ARViewBossMonster::EmotionState>(_phase - 1));
  if (_anim) _anim->SetTrigger("Emotion");
  ARBossMonsterBaseState::Enter(param);
}

void ARBossMonsterEmotionState::Update() { Follow({"Emotion_1", "Emotion_2"}); }

bool ARBossMonsterEmotionState::OnAniEvent(const AniEventBase& aniEvent) {
  if (aniEvent.EventType() == EVENT_TYPE::AniEndEvent) {
    _bossMonster.ChangeState(BossState::IDLE_STATE, "");
    EndEmotionAnimEvent()();
    return false;
  }
  const auto manager = Manager();
  if (aniEvent.EventType() == EVENT_TYPE::AniAttackEvent && manager) {
    using enum HuntScreen::PHASE_BG_TYPE;
    if (_phase == 3) {
      manager->SetPhaseBG(Phase2, false);
      manager->SetPhaseBG(Phase3, true);
    } else if (_phase == 2) {
      manager->SetPhaseBG(Phase2, true);
    }
  }
  return true;
}

void ARBossMonsterEscapeState::Enter(const std::string& param) {
  if (_anim) _anim->SetTrigger("Escape");
  ARBossMonsterBaseState::Enter(param);
}

void ARBossMonsterEscapeState::Update() { Follow({"Escape"}); }

bool ARBossMonsterEscapeState::OnAniEvent(const AniEventBase& aniEvent) {
  if (aniEvent.EventType() == EVENT_TYPE::AniGameResultEvent && !isGameEnd) {
    if (const auto manager = Manager()) manager->ChangeState(ARViewGameManager::STATE::End);
    isGameEnd = true;
  }
  return true;
}

namespace {

constexpr auto kBossClips = NamesOf<ARViewBossMonster::OverrideAnimationClipName>();
constexpr auto kBossPlaceholders = NamesOf<ARViewBossMonster::EmptyAnimationClipName>();
static_assert(kBossClips.size() == static_cast<size_t>(ARViewBossMonster::OverrideAnimationClipName::Max));

}  // namespace

// The boss.

ARViewBossMonster::ARViewBossMonster() = default;
ARViewBossMonster::~ARViewBossMonster() = default;

void ARViewBossMonster::Awake() {
  ARViewMonsterBase::Awake();
  Object()->GetOrAddComponent<FlyLeafletBillboard>();
  Object()->GetOrAddComponent<ARDispUserInfoClick>();
  _overrideController =
      _anim && _anim->LoadController(PathManager::ANIMATION_PATH + "Monster/BossMonsterOverrideController");
  for (size_t i = 0; i < _dummyArray.size(); ++i) _dummyArray[i] = Util::GetChildObject(Object(), _dummyNameArray[i]);
  _stateArray[0] = std::make_unique<ARBossMonsterIdleState>(*this, _anim, _aniEventDataComponent, "Idle");
  _stateArray[1] = std::make_unique<ARBossMonsterAttackState>(*this, _anim, _aniEventDataComponent, "Attack");
  _stateArray[2] = std::make_unique<ARBossMonsterDamageState>(*this, _anim, _aniEventDataComponent, "Hit");
  _stateArray[3] = std::make_unique<ARBossMonsterEmotionState>(*this, _anim, _aniEventDataComponent, "Emotion");
  _stateArray[4] = std::make_unique<ARBossMonsterEscapeState>(*this, _anim, _aniEventDataComponent, "Escape");
}

void ARViewBossMonster::Init(uint64_t monsterNo) {
  const MonsterDataTable* row = Row<MonsterDataTable>(monsterNo);
  MonsterName = row ? row->prefab_name : std::string();
  InitAnimationClip(kBossClips, kBossPlaceholders);
  LoadTimeline(MonsterName);
  ChangeState(AnimationState::IDLE_STATE, "");
}

void ARViewBossMonster::ChangeState(AnimationState state, const std::string& param) {
  const auto index = static_cast<size_t>(state);
  if (index >= _stateArray.size()) return;  // MAX_STATE names no state: it would index past the end of the states
  if (_curState && state == _stateType) return;
  if (_curState) _curState->Exit();
  _stateType = state;
  _curState = _stateArray[index].get();
  _curState->Enter(param);
}

void ARViewBossMonster::Update() {
  if (_curState) _curState->Update();
}

void ARViewBossMonster::LateUpdate() {
  if (_curState) _curState->LateUpdate();
}

Ref<SceneObject> ARViewBossMonster::GetDummy(DUMMY_TYPE type) const {
  const auto index = static_cast<size_t>(type);
  return index < _dummyArray.size() ? _dummyArray[index] : nullptr;  // MAX_TYPE names none: it would read past them
}

Ref<SceneObject> ARViewBossMonster::GetDummy(const std::string& dummyName) const {
  for (size_t i = 0; i < _dummyNameArray.size(); ++i) {
    if (dummyName == _dummyNameArray[i]) return _dummyArray[i];
  }
  return nullptr;
}

float ARViewBossMonster::GetEmotionAniNormalizeTime() const {
  return Showing(_anim, {"Emotion_1", "Emotion_2"}) ? static_cast<float>(_anim->NormalizedTime()) : -1.f;
}

float ARViewBossMonster::GetDamageAniNormalizeTime() const {
  return Showing(_anim, {"Damage"}) ? static_cast<float>(_anim->NormalizedTime()) : -1.f;
}

void ARViewBossMonster::SetCatchEffect() { ChangeState(AnimationState::ESCAPE_STATE, ""); }

}  // namespace Trovi
