#include "platform/desktop/desktop_hints_toast.h"

#include <deque>

#include "engine/base/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "platform/desktop/head_up_toast.h"
#include "platform/settings.h"

namespace platform {
namespace {

using namespace engine;

// A toast stays four seconds; the next hint waits a little longer, so that none replaces another.
constexpr double kHintSeconds = 4.5;

struct Said {
  const char* key;
  const char* title;
  const char* message;
};

Said Text(DesktopHints::Hint hint) {
  switch (hint) {
    case DesktopHints::Hint::Walk:
      return {"desktop_hint_walk", "걷기", "방향키로 걸어요. Shift를 함께 누르면 열 배 빨라요."};
    case DesktopHints::Hint::Turn:
      return {"desktop_hint_turn", "폰 돌리기", "오른쪽 버튼을 누른 채 끌면 폰이 돌아가요."};
    case DesktopHints::Hint::Back:
      return {"desktop_hint_back", "뒤로 가기", "Esc 키가 폰의 뒤로 가기 버튼이에요."};
  }
  return {"", "", ""};
}

// Shows the waiting hints one after another, across scenes.
class HintQueue final : public Component {
 public:
  void Add(const Said& said) {
    _waiting.push_back(said);
    if (_waiting.size() == 1) ShowNext();
  }

 private:
  void ShowNext() {
    if (_waiting.empty()) return;
    ShowHeadUpToast(_waiting.front().title, _waiting.front().message);
    After(kHintSeconds, {this, [this] {
                           _waiting.pop_front();
                           ShowNext();
                         }});
  }

  std::deque<Said> _waiting;
};

class ToastHints final : public DesktopHints {
 public:
  void Once(Hint hint) override {
    const Said said = Text(hint);
    auto& settings = Use<Settings>();
    if (settings.GetInt(said.key) != 0) return;
    settings.SetInt(said.key, 1);
    Queue()->Add(said);
  }

 private:
  Ref<HintQueue> Queue() {
    if (!_queue) {
      const Ref<SceneObject> holder = SceneObject::Create("DesktopHints");
      holder->KeepAcrossScenes();
      _queue = holder->AddComponent<HintQueue>();
    }
    return _queue;
  }

  Ref<HintQueue> _queue;
};

}  // namespace

std::shared_ptr<DesktopHints> MakeToastHints() { return std::make_shared<ToastHints>(); }

}  // namespace platform
