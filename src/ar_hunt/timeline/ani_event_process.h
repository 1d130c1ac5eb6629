#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

class AniEventProcess;

// The texts that clips' own events send: "kind,field,field…", split at every comma.
using EventFields = std::vector<std::string>;
EventFields SplitEventText(const std::string& text);

// What the clip events of a model say: slow motion starts or ends, or a node starts at a dummy.
class AniEvent final : public Component {
 public:
  enum class EventType { SlowStart, SlowEnd, NodeStart, MaxType };

  class AniEventDataBase {
   public:
    virtual ~AniEventDataBase() = default;
    virtual void Apply() {}
    virtual EventType Type() const { return EventType::MaxType; }
    virtual void Parse(const EventFields& /*eventDataArray*/) {}
  };
  class AniEventSlowStartData final : public AniEventDataBase {
   public:
    void Apply() override;
    EventType Type() const override { return EventType::SlowStart; }
    // A text without a number keeps the last one.
    void Parse(const EventFields& eventDataArray) override;
    float TimeScale = 1;
  };
  class AniEventSlowEndData final : public AniEventDataBase {
   public:
    void Apply() override;
    EventType Type() const override { return EventType::SlowEnd; }
  };
  class AniEventNodeStartData final : public AniEventDataBase {
   public:
    EventType Type() const override { return EventType::NodeStart; }
    void Parse(const EventFields& eventDataArray) override;
    std::string DummyName;
  };
  using AniEventCallBack = Callback<void(const AniEventDataBase&)>;

  AniEvent();
  // The clip event's text: the kind by name or number, then its fields. A kind it does not hold is ignored.
  void DoEvent(const std::string& eventData);
  const AniEventDataBase* Data(EventType type) const;

  AniEventCallBack OnAniEvent;

 protected:
  void Awake() override;

 private:
  void ClipEvent(const std::string& name, const std::string& text);

  std::map<EventType, std::unique_ptr<AniEventDataBase>> _aniEventDataDic;
};

// One kind of what an effect's clip events ask for.
class AniEventProcessDataBase {
 public:
  explicit AniEventProcessDataBase(AniEventProcess& owner) : _aniEventProcess(owner) {}
  virtual ~AniEventProcessDataBase() = default;
  virtual void Parse(const EventFields& /*paramArray*/) {}

 protected:
  AniEventProcess& _aniEventProcess;
};

// Plays a pooled effect at the carrier, or on one of its dummies.
class AniEventEffectProcess final : public AniEventProcessDataBase {
 public:
  enum class TARGET_TYPE { DUMMY_TYPE, POSITION_TYPE };
  using AniEventProcessDataBase::AniEventProcessDataBase;

  // A text that lacks its fields, or names no effect that the pool can play, is ignored.
  void Parse(const EventFields& paramArray) override;
  Ref<SceneObject> GetDummy(const std::string& dummyName);
  Ref<SceneObject> AddDummy(const std::string& dummyName);

 private:
  std::map<std::string, Ref<SceneObject>> _dummyDic;  // a miss is kept too, as null
};

// Hands the fields to whoever listens: a pooled effect learns so that its animation is over.
class AniEventCustomProcess final : public AniEventProcessDataBase {
 public:
  using CustomEventCallBack = Callback<void(const EventFields&)>;
  using AniEventProcessDataBase::AniEventProcessDataBase;

  void Parse(const EventFields& paramArray) override;

  CustomEventCallBack OnCustomEvent;
};

// What the clip events of an effect, or of any animated object, ask for: an effect to play, or a custom event.
class AniEventProcess final : public Component {
 public:
  enum class EVENT_TYPE { EFFECT_TYPE = 1, CUSTOM_TYPE = 2, MAX_TYPE = 3 };

  AniEventProcess();
  // The kind is the first field, 1 or 2; any other text is ignored.
  void OnEvent(const std::string& param);
  void AddAniEventData(EVENT_TYPE eventType, std::unique_ptr<AniEventProcessDataBase> aniEventProcessData);
  AniEventProcessDataBase* GetAniEventProcess(EVENT_TYPE eventType) const;
  AniEventCustomProcess* GetCustomProcess() const;

 protected:
  void Awake() override;

 private:
  void ClipEvent(const std::string& name, const std::string& text);

  std::array<std::unique_ptr<AniEventProcessDataBase>, 2> _aniEventProcessDataArray;
};

}  // namespace Trovi
