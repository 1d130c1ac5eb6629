/*
 * Carries out the text events that animation clips raise. Two components listen to the animator on
 * their own object, each for one event name: AniEvent takes "DoEvent" and changes the time scale
 * or records a node's dummy name, while AniEventProcess takes "OnEvent" and plays an effect or
 * passes the fields to a custom handler. Both split the text at commas and let the first field
 * choose which of their data objects parses it. Those objects are made in the constructors and
 * reused from event to event.
 */
#include "ar_hunt/timeline/ani_event_process.h"

#include "ar_hunt/effects/effect_base.h"
#include "ar_hunt/effects/effect_manager.h"
#include "core/util/util.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/scene/time.h"
#include "engine/world/animator.h"

namespace Trovi {
namespace {

using EventType = AniEvent::EventType;

// The kind by name or by number; none for what names no kind that is held.
std::optional<EventType> KindOf(const std::string& field) {
  if (field == "SlowStart") return EventType::SlowStart;
  if (field == "SlowEnd") return EventType::SlowEnd;
  if (field == "NodeStart") return EventType::NodeStart;
  const std::optional<int> number = ParseInt<int>(field);
  // Checked before the cast, so a field such as "3" or "-1" yields no kind and DoEvent returns
  // before its at() lookup.
  if (!number || *number < 0 || *number > 2) return std::nullopt;
  return static_cast<EventType>(*number);
}

// Clip events reach the component of the animator on the same object by the method's name.
template <class Self>
void Listen(Self* self, void (Self::*handler)(const std::string&, const std::string&)) {
  if (const Ref<Animator> animator = self->template GetComponent<Animator>()) animator->OnClipEvent.Add(self, handler);
}

}  // namespace

EventFields SplitEventText(const std::string& text) { return Split(text, ','); }

// The slow-motion events.

void AniEvent::AniEventSlowStartData::Apply() { Time::SetScale(TimeScale); }

void AniEvent::AniEventSlowStartData::Parse(const EventFields& eventDataArray) {
  // Without a scale in the text, TimeScale keeps its last value: "SlowStart" after "SlowStart,0.4"
  // applies 0.4 again.
  if (eventDataArray.size() < 2) return;
  // Read as a float, not narrowed from a double, in which a scale past the float range turns infinite.
  if (const std::optional<float> scale = ParseFloat(eventDataArray[1])) TimeScale = *scale;
}

void AniEvent::AniEventSlowEndData::Apply() { Time::SetScale(1); }

void AniEvent::AniEventNodeStartData::Parse(const EventFields& eventDataArray) {
  // The object is reused, so a missing name has to clear the one that the previous event left.
  DummyName = eventDataArray.size() > 1 ? eventDataArray[1] : std::string();
}

AniEvent::AniEvent() {
  _aniEventDataDic[EventType::SlowStart] = std::make_unique<AniEventSlowStartData>();
  _aniEventDataDic[EventType::SlowEnd] = std::make_unique<AniEventSlowEndData>();
  _aniEventDataDic[EventType::NodeStart] = std::make_unique<AniEventNodeStartData>();
}

void AniEvent::Awake() { Listen(this, &AniEvent::ClipEvent); }

void AniEvent::ClipEvent(const std::string& name, const std::string& text) {
  if (name == "DoEvent") DoEvent(text);
}

void AniEvent::DoEvent(const std::string& eventData) {
  const EventFields fields = SplitEventText(eventData);
  if (fields.empty()) return;
  const std::optional<EventType> kind = KindOf(fields[0]);
  if (!kind) return;
  AniEventDataBase& data = *_aniEventDataDic.at(*kind);
  // Parse goes first because Apply uses what it fills in. The listener comes last and finds the
  // new time scale already set; it is handed the shared object of this kind, which the next such
  // event overwrites.
  data.Parse(fields);
  data.Apply();
  if (OnAniEvent) OnAniEvent(data);
}

const AniEvent::AniEventDataBase* AniEvent::Data(EventType type) const {
  const auto found = _aniEventDataDic.find(type);
  return found == _aniEventDataDic.end() ? nullptr : found->second.get();
}

// The effect events.

Ref<SceneObject> AniEventEffectProcess::GetDummy(const std::string& dummyName) {
  const auto found = _dummyDic.find(dummyName);
  return found != _dummyDic.end() ? found->second : AddDummy(dummyName);
}

Ref<SceneObject> AniEventEffectProcess::AddDummy(const std::string& dummyName) {
  if (_dummyDic.contains(dummyName)) return nullptr;
  const Ref<SceneObject> dummy = Util::GetChildObject(_aniEventProcess.Object(), dummyName);
  // Stored even when null, so a missing name is searched for once and later calls to GetDummy
  // answer from the map.
  _dummyDic[dummyName] = dummy;
  return dummy;
}

void AniEventEffectProcess::Parse(const EventFields& paramArray) {
  // A scene without an effect pool plays nothing: using the missing pool would throw.
  const Ref<EffectManager> manager = EffectManager::Instance();
  // A position event holds the kind, the target and the effect's name, hence three fields. A dummy
  // event puts the attach flag and the dummy's name before the effect's name, hence the five asked
  // for below.
  if (!manager || paramArray.size() < 3) return;
  const std::optional<int> target = ParseInt<int>(paramArray[1]);
  if (!target) return;
  const Ref<SceneObject> carrier = _aniEventProcess.Object();
  ParticlePullSystem::ParticlePullSystemParam& param = ParticlePullSystem::Param();
  if (*target == static_cast<int>(TARGET_TYPE::POSITION_TYPE)) {
    param.SortingOrder = 1;
    manager->Play(paramArray[2], carrier->Position(), &param);
    return;
  }
  if (*target != static_cast<int>(TARGET_TYPE::DUMMY_TYPE) || paramArray.size() < 5) return;
  const std::optional<int> attach = ParseInt<int>(paramArray[2]);
  if (!attach) return;
  Ref<SceneObject> dummy = GetDummy(paramArray[3]);
  if (!dummy) dummy = carrier;
  param.SortingOrder = 1;
  const Ref<SceneObject> effect = manager->Play(paramArray[4], &param);
  if (!effect) return;
  if (*attach != 0) {
    // The parent is set first because the local position and rotation are relative to it: reset
    // afterwards, they put the effect exactly on the dummy.
    effect->SetParent(dummy, true);
    effect->SetLocalPosition({});
    effect->SetLocalRotation(Quaternion());
  } else {
    effect->SetPosition(carrier->Position());
    effect->SetRotation(Quaternion());
  }
  effect->SetLocalScale(1);
}

void AniEventCustomProcess::Parse(const EventFields& paramArray) {
  // The fields are passed on whole, so the handler finds the kind at index 0 and its own values
  // from index 1.
  if (OnCustomEvent) OnCustomEvent(paramArray);
}

AniEventProcess::AniEventProcess() {
  AddAniEventData(EVENT_TYPE::EFFECT_TYPE, std::make_unique<AniEventEffectProcess>(*this));
  AddAniEventData(EVENT_TYPE::CUSTOM_TYPE, std::make_unique<AniEventCustomProcess>(*this));
}

void AniEventProcess::Awake() { Listen(this, &AniEventProcess::ClipEvent); }

void AniEventProcess::ClipEvent(const std::string& name, const std::string& text) {
  if (name == "OnEvent") OnEvent(text);
}

void AniEventProcess::AddAniEventData(EVENT_TYPE eventType, std::unique_ptr<AniEventProcessDataBase> data) {
  // The slot is one less than the kind's number: kind 1 goes to slot 0. A kind without a slot is
  // ignored, and a process already in the slot is replaced and destroyed.
  const int slot = static_cast<int>(eventType) - 1;
  if (slot < 0 || slot >= static_cast<int>(_aniEventProcessDataArray.size())) return;
  _aniEventProcessDataArray[static_cast<size_t>(slot)] = std::move(data);
}

AniEventProcessDataBase* AniEventProcess::GetAniEventProcess(EVENT_TYPE eventType) const {
  // OnEvent casts whatever number the clip's text held, so the range is tested here: 0 gives slot
  // -1 and therefore null, on which OnEvent does nothing.
  const int slot = static_cast<int>(eventType) - 1;
  if (slot < 0 || slot >= static_cast<int>(_aniEventProcessDataArray.size())) return nullptr;
  return _aniEventProcessDataArray[static_cast<size_t>(slot)].get();
}

AniEventCustomProcess* AniEventProcess::GetCustomProcess() const {
  // Also null when AddAniEventData has put a process of another class in the slot.
  return dynamic_cast<AniEventCustomProcess*>(GetAniEventProcess(EVENT_TYPE::CUSTOM_TYPE));
}

void AniEventProcess::OnEvent(const std::string& param) {
  const EventFields fields = SplitEventText(param);
  const std::optional<int> kind = fields.empty() ? std::nullopt : ParseInt<int>(fields[0]);
  if (!kind) return;
  if (AniEventProcessDataBase* process = GetAniEventProcess(static_cast<EVENT_TYPE>(*kind))) process->Parse(fields);
}

}  // namespace Trovi
