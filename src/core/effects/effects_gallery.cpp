#include "core/effects/effects_gallery.h"

#include <array>
#include <cmath>

#include "core/effects/input_relays.h"
#include "core/effects/nine_slice_frame.h"
#include "core/effects/rubber_effect.h"
#include "core/effects/scroll_rect_extand.h"
#include "core/effects/text_gradient.h"
#include "core/effects/timed_removal.h"
#include "core/popup/notices.h"
#include "engine/base/enum_name.h"
#include "engine/base/format.h"
#include "engine/scene/gallery.h"
#include "engine/scene/time.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/world/collider.h"

namespace Trovi {
namespace {

// The frame grows and shrinks, laid out again at every frame.
class SampleWindowFrame final : public Component {
  void Start() override {
    _frame = Child<UIScale9Grid>("Frame");
    Child<Button>("Replay_Btn")->OnClick.Add(this, [this] { StartRoutine(Breathe()); });
    Resize({656, 560});
    StartRoutine(Breathe());
  }

  Routine Breathe() {
    const Vector2 small{296, 320};
    const Vector2 large{656, 760};
    const double began = Time::Now();
    for (double t = 0; t < 2; t = Time::Now() - began) {
      const auto share = static_cast<float>(t < 1 ? t : 2 - t);
      Resize(Lerp(large, small, share * share * (3 - 2 * share)));
      co_await NextFrame();
    }
    Resize({656, 560});
  }

  // In steps of 8, so that the seams between slices fall on whole pixels.
  void Resize(Vector2 size) {
    const int width = static_cast<int>(size.x / 8) * 8;
    const int height = static_cast<int>(size.y / 8) * 8;
    _frame->Object()->Set("width", width);
    _frame->Object()->Set("height", height);
    _frame->setWinSize(width, height);
    Child<Text>("Size_Txt")->SetText(Format("{0} × {1}", width, height));
  }

  Ref<UIScale9Grid> _frame;
};

// The gradient of the first text slides along it.
class SampleEffects final : public Component {
  void Start() override {
    Child<Button>("Replay_Btn")->OnClick.Add(this, [this] { StartRoutine(Slide()); });
  }

  Routine Slide() {
    const auto gradient = Child<UITextGradient>("Sideways_Txt");
    const double began = Time::Now();
    for (double t = 0; t < 1.5; t = Time::Now() - began) {
      gradient->SetOffset(static_cast<float>(std::sin(t / 1.5 * 6.2832) * 0.5));
      gradient->SetText("오늘도 동네 한 바퀴!");
      co_await NextFrame();
    }
    gradient->SetOffset(0);
    gradient->SetText("오늘도 동네 한 바퀴!");
  }
};

class SampleNestedScroll final : public Component {
  void Start() override {
    const auto results = Child<ScrollView>("Results");
    for (const auto& row : Object()->GetComponentsInChildren<UIScrollRectExtand>()) row->ParentScroll = results;
  }
};

class SampleInputRelays final : public Component {
  using Kind = UIEventReciever::EVENT_TYPE;

  void Start() override {
    const auto pad = Child<UIEventReciever>("Pad");
    pad->ExtraData = "pad";
    for (const Kind kind : {Kind::DOWN, Kind::UP, Kind::CLICK, Kind::DOUBLE_CLICK, Kind::BEGIN_DRAG, Kind::END_DRAG}) {
      pad->Slot(kind) = {this, &SampleInputRelays::Heard};
    }
    pad->Slot(Kind::DRAG) = {this, &SampleInputRelays::Dragged};
    GetComponent<DoubleTouchDetect>()->onDoubleClickTouch = {this, [] { ShowWarning("디버그 창을 열었어요"); }};
    Child<Button>("Replay_Btn")->OnClick.Add(this, &SampleInputRelays::ShowToasts);
    ShowToasts();
  }

  void Heard(Kind kind, const PointerEvent&, const std::string& extra) {
    Child<Text>("Heard_Txt")->SetText(Format("{0} ({1})", EnumName(kind), extra));
  }

  void Dragged(Kind kind, const PointerEvent& event, const std::string& extra) {
    Heard(kind, event, extra);
    const auto pin = Child("Pad_Pin");
    const auto pad = Child<RectTransform>("Pad");
    const Vector2 step = pad->ScreenToLocal(event.position) - pad->ScreenToLocal(event.position - event.delta);
    pin->SetLocalPosition(pin->LocalPosition() + Vector3(step));
  }

  void ShowToasts() {
    const auto toasts = Child("Toasts");
    toasts->DestroyChildren();
    const std::array<std::string, 3> words{"1초 뒤에 사라져요", "2초 뒤에 사라져요", "3초 뒤에 사라져요"};
    for (int i = 0; i < 3; ++i) {
      const auto toast = SceneObject::Instantiate("gallery/core/Toast", toasts);
      toast->Set("text", words[i]);
      if (i < 2) {
        toast->AddComponent<SelfDestroyTrovi>()->delay = static_cast<float>(i + 1);
      } else {
        toast->AddComponent<AutoDestroy_Quarno>();
      }
    }
  }
};

// A cube of gum drops with two eyes, and a ball to throw through a hoop.
class SampleJelly final : public Component {
  static constexpr int kSide = 4;
  static constexpr float kGap = 0.3f;

  void Start() override {
    const auto jelly = Child("Jelly");
    const float middle = (kSide - 1) * kGap / 2;
    for (int x = 0; x < kSide; ++x) {
      for (int y = 0; y < kSide; ++y) {
        for (int z = 0; z < kSide; ++z) {
          const auto drop = SceneObject::Instantiate("gallery/core/JellyPart", jelly);
          drop->SetLocalPosition(Vector3(x * kGap - middle, y * kGap - middle, z * kGap - middle));
        }
      }
    }
    for (const float side : {-0.18f, 0.18f}) {
      const auto eye = SceneObject::Instantiate("gallery/core/JellyPart", jelly);
      eye->Set("color", "#FF191F28");
      eye->SetLocalScale(0.45f);
      eye->SetLocalPosition({side, 0.12f, -middle - 0.16f});
    }
    _rubber = jelly->AddComponent<RubberEffect_quarno>();
    Child<Button>("Poke_Btn")->OnClick.Add(this, [this] { _rubber->AddTransfer({0.45f, 0.2f, 0}); });
    Child<Button>("Shake_Btn")->OnClick.Add(this, &SampleJelly::Shake);
    Child<Button>("Throw_Btn")->OnClick.Add(this, &SampleJelly::Throw);
    Child<TouchDelegatorTrovi>("Hoop")->onTrigger.Add(this, &SampleJelly::Goal);
  }

  void Shake() {
    const auto jelly = Child("Jelly");
    Tween::MoveLocal(jelly, {-0.3f, 0.62f, 0}, 0.15)
        .SetEase(Ease::OutQuad)
        .OnComplete({this, [jelly] {
                       Tween::MoveLocal(jelly, {-0.9f, 0.62f, 0}, 0.25).SetEase(Ease::InOutQuad);
                     }});
  }

  void Throw() {
    const auto ball = Child("Ball");
    ball->SetLocalPosition({1, 3.6f, 0});
    ball->GetComponent<Rigidbody>()->SetVelocity({});
  }

  void Goal(Ref<Collider>) {
    const auto words = Child("Goal_Txt");
    words->SetActive(true);
    After(1.2, {this, [words] { words->SetActive(false); }});
    const auto burst = SceneObject::Instantiate("gallery/core/GoalBurst", Object());
    burst->SetLocalPosition({1, 1.6f, 0});
  }

  Ref<RubberEffect_quarno> _rubber;
};

}  // namespace

void AddEffectsToGallery() {
  RegisterComponents<SampleWindowFrame, SampleEffects, SampleNestedScroll, SampleInputRelays, SampleJelly>();
  AddToGallery({"core/window_frame", [] { SceneObject::Instantiate("gallery/core/WindowFrame"); }, {}, 0.5});
  AddToGallery({"core/ui_effects", [] { SceneObject::Instantiate("gallery/core/Effects"); }});
  AddToGallery({"core/nested_scroll", [] { SceneObject::Instantiate("gallery/core/NestedScroll"); }});
  AddToGallery({"core/input_relays", [] { SceneObject::Instantiate("gallery/core/InputRelays"); }, {}, 1.5});
  AddToGallery({"core/jelly", [] { SceneObject::Instantiate("gallery/core/Jelly"); }});
}

}  // namespace Trovi
