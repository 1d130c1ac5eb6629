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

namespace Trovi {

// One moment of a clip's timeline.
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

  explicit AniEventBase(EVENT_TYPE type) : _eventType(type) {}
  virtual ~AniEventBase() = default;
  EVENT_TYPE EventType() const { return _eventType; }
  // What the event does by itself as it fires: the slow-motion kinds set the time scale.
  virtual void Apply() const;

  float TimeScale = 1;    // Slow_Start
  std::string DummyName;  // Node_Start: the model's child that marks the place

 private:
  EVENT_TYPE _eventType;
};

// A model's animation-event timeline: per clip, entries at normalised times, each fired once per Play as the clip's
// time passes it. The file is XML: AniEvent > Ani Name= > Event Time= > EventInfo EventType= [TimeScale=|DummyName=].
class AniEventDataComponent final : public Component {
 public:
  using EVENT_TYPE = AniEventBase::EVENT_TYPE;
  struct AniEvent {
    float Time = 0;
    std::vector<std::shared_ptr<const AniEventBase>> EventList;
  };
  // Returns false to end the pass; what fired in it then fires again.
  using Handler = Callback<bool(const AniEventBase&)>;

  // Keeps what it held when the resource is missing or is not a timeline.
  void Load(std::string_view path);
  // Reads the timeline from the file's text; false when it is not XML.
  bool Parse(std::string_view text);
  // Writes the timeline as a file that loads back into the same clips, entries and events; false when it cannot.
  bool Save(const std::string& path) const;
  // The same text.
  std::string Write() const;
  void Play(const std::string& aniName);
  void AnimatorUpdate(float normalizeTime);
  int GetCurAnimEventCount(EVENT_TYPE eventType) const;
  bool HasClip(const std::string& aniName) const { return _aniEventDataList.contains(aniName); }
  const std::vector<const AniEvent*>& CurAniEventList() const { return _curAniEventList; }

  Handler OnAniEvent;

 private:
  std::map<std::string, std::vector<AniEvent>, std::less<>> _aniEventDataList;
  std::vector<const AniEvent*> _curAniEventList;
  std::vector<const AniEvent*> _tempList;
};

}  // namespace Trovi
