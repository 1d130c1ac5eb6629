#include <algorithm>
#include <cctype>

#include "ar_hunt/effects/effect_base.h"
#include "ar_hunt/game/ar_view_game_manager.h"
#include "ar_hunt/monsters/ar_view_boss_monster.h"
#include "ar_hunt/monsters/ar_view_normal_monster.h"
#include "ar_hunt/monsters/fly_leaflet_billboard.h"
#include "ar_hunt/states/hunt_states.h"
#include "ar_hunt/timeline/ani_event_data_component.h"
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
  _aniEventDataComponent = Object()->GetOrAddComponent<AniEventDataComponent>();
}

void ARViewMonsterBase::TakeDamage(int damage) {
  _hp -= damage;
  TakeDamageEffect();
  if (_hp > 0) return;
  SetCatchEffect();
  if (const Ref<ARViewGameManager> manager = ARViewGameManager::Instance()) manager->CatchingMonster();
}

void ARViewMonsterBase::InstallClips(std::span<const char* const> clipNames,
                                     std::span<const char* const> placeholders) {
  if (!_anim) return;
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
void ARViewMonsterBase::LoadTimeline(const std::string& modelName) {
  if (!platform::Files::IsPlainName(modelName)) return Log::Warning("AR hunt: no timeline for the model " + modelName);
  _aniEventDataComponent->Load(Format("Character/{0}/anievent", modelName));
}

// The normal monster's states.

class MonsterAnimStateBase : public Tracked {
 public:
  MonsterAnimStateBase(ARViewNormalMonster& owner, std::string aniName, std::string trigger = {})
      : _owner(owner), _aniName(std::move(aniName)), _trigger(std::move(trigger)) {}
  virtual void Enter() {
    if (!_trigger.empty() && _owner.Anim()) _owner.Anim()->SetTrigger(_trigger);
    _owner.Timeline()->OnAniEvent = {this, &MonsterAnimStateBase::OnAniEvent};
    _owner.Timeline()->Play(_aniName);
  }
  // While the animator shows `_watched`, the timeline follows its time.
  virtual void Update() {
    if (!_watched.empty() && Showing(_owner.Anim(), {_watched})) {
      _owner.Timeline()->AnimatorUpdate(static_cast<float>(_owner.Anim()->NormalizedTime()));
    }
  }
  virtual bool OnAniEvent(const AniEventBase& /*event*/) { return true; }

 protected:
  ARViewNormalMonster& _owner;
  std::string _aniName;
  std::string _trigger;
  std::string _watched;
};

namespace {

class MonsterHitState final : public MonsterAnimStateBase {
 public:
  explicit MonsterHitState(ARViewNormalMonster& owner) : MonsterAnimStateBase(owner, "Hit", "Hit") {
    _watched = "Hit_1";
  }
  bool OnAniEvent(const AniEventBase& event) override {
    if (event.EventType() == EVENT_TYPE::AniEndEvent) _owner.ChangeState(ARViewNormalMonster::AnimationState::Idle);
    return true;
  }
};

class MonsterDieState final : public MonsterAnimStateBase {
 public:
  explicit MonsterDieState(ARViewNormalMonster& owner) : MonsterAnimStateBase(owner, "Die", "Die") {
    _watched = "Die";
    _dieEffect = Util::GetChildObject(owner.Object(), "Die_Effect");
  }
  bool OnAniEvent(const AniEventBase& event) override {
    if (event.EventType() != EVENT_TYPE::AniEndEvent || _isGameEnd) return true;
    if (_dieEffect) _dieEffect->SetActive(true);
    if (const Ref<ARViewGameManager> manager = ARViewGameManager::Instance()) {
      manager->ChangeState(ARViewGameManager::STATE::End);
    }
    _isGameEnd = true;
    return true;
  }

 private:
  Ref<SceneObject> _dieEffect;
  bool _isGameEnd = false;
};

class MonsterWinState final : public MonsterAnimStateBase {
 public:
  explicit MonsterWinState(ARViewNormalMonster& owner) : MonsterAnimStateBase(owner, "Win", "Win") { _watched = "Win"; }
};

constexpr std::array<const char*, 5> kNormalClips = {"Idle", "Hit", "Die", "Win", "Spawn"};
constexpr std::array<const char*, 4> kNormalPlaceholders = {"EmptyIdle", "EmptyHit", "EmptyDie", "EmptyWin"};

}  // namespace

// The normal monster.

ARViewNormalMonster::ARViewNormalMonster() = default;
ARViewNormalMonster::~ARViewNormalMonster() = default;

void ARViewNormalMonster::Awake() {
  ARViewMonsterBase::Awake();
  Object()->GetOrAddComponent<FlyLeafletBillboard>();
  Object()->GetOrAddComponent<ARDispUserInfoClick>();
  _tutorialGuide = Util::GetChildObject(Object(), TUTORIAL_GUIDE_PANEL);
  if (_anim) _anim->LoadController(kController);
  _monsterAnimStateArray[0] = std::make_unique<MonsterAnimStateBase>(*this, "Idle");
  _monsterAnimStateArray[1] = std::make_unique<MonsterHitState>(*this);
  _monsterAnimStateArray[2] = std::make_unique<MonsterDieState>(*this);
  _monsterAnimStateArray[3] = std::make_unique<MonsterWinState>(*this);
  _monsterAnimStateArray[4] = std::make_unique<MonsterAnimStateBase>(*this, "Spawn");
}

void ARViewNormalMonster::Init(uint64_t serialNo) {
  const MonsterDataTable* row = Row<MonsterDataTable>(serialNo);
  const std::string model = row ? row->prefab_name : std::string();
  InstallClips(kNormalClips, kNormalPlaceholders);
  LoadTimeline(model);
  ChangeState(AnimationState::Idle);
}

void ARViewNormalMonster::ChangeState(AnimationState state) {
  const auto index = static_cast<size_t>(state);
  if (index >= _monsterAnimStateArray.size()) return;
  _curState = state;
  _stateEntered = true;
  _monsterAnimStateArray[index]->Enter();
}

void ARViewNormalMonster::Update() {
  if (_stateEntered) _monsterAnimStateArray[static_cast<size_t>(_curState)]->Update();
}

void ARViewNormalMonster::SetTutorialGuide(bool visible) {
  if (_tutorialGuide) _tutorialGuide->SetActive(visible);
}

void ARViewNormalMonster::SetCatchEffect() { ChangeState(AnimationState::Die); }

void ARViewNormalMonster::TakeDamageEffect() {
  // Only a model that brought its own hit clip reacts to hits.
  if (_anim && _anim->ClipFor("EmptyHit") != "EmptyHit") ChangeState(AnimationState::Hit);
}

// The boss's states.

class ARBossMonsterBaseState : public Tracked {
 public:
  ARBossMonsterBaseState(ARViewBossMonster& boss, std::string aniName) : _boss(boss), _aniName(std::move(aniName)) {}
  virtual void Enter(const std::string& /*param*/) { BaseEnter(); }
  virtual void Update() {}
  virtual bool OnAniEvent(const AniEventBase& /*event*/) { return true; }

 protected:
  void BaseEnter() {
    _boss.Timeline()->Play(_aniName);
    _boss.Timeline()->OnAniEvent = {this, &ARBossMonsterBaseState::OnAniEvent};
  }
  void Follow(std::initializer_list<std::string_view> states) {
    if (Showing(_boss.Anim(), states)) {
      _boss.Timeline()->AnimatorUpdate(static_cast<float>(_boss.Anim()->NormalizedTime()));
    }
  }
  Ref<Animator> Anim() const { return _boss.Anim(); }
  static Ref<ARViewGameManager> Manager() { return ARViewGameManager::Instance(); }

  ARViewBossMonster& _boss;
  std::string _aniName;
};

namespace {

using BossState = ARViewBossMonster::AnimationState;

class ARBossMonsterIdleState final : public ARBossMonsterBaseState {
 public:
  static constexpr int IDLE_CNT = 2;
  explicit ARBossMonsterIdleState(ARViewBossMonster& boss) : ARBossMonsterBaseState(boss, "Idle") {}
  void Enter(const std::string& /*param*/) override {
    _aniName = "Idle_" + std::to_string(Random::Range(1, IDLE_CNT));
    BaseEnter();
  }
  void Update() override {
    if (!Showing(Anim(), {"Idle_1", "Idle_2"})) return;
    _deltaTime += static_cast<float>(Time::Delta());
    const auto n = static_cast<float>(Anim()->NormalizedTime());
    _boss.Timeline()->AnimatorUpdate(n > 1.1f ? _deltaTime - n : n);
  }
  bool OnAniEvent(const AniEventBase& event) override {
    if (event.EventType() != EVENT_TYPE::AniEndEvent) return true;
    const int k = Random::Range(0, 2) + 1;
    _aniName = "Idle_" + std::to_string(k);
    if (Anim()) Anim()->SetInteger("IdleState", k);
    _deltaTime = 0;
    return false;
  }

 private:
  float _deltaTime = 0;
};

class ARBossMonsterAttackState final : public ARBossMonsterBaseState {
 public:
  explicit ARBossMonsterAttackState(ARViewBossMonster& boss) : ARBossMonsterBaseState(boss, "Attack") {}
  void Enter(const std::string& param) override {
    const int n = ParseInt<int>(param).value_or(1);
    _aniName = "Attack_" + std::to_string(n);
    BaseEnter();
    if (Anim()) {
      Anim()->SetInteger("AttackState", n);
      Anim()->SetTrigger("Attack");
    }
    if (const auto manager = Manager()) {
      manager->TotalCounterAttackCount = _boss.Timeline()->GetCurAnimEventCount(EVENT_TYPE::AniNodeStartEvent);
    }
  }
  void Update() override { Follow({"Attack_1", "Attack_2", "Attack_3"}); }
  bool OnAniEvent(const AniEventBase& event) override {
    switch (event.EventType()) {
      case EVENT_TYPE::AniEndEvent:
        _boss.ChangeState(BossState::IDLE_STATE, "");
        if (const auto manager = Manager()) manager->CurCounterAttackCount = 0;
        ARViewBossMonster::EndAttackEvent()();
        break;
      case EVENT_TYPE::AniNodeStartEvent:
        ARViewBossMonster::StartNodeEvent()(_boss.GetDummy(static_cast<const AniNodeStartEvent&>(event).DummyName()));
        break;
      case EVENT_TYPE::AniAttackEvent:
        Time::SetScale(1);
        break;
      default:
        break;
    }
    return true;
  }
};

class ARBossMonsterDamageState final : public ARBossMonsterBaseState {
 public:
  explicit ARBossMonsterDamageState(ARViewBossMonster& boss)
      : ARBossMonsterBaseState(boss, "Damage"),
        _edgeFlashEffect(boss.Object()->GetComponentInChildren<EdgeFlashEffect>()) {}
  void Enter(const std::string& /*param*/) override {
    BaseEnter();
    if (Anim()) Anim()->SetTrigger("Damage");
    if (_edgeFlashEffect) _edgeFlashEffect->Flash();
  }
  void Update() override { Follow({"Damage"}); }
  bool OnAniEvent(const AniEventBase& event) override {
    if (event.EventType() == EVENT_TYPE::AniEndEvent) _boss.ChangeState(BossState::IDLE_STATE, "");
    return true;
  }

 private:
  Ref<EdgeFlashEffect> _edgeFlashEffect;
};

class ARBossMonsterEmotionState final : public ARBossMonsterBaseState {
 public:
  explicit ARBossMonsterEmotionState(ARViewBossMonster& boss) : ARBossMonsterBaseState(boss, "Emotion") {}
  void Enter(const std::string& param) override {
    _aniName = "Emotion_" + param;
    _phase = static_cast<uint8_t>(ParseInt<int>(param).value_or(1) + 1);
    Time::SetScale(1);
    if (Anim()) {
      Anim()->SetInteger("EmotionState", _phase - 1);
      Anim()->SetTrigger("Emotion");
    }
    BaseEnter();
  }
  void Update() override { Follow({"Emotion_1", "Emotion_2"}); }
  bool OnAniEvent(const AniEventBase& event) override {
    if (event.EventType() == EVENT_TYPE::AniEndEvent) {
      _boss.ChangeState(BossState::IDLE_STATE, "");
      ARViewBossMonster::EndEmotionAnimEvent()();
      return false;
    }
    const auto manager = Manager();
    if (event.EventType() == EVENT_TYPE::AniAttackEvent && manager) {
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

 private:
  uint8_t _phase = 2;
};

class ARBossMonsterEscapeState final : public ARBossMonsterBaseState {
 public:
  explicit ARBossMonsterEscapeState(ARViewBossMonster& boss) : ARBossMonsterBaseState(boss, "Escape") {}
  void Enter(const std::string& /*param*/) override {
    if (Anim()) Anim()->SetTrigger("Escape");
    BaseEnter();
  }
  void Update() override { Follow({"Escape"}); }
  bool OnAniEvent(const AniEventBase& event) override {
    if (event.EventType() == EVENT_TYPE::AniGameResultEvent && !_isGameEnd) {
      _isGameEnd = true;
      if (const auto manager = Manager()) manager->ChangeState(ARViewGameManager::STATE::End);
    }
    return true;
  }

 private:
  bool _isGameEnd = false;
};

constexpr std::array<const char*, 10> kBossClips = {"Idle_1",   "Idle_2",   "Damage",   "Escape",    "Win",
                                                    "Attack_1", "Attack_2", "Attack_3", "Emotion_1", "Emotion_2"};
constexpr std::array<const char*, 10> kBossPlaceholders = {
    "EmptyIdle_1",   "EmptyIdle_2",   "EmptyDamage",   "EmptyEscape",    "EmptyWin",
    "EmptyAttack_1", "EmptyAttack_2", "EmptyAttack_3", "EmptyEmotion_1", "EmptyEmotion_2"};

struct BossEvents {
  Event<void(Ref<SceneObject>)> startNode;
  Event<void()> endAttack;
  Event<void()> endEmotion;
};

}  // namespace

// The boss.

Event<void(Ref<SceneObject>)>& ARViewBossMonster::StartNodeEvent() { return PerRun<BossEvents>().startNode; }
Event<void()>& ARViewBossMonster::EndAttackEvent() { return PerRun<BossEvents>().endAttack; }
Event<void()>& ARViewBossMonster::EndEmotionAnimEvent() { return PerRun<BossEvents>().endEmotion; }

ARViewBossMonster::ARViewBossMonster() = default;
ARViewBossMonster::~ARViewBossMonster() = default;

void ARViewBossMonster::Awake() {
  ARViewMonsterBase::Awake();
  Object()->GetOrAddComponent<FlyLeafletBillboard>();
  Object()->GetOrAddComponent<ARDispUserInfoClick>();
  if (_anim) _anim->LoadController(kController);
  for (size_t i = 0; i < _dummyArray.size(); ++i) _dummyArray[i] = Util::GetChildObject(Object(), _dummyNameArray[i]);
  _stateArray[0] = std::make_unique<ARBossMonsterIdleState>(*this);
  _stateArray[1] = std::make_unique<ARBossMonsterAttackState>(*this);
  _stateArray[2] = std::make_unique<ARBossMonsterDamageState>(*this);
  _stateArray[3] = std::make_unique<ARBossMonsterEmotionState>(*this);
  _stateArray[4] = std::make_unique<ARBossMonsterEscapeState>(*this);
}

void ARViewBossMonster::Init(uint64_t monsterNo) {
  const MonsterDataTable* row = Row<MonsterDataTable>(monsterNo);
  MonsterName = row ? row->prefab_name : std::string();
  InstallClips(kBossClips, kBossPlaceholders);
  LoadTimeline(MonsterName);
  ChangeState(AnimationState::IDLE_STATE, "");
}

void ARViewBossMonster::ChangeState(AnimationState state, const std::string& param) {
  const auto index = static_cast<size_t>(state);
  if (index >= _stateArray.size()) return;
  if (_curState && state == _stateType) return;
  _stateType = state;
  _curState = _stateArray[index].get();
  _curState->Enter(param);
}

void ARViewBossMonster::Update() {
  if (_curState) _curState->Update();
}

Ref<SceneObject> ARViewBossMonster::GetDummy(DUMMY_TYPE type) const {
  const auto index = static_cast<size_t>(type);
  return index < _dummyArray.size() ? _dummyArray[index] : nullptr;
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
