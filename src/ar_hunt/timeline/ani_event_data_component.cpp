#include "ar_hunt/timeline/ani_event_data_component.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"

namespace Trovi {
namespace {

using EVENT_TYPE = AniEventBase::EVENT_TYPE;

std::optional<EVENT_TYPE> TypeNamed(std::string_view name) {
  for (size_t i = 0; i < AniEventBase::EVENT_TYPE_NAME.size(); ++i) {
    if (AniEventBase::EVENT_TYPE_NAME[i] == name) return static_cast<EVENT_TYPE>(i);
  }
  return std::nullopt;
}

std::shared_ptr<const AniEventBase> ReadEvent(const pugi::xml_node& element) {
  const auto type = TypeNamed(element.attribute("EventType").as_string());
  if (!type) return nullptr;
  auto event = std::make_shared<AniEventBase>(*type);
  if (*type == EVENT_TYPE::AniSlowStartEvent) event->TimeScale = element.attribute("TimeScale").as_float(1);
  if (*type == EVENT_TYPE::AniNodeStartEvent) event->DummyName = element.attribute("DummyName").as_string();
  return event;
}

// Goes by nesting, not by names: clips under the root, entries under a clip, events under an entry.
std::vector<AniEventDataComponent::AniEvent> ReadClip(const pugi::xml_node& clip) {
  std::vector<AniEventDataComponent::AniEvent> entries;
  for (const pugi::xml_node& entryElement : clip.children()) {
    if (entryElement.type() != pugi::node_element) continue;
    AniEventDataComponent::AniEvent entry;
    entry.Time = entryElement.attribute("Time").as_float();
    for (const pugi::xml_node& eventElement : entryElement.children()) {
      if (eventElement.type() != pugi::node_element) continue;
      if (auto event = ReadEvent(eventElement)) entry.EventList.push_back(std::move(event));
    }
    if (!entry.EventList.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace

void AniEventBase::Apply() const {
  if (_eventType == EVENT_TYPE::AniSlowStartEvent) Time::SetScale(TimeScale);
  if (_eventType == EVENT_TYPE::AniSlowEndEvent) Time::SetScale(1);
}

void AniEventDataComponent::Load(std::string_view path) {
  const std::optional<std::string> text = Resources::LoadText(std::string(path) + ".xml");
  if (!text) return;
  if (!Parse(*text)) Log::Error("The animation timeline " + std::string(path) + " is not XML");
}

bool AniEventDataComponent::Parse(std::string_view text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) return false;
  _aniEventDataList.clear();
  _curAniEventList.clear();
  const pugi::xml_node root = document.document_element();
  for (const pugi::xml_node& clip : root.children()) {
    if (clip.type() != pugi::node_element) continue;
    const std::string name = clip.attribute("Name").as_string();
    if (!name.empty()) _aniEventDataList[name] = ReadClip(clip);
  }
  return true;
}

std::string AniEventDataComponent::Write() const {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = document.append_child("AniEvent");
  for (const auto& [name, entries] : _aniEventDataList) {
    pugi::xml_node clip = root.append_child("Ani");
    clip.append_attribute("Name") = name.c_str();
    for (const AniEvent& entry : entries) {
      pugi::xml_node element = clip.append_child("Event");
      element.append_attribute("Time") = Format("{0}", entry.Time).c_str();
      for (const auto& event : entry.EventList) {
        pugi::xml_node info = element.append_child("EventInfo");
        const EVENT_TYPE type = event->EventType();
        info.append_attribute("EventType") =
            std::string(AniEventBase::EVENT_TYPE_NAME[static_cast<size_t>(type)]).c_str();
        if (type == EVENT_TYPE::AniSlowStartEvent)
          info.append_attribute("TimeScale") = Format("{0}", event->TimeScale).c_str();
        if (type == EVENT_TYPE::AniNodeStartEvent) info.append_attribute("DummyName") = event->DummyName.c_str();
      }
    }
  }
  std::ostringstream text;
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  return text.str();
}

bool AniEventDataComponent::Save(const std::string& path) const {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << Write();
  return static_cast<bool>(file);
}

void AniEventDataComponent::Play(const std::string& aniName) {
  _curAniEventList.clear();
  const auto clip = _aniEventDataList.find(aniName);
  if (clip == _aniEventDataList.end()) return;
  for (const AniEvent& entry : clip->second) _curAniEventList.push_back(&entry);
}

void AniEventDataComponent::AnimatorUpdate(float normalizeTime) {
  if (_curAniEventList.empty()) return;
  _tempList.clear();
  // The list is read afresh at each step: a handler may start another state, whose Play replaces it.
  for (size_t i = 0; i < _curAniEventList.size(); ++i) {
    const AniEvent* entry = _curAniEventList[i];
    if (entry->Time > normalizeTime) continue;
    for (const auto& event : entry->EventList) {
      event->Apply();
      if (OnAniEvent && !OnAniEvent(*event)) return;
    }
    _tempList.push_back(entry);
  }
  std::erase_if(_curAniEventList, [&](const AniEvent* entry) { return std::ranges::count(_tempList, entry) > 0; });
}

int AniEventDataComponent::GetCurAnimEventCount(EVENT_TYPE eventType) const {
  int count = 0;
  for (const AniEvent* entry : _curAniEventList) {
    for (const auto& event : entry->EventList) count += event->EventType() == eventType ? 1 : 0;
  }
  return count;
}

}  // namespace Trovi
