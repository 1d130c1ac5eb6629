/*
 * Adds gallery pages that show the motion components at work. A page plays when it starts and
 * again from its replay button, both through the Play that each page overrides. Listeners are
 * joined in Start, before that first play, so a replay adds no second one.
 */
#include "core/motion/motion_gallery.h"

#include <algorithm>

#include "core/motion/button_scale.h"
#include "core/motion/elastic_motion.h"
#include "core/motion/slide_motion.h"
#include "engine/base/format.h"
#include "engine/scene/gallery.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Trovi {
namespace {

// A gallery page whose Replay_Btn plays its motions again.
class ReplayPage : public Component {
 protected:
  void Start() override {
    Child<Button>("Replay_Btn")->OnClick.Add(this, &ReplayPage::Play);
    Play();
  }

 private:
  virtual void Play() = 0;
};

class SampleButtonScales final : public ReplayPage {
  void Play() override {
    Child<QuarnoButtonScaleUGUI>("Like_Tile")->OnPress(true);
    const auto coupon = Child<QuarnoButtonScale>("Coupon_Tile");
    coupon->Normalized();
    coupon->OnPress(true);
    // Plays whatever the component's flags say, with a wobble of 0.4 instead of the default 0.1.
    Child<QuarnoButtonScale>("Coin_Tile")->OnHoverForce(true, 1, 0, 0.4f, 0.4f);
  }
};

class SampleElasticMotions final : public ReplayPage {
  void Start() override {
    Child<QuarnoElasticScaleUGUI>("Heart_Bounce")->OnClickItem.Add(this, [this] { Say("하트를 눌렀어요"); });
    // Repeats without end, so it is started here once and not on each replay.
    Child<QuarnoElasticScaleUGUI>("Record_Bounce")->PlayButtonAni(-1, -1, -1, -1);
    ReplayPage::Start();
  }

  void Play() override {
    Child<QuarnoElasticScaleUGUI>("Heart_Bounce")->PlayButtonAni(-1, -1, -1, 1);
    Child<QuarnoElasticScale>("Star_Bounce")->OnPress(true);  // as an input layer would tell it
    // Two cycles after a wait of 0.3 seconds. The last t of a cycle may pass 1, so the text clamps
    // it: 1.02 still reads 100%.
    Child<QuarnoElasticMove>("Runner")->PlayAni(
        {0, 0, 0}, {496, 120, 0}, {this, [this](float t) { Say(Format("{0:N0}%", std::min(t, 1.f) * 100)); }},
        {this, [this] { Say("도착!"); }}, {this, [this] { Say("출발"); }}, -1, 0.3f, 2);
  }

  // The heart's tap and the runner share this text, so a running move soon overwrites the tap's
  // words.
  void Say(const std::string& words) { Child<Text>("Progress_Txt")->SetText(words); }
};

class SampleSlides final : public ReplayPage {
  void Start() override {
    Child<SlideMotion>("Coupon_Card")
        ->AddEventListener(SlideMotion::S_COMPLETE_SLIDEMOTION, this, &SampleSlides::CouponArrived);
    Child<ElasticSlideMotion>("Reward_Card")
        ->AddEventListener(ElasticSlideMotion::S_COMPLETE_SLIDEMOTION, this, &SampleSlides::RewardArrived);
    Child<Button>("FadeOut_Btn")->OnClick.Add(this, [this] { Child<BGFadeTransition>("Backdrop")->StartFadeOut(); });
    ReplayPage::Start();
  }

  void Play() override {
    const auto backdrop = Child("Backdrop");
    // The fade in starts from OnEnable, so the backdrop must go off and on again to replay it.
    backdrop->SetActive(false);
    backdrop->SetActive(true);
    Child<SlideMotion>("Coupon_Card")->SlideMove({-720, 0, 0}, {0, 0, 0}, 0.6f);
    // The third argument is the wait before the spring starts, not a duration as for SlideMotion
    // above.
    Child<ElasticSlideMotion>("Reward_Card")->SlideMove({0, -480, 0}, {0, 0, 0}, 0.4f);
    Child<Text>("Status_Txt")->SetText("움직이는 중");
  }

  void CouponArrived() { Child<Text>("Status_Txt")->SetText("쿠폰 카드가 자리를 잡았어요"); }
  void RewardArrived() { Child<Text>("Status_Txt")->SetText("보상 카드가 멈췄어요"); }
};

}  // namespace

void AddMotionsToGallery() {
  RegisterComponents<SampleButtonScales, SampleElasticMotions, SampleSlides>();
  AddToGallery({"core/button_scale", [] { SceneObject::Instantiate("gallery/core/ButtonScales"); }, {}, 1.1});
  AddToGallery({"core/elastic_motion", [] { SceneObject::Instantiate("gallery/core/ElasticMotions"); }, {}, 0.6});
  AddToGallery({"core/slide_motion", [] { SceneObject::Instantiate("gallery/core/Slides"); }, {}, 2.5});
}

}  // namespace Trovi
