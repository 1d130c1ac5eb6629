#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace pugi {
class xml_node;
}

namespace Trovi {

// One moment of a clip's timeline; each kind is a class of its own that reads and writes its own attributes.
class AniEventBase {
 public:
  enum class EVENT_TYPE {
    AniSlowStartEvent,
    AniSlowEndEvent,
    AniNodeStartEvent,
    AniEndEvent,
    AniAttackEvent,
    AniGameResultEvent,
    MAX_TYPE
  };
  // As written in the file.
  static constexpr std::array<std::string_view, 6> EVENT_TYPE_NAME = {"Slow_Start", "Slow_End",   "Node_Start",
                                                                      "Ani_End",    "Ani_Attack", "Game_Result"};

  virtual ~AniEventBase() = default;
  EVENT_TYPE EventType() const { return _eventType; }
  // What the event does by itself as it fires.
  virtual void Apply() const {}
  // Its own attributes, from its "EventInfo" element.
  virtual void Read(const pugi::xml_node& /*curElement*/) {}
  // Appends its "EventInfo" element. The XML library's nodes append into their own document, so none is passed.
  virtual void Write(pugi::xml_node& /*parent*/) const {}

 protected:
  explicit AniEventBase(EVENT_TYPE type) : _eventType(type) {}
  // The element every kind writes: "EventInfo" with the kind's name.
  pugi::xml_node AppendInfo(pugi::xml_node& parent) const;

 private:
  EVENT_TYPE _eventType;
};

// A kind with no attribute of its own.
template <AniEventBase::EVENT_TYPE Type>
class AniEventOf : public AniEventBase {
 public:
  AniEventOf() : AniEventBase(Type) {}
  void Write(pugi::xml_node& parent) const override { AppendInfo(parent); }
};

// Slows every scaled clock of the scene to its "TimeScale".
class AniSlowStartEvent final : public AniEventOf<AniEventBase::EVENT_TYPE::AniSlowStartEvent> {
 public:
  void Apply() const override;
  void Read(const pugi::xml_node& curElement) override;
  void Write(pugi::xml_node& parent) const override;
  float TimeScale() const { return _timeScale; }

 private:
  float _timeScale = 1;
};

// Puts the time scale back to 1.
class AniSlowEndEvent final : public AniEventOf<AniEventBase::EVENT_TYPE::AniSlowEndEvent> {
 public:
  void Apply() const override;
};

// A counter-attack node appears at the model's child named "DummyName".
class AniNodeStartEvent final : public AniEventOf<AniEventBase::EVENT_TYPE::AniNodeStartEvent> {
 public:
  void Read(const pugi::xml_node& curElement) override;
  void Write(pugi::xml_node& parent) const override;
  const std::string& DummyName() const { return _dummyName; }

 private:
  std::string _dummyName;
};

class AniEndEvent final : public AniEventOf<AniEventBase::EVENT_TYPE::AniEndEvent> {};
class AniAttackEvent final : public AniEventOf<AniEventBase::EVENT_TYPE::AniAttackEvent> {};
class AniGameResultEvent final : public AniEventOf<AniEventBase::EVENT_TYPE::AniGameResultEvent> {};

// One clip's timeline: entries at normalised times, in file order, each with its events in firing order.
class AniEventData {
 public:
  struct AniEvent {
    float Time = 0;
    std::vector<std::unique_ptr<AniEventBase>> EventList;  // never empty once read
  };

  explicit AniEventData(std::string aniName) : _aniName(std::move(aniName)) {}
  const std::string& AniName() const { return _aniName; }
  const std::vector<AniEvent>& AniEventList() const { return _aniEventList; }

  // Goes by nesting, not by names: every element under the clip is an entry, every one under an entry an event.
  void Read(const pugi::xml_node& parent);
  // The events of one entry whose kind names one of the six; the others are skipped.
  static std::vector<std::unique_ptr<AniEventBase>> ReadEvent(const pugi::xml_node& parent);
  // One "Event" element per entry; like the events' Write, it needs no document beside the node.
  void Write(pugi::xml_node& parent) const;

 private:
  std::string _aniName;
  std::vector<AniEvent> _aniEventList;
};

// A model's animation-event timeline: per clip, entries fired once per Play as the clip's time passes them. The file
// is XML: AniEvent > Ani Name= > Event Time= > EventInfo EventType= [TimeScale=|DummyName=].
class AniEventDataComponent final : public Component {
 public:
  using EVENT_TYPE = AniEventBase::EVENT_TYPE;
  static constexpr const auto& EVENT_TYPE_NAME = AniEventBase::EVENT_TYPE_NAME;
  using Entry = AniEventData::AniEvent;
  // Returns false to end the pass; what fired in it then fires again.
  using AniEvent = Callback<bool(const AniEventBase&)>;

  // Keeps what it held when the resource is missing or is not a timeline.
  void Load(std::string_view path);
  // Reads the timeline from the file's text; false when it is not XML.
  bool Parse(std::string_view text);
  // Replaces every clip by those under `parent`; a clip without a name is skipped.
  void ReadAniEvent(const pugi::xml_node& parent);
  // Writes the timeline as a file that loads back into the same clips, entries and events.
  void Save(const std::string& path) const;
  // The same text.
  std::string Write() const;
  void Play(const std::string& aniName);
  void AnimatorUpdate(float normalizeTime);
  int GetCurAnimEventCount(EVENT_TYPE eventType) const;
  const std::map<std::string, AniEventData, std::less<>>& AniEventDataList() const { return _aniEventDataList; }
  bool HasClip(const std::string& aniName) const { return _aniEventDataList.contains(aniName); }
  const std::vector<const Entry*>& CurAniEventList() const { return _curAniEventList; }

  AniEvent OnAniEvent;

 private:
  std::map<std::string, AniEventData, std::less<>> _aniEventDataList;
  std::vector<const Entry*> _curAniEventList;  // shares the map's entries
  std::vector<const Entry*> _tempList;
};

}  // namespace Trovi
