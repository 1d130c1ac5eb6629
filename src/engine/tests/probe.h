/*
 * Records a component's life-cycle hooks in a journal that all probes of one run share, so a test
 * can compare their order across objects as one string.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/base/per_run.h"
#include "engine/scene/component.h"

namespace engine {

// Writes down each hook as "<object>.<hook> ", and lets a test act inside it.
class Probe : public Component {
 public:
  struct Journal {
    std::string text;
    std::function<void(Probe&, const std::string&)> during;
  };

  // Empties the text as it returns it, so the next call gives only later hooks; the during
  // callback stays set.
  static std::string TakeJournal() { return std::exchange(PerRun<Journal>().text, {}); }

  void Note(const std::string& hook) {
    const std::string entry = Object()->Name() + "." + hook;
    PerRun<Journal>().text += entry + " ";
    // Calls a copy, so the callback may replace or clear during while it runs.
    if (const auto during = PerRun<Journal>().during) during(*this, entry);
  }

 private:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
};

}  // namespace engine
