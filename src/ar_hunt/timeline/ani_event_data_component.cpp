/*
 * Turns XML timelines into per-clip lists of events, writes them back as XML, and fires them as a
 * clip's normalised time passes. Loading runs from Load through Parse and ReadAniEvent down to the
 * single events, and fills a map keyed by clip name. Play then queues pointers to one clip's
 * entries; AnimatorUpdate applies those that are due, reports them to OnAniEvent and takes them
 * off the queue. The queue borrows from the map, so replacing the clips has to empty it first.
 */
#include "ar_hunt/timeline/ani_event_data_component.h"

#include <algorithm>
#include <sstream>

#include <pugixml.hpp>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "platform/files.h"

namespace Trovi {
namespace {

using EVENT_TYPE = AniEventBase::EVENT_TYPE;

std::unique_ptr<AniEventBase> MakeEvent(EVENT_TYPE type) {
  switch (type) {
    case EVENT_TYPE::AniSlowStartEvent:
      return std::make_unique<AniSlowStartEvent>();
    case EVENT_TYPE::AniSlowEndEvent:
      return std::make_unique<AniSlowEndEvent>();
    case EVENT_TYPE::AniNodeStartEvent:
      return std::make_unique<AniNodeStartEvent>();
    case EVENT_TYPE::AniEndEvent:
      return std::make_unique<AniEndEvent>();
    case EVENT_TYPE::AniAttackEvent:
      return std::make_unique<AniAttackEvent>();
    case EVENT_TYPE::AniGameResultEvent:
      return std::make_unique<AniGameResultEvent>();
    case EVENT_TYPE::MAX_TYPE:
      break;
  }
  return nullptr;
}

// The first of the six names that equals the text, case included.
std::unique_ptr<AniEventBase> EventNamed(std::string_view name) {
  // The index in the name table is cast to the kind, so the table and the enum must keep the same
  // order: "Node_Start" stands at 2, the value of AniNodeStartEvent.
  for (size_t i = 0; i < AniEventBase::EVENT_TYPE_NAME.size(); ++i) {
    if (AniEventBase::EVENT_TYPE_NAME[i] == name) return MakeEvent(static_cast<EVENT_TYPE>(i));
  }
  return nullptr;
}

// The XML library reads numbers by the C locale, which the application takes from the desktop: under a decimal comma
// "0.97" read as 0, firing every moment at once, and a slow motion of "0.4" stopped the game.
float Decimal(const pugi::xml_node& element, const char* name, float missing) {
  return ParseFloat(element.attribute(name).as_string()).value_or(missing);
}

std::vector<pugi::xml_node> Elements(const pugi::xml_node& parent) {
  std::vector<pugi::xml_node> elements;
  for (const pugi::xml_node& child : parent.children()) {
    if (child.type() == pugi::node_element) elements.push_back(child);
  }
  return elements;
}

}  // namespace

pugi::xml_node AniEventBase::AppendInfo(pugi::xml_node& parent) const {
  pugi::xml_node info = parent.append_child("EventInfo");
  info.append_attribute("EventType") = std::string(EVENT_TYPE_NAME[static_cast<size_t>(_eventType)]).c_str();
  return info;
}

void AniSlowStartEvent::Apply() const { Time::SetScale(_timeScale); }

void AniSlowStartEvent::Read(const pugi::xml_node& curElement) { _timeScale = Decimal(curElement, "TimeScale", 1); }

void AniSlowStartEvent::Write(pugi::xml_node& parent) const {
  AppendInfo(parent).append_attribute("TimeScale") = Format("{0}", _timeScale).c_str();
}

void AniSlowEndEvent::Apply() const { Time::SetScale(1); }

void AniNodeStartEvent::Read(const pugi::xml_node& curElement) {
  _dummyName = curElement.attribute("DummyName").as_string();
}

void AniNodeStartEvent::Write(pugi::xml_node& parent) const {
  AppendInfo(parent).append_attribute("DummyName") = _dummyName.c_str();
}

void AniEventData::Read(const pugi::xml_node& parent) {
  _aniEventList.clear();
  for (const pugi::xml_node& element : Elements(parent)) {
    // An entry without a readable time gets 0, which makes it due from the start of the clip. One
    // whose events were all skipped is dropped, so no empty entry reaches the queue.
    AniEvent entry{.Time = Decimal(element, "Time", 0), .EventList = ReadEvent(element)};
    if (!entry.EventList.empty()) _aniEventList.push_back(std::move(entry));
  }
}

std::vector<std::unique_ptr<AniEventBase>> AniEventData::ReadEvent(const pugi::xml_node& parent) {
  std::vector<std::unique_ptr<AniEventBase>> events;
  for (const pugi::xml_node& element : Elements(parent)) {
    std::unique_ptr<AniEventBase> event = EventNamed(element.attribute("EventType").as_string());
    if (!event) continue;
    event->Read(element);
    events.push_back(std::move(event));
  }
  return events;
}

void AniEventData::Write(pugi::xml_node& parent) const {
  for (const AniEvent& entry : _aniEventList) {
    pugi::xml_node element = parent.append_child("Event");
    element.append_attribute("Time") = Format("{0}", entry.Time).c_str();
    for (const auto& event : entry.EventList) event->Write(element);
  }
}

void AniEventDataComponent::Load(std::string_view path) {
  // A resource path names no file ending; the text loader takes the file's own.
  const std::optional<std::string> text = Resources::LoadText(std::string(path) + ".xml");
  if (!text) return;
  // A damaged file is said, so that a monster that never reacts has its cause in the log.
  if (!Parse(*text)) Log::Error("The animation timeline " + std::string(path) + " is not XML");
}

bool AniEventDataComponent::Parse(std::string_view text) {
  pugi::xml_document document;
  // The library copies the buffer, so `text` need not outlive the call. A failed parse returns
  // before ReadAniEvent and leaves both the clips and the queue as they were.
  if (!document.load_buffer(text.data(), text.size())) return false;
  ReadAniEvent(document.document_element());
  return true;
}

void AniEventDataComponent::ReadAniEvent(const pugi::xml_node& parent) {
  // The pending entries point into the clips, and would be left pointing at freed ones.
  _curAniEventList.clear();
  _aniEventDataList.clear();
  for (const pugi::xml_node& clip : Elements(parent)) {
    std::string name = clip.attribute("Name").as_string();
    if (name.empty()) continue;
    AniEventData data(name);
    data.Read(clip);
    // A later clip of the same name replaces the earlier one: of two named "Hit", the second one's
    // entries remain. `data` already holds its own copy of the name, so this one can be moved into
    // the key.
    _aniEventDataList.insert_or_assign(std::move(name), std::move(data));
  }
}

std::string AniEventDataComponent::Write() const {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = document.append_child("AniEvent");
  // The map is ordered by name, so clips come out sorted rather than in the order of the file that
  // was read.
  for (const auto& [name, data] : _aniEventDataList) {
    pugi::xml_node clip = root.append_child("Ani");
    clip.append_attribute("Name") = name.c_str();
    data.Write(clip);
  }
  std::ostringstream text;
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  return text.str();
}

void AniEventDataComponent::Save(const std::string& path) const { platform::Files::WriteText(path, Write()); }

void AniEventDataComponent::Play(const std::string& aniName) {
  // Cleared before the lookup, so a name without a timeline also drops what the previous clip had
  // left to fire.
  _curAniEventList.clear();
  const auto clip = _aniEventDataList.find(aniName);
  if (clip == _aniEventDataList.end()) return;
  for (const Entry& entry : clip->second.AniEventList()) _curAniEventList.push_back(&entry);
}

void AniEventDataComponent::AnimatorUpdate(float normalizeTime) {
  if (_curAniEventList.empty()) return;
  _tempList.clear();
  // The list is read afresh at each step: a handler may start another state, whose Play replaces it.
  for (size_t i = 0; i < _curAniEventList.size(); ++i) {
    const Entry* entry = _curAniEventList[i];
    // Passes over an entry that is not due instead of stopping, since nothing sorts the entries by
    // time. With entries at 0.2, 0.9 and 0.5, a call at 0.6 fires the first and the third and
    // leaves 0.9 waiting.
    if (entry->Time > normalizeTime) continue;
    for (const auto& event : entry->EventList) {
      event->Apply();
      // Returns without reaching the erase below, so entries fired earlier in this pass stay
      // queued as well, and a queue that Play refilled from inside the handler is left whole.
      if (OnAniEvent && !OnAniEvent(*event)) return;
    }
    _tempList.push_back(entry);
  }
  std::erase_if(_curAniEventList, [&](const Entry* entry) { return std::ranges::count(_tempList, entry) > 0; });
}

// Counts what is still queued, not what the clip holds: with attacks at 0.3 and 0.7, the count is
// 2 after Play and 1 after an update at 0.5. Asked from a handler, it still includes the entry
// being fired, which leaves the queue only at the end of the pass.
int AniEventDataComponent::GetCurAnimEventCount(EVENT_TYPE eventType) const {
  int count = 0;
  for (const Entry* entry : _curAniEventList) {
    for (const auto& event : entry->EventList) count += event->EventType() == eventType ? 1 : 0;
  }
  return count;
}

}  // namespace Trovi
