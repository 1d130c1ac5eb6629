/*
 * Plays a present box's opening as four state objects, which the popup builds once in Init and
 * swaps in ChangeState. The drop ends when the animator reaches the breath, the breath when its
 * time is up and the picture is settled, and the burst when its timeline is nearly over; the
 * result then frees the close button after a delay. The states read the picture and the network
 * state from the popup, and a derived popup tells them through virtual calls whether the box was
 * won.
 */
#include "shop/boxes/box_opening.h"

#include "core/sound/sound_center.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "engine/world/playable_director.h"

namespace Trovi {
namespace {

constexpr char kDropSound[] = "Sounds/RandomBox/randombox_drop";
constexpr char kBaseLayer[] = "Base Layer.";

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

// The engine's animator names its states and keeps no hashes of them, so the full path is compared as text.
void BoxDropState::Update() {
  // "Base Layer." and "Breath" join to the text of BREATH; until the animator is in that state,
  // the frame ends here.
  if (kBaseLayer + _anim->CurrentState() != BREATH) return;
  // From here on the popup updates the breath state instead, so the sound below plays once for
  // each drop.
  _parent->ChangeState(UIBoxOpeningPopUp::STATE::BREATH_STATE);
  SoundCenter::GetInstance()->PlaySound(kDropSound);
}

void BoxStayState::Update() {
  // The sum is tested before this frame's time is added: with frames of 0.25 s it reaches 1.0 in
  // the fourth update, and the fifth moves on if the picture is settled.
  if (_accDeltaTime >= STAY_DELAY_TIME &&
      _parent->CurNetworkState() == UIBoxOpeningPopUp::NETWORK_STATE::RECIEVE_STATE) {
    return _parent->ChangeState(UIBoxOpeningPopUp::STATE::EXPLODE_STATE);
  }
  _accDeltaTime += Time::Delta();
}

BoxOpenState::BoxOpenState(Ref<UIBoxOpeningPopUp> parent, Ref<Animator> anim) : UIBoxStateBase(parent, anim) {
  _presentBoxOpen = parent->Child(PRESENT_BOX_OPEN);
  _presentBoxOpen->SetActive(false);
  _presentIconOpen = parent->Child(PRESENT_ICON_OPEN);
  _presentIconOpen->SetActive(false);
  _itemImg = _presentIconOpen->GetComponentInChildren<RawImage>();
  _playableDirector = parent->Object()->GetComponentInChildren<PlayableDirector>();
  InitTimeline();
}

// The engine's director owns no audio outputs: it tells of each clip its tracks pass, and those of the audio track
// are played on the sound centre's one-shot source.
void BoxOpenState::InitTimeline() {
  if (!_playableDirector->HasTrack(TIMELINE_AUDIO_TRACK)) return;
  _playableDirector->OnTrackEvent.Add(this, &BoxOpenState::PlayTrackSound);
}

void BoxOpenState::PlayTrackSound(const std::string& track, const std::string& clip, const std::string& /*text*/) {
  if (track == TIMELINE_AUDIO_TRACK) SoundCenter::GetInstance()->PlaySound(clip);
}

void BoxOpenState::Enter() {
  // Null when the download failed. It is set before Opening, so a derived popup can still put its
  // own texture on ItemImage().
  _itemImg->SetTexture(_parent->DownTexture());
  _parent->Opening(*this);
  _parent->StartRoutine(PlayTimeline(_anim, _playableDirector));
  _parent->StartRoutine(ShowResult(_parent, _playableDirector));
}

Routine BoxOpenState::PlayTimeline(Ref<Animator> anim, Ref<PlayableDirector> director) {
  // The lambda refers to the routine's own parameters, which live in its frame across the wait.
  co_await Until([&] { return anim->NormalizedTime() > 0.99; });
  director->Play();
}

Routine BoxOpenState::ShowResult(Ref<UIBoxOpeningPopUp> parent, Ref<PlayableDirector> director) {
  // A timeline of 3 s is paused from 2.9 s on. This wait starts together with PlayTimeline's and
  // depends on it, as the director's time has to be moved by Play.
  const double limit = director->Duration() - 0.1;
  co_await Until([&] { return director->CurrentTime() >= limit; });
  director->Pause();
  parent->ChangeState(UIBoxOpeningPopUp::STATE::RESULT_STATE);
}

BoxResultState::BoxResultState(Ref<UIBoxOpeningPopUp> parent, Ref<Animator> anim) : UIBoxStateBase(parent, anim) {
  _resultObject = parent->Child(RESULT_IMG);
  _closeBtn = _resultObject->Require<Button>();
  _closeBtn->SetInteractable(false);
  _successObject = _resultObject->Child(SUCCESS_IMG);
  _itemMsg = _successObject->Child<Text>(ITEM_TEXT);
  _failObject = _resultObject->Child(FAIL_IMG);
  _closeObject = _resultObject->Child(CLOSE_IMG);
  // The same child whose image the burst fills, so FaileResult can take it off the screen for an
  // empty box.
  _presentIconObj = parent->Child(PRESENT_ICON);
  _closeObject->SetActive(false);
  _resultObject->SetActive(false);
}

void BoxResultState::Enter() {
  _resultObject->SetActive(true);
  _successObject->SetActive(false);
  _failObject->SetActive(false);
  if (_parent->Won()) {
    SuccessResult();
  } else {
    FaileResult();
  }
  _parent->StartRoutine(DelayCloseBtn(_parent, _closeObject, _closeBtn));
}

void BoxResultState::SuccessResult() {
  _successObject->SetActive(true);
  _parent->ShowPrize(_itemMsg);
  _presentIconObj->SetActive(true);
}

void BoxResultState::FaileResult() {
  _failObject->SetActive(true);
  _presentIconObj->SetActive(false);
}

Routine BoxResultState::DelayCloseBtn(Ref<UIBoxOpeningPopUp> parent, Ref<SceneObject> closeObject,
                                      Ref<Button> closeBtn) {
  co_await Seconds(kCloseDelay);
  // Called while the button is still dead, so a derived popup's part is done before a tap can
  // reach CloseClick.
  parent->BeforeClose();
  closeObject->SetActive(true);
  closeBtn->SetInteractable(true);
}

void UIBoxOpeningPopUp::Init() {
  const Ref<Animator> anim = Object()->GetComponentInChildren<Animator>();
  // Each index must equal the STATE value that ChangeState looks up: EXPLODE_STATE is 2, hence the
  // BoxOpenState there.
  StateArray[0] = std::make_unique<BoxDropState>(this, anim);
  StateArray[1] = std::make_unique<BoxStayState>(this, anim);
  StateArray[2] = std::make_unique<BoxOpenState>(this, anim);
  StateArray[3] = std::make_unique<BoxResultState>(this, anim);
  Child<Button>(RESULT_IMG)->OnClick.Add(this, &UIBoxOpeningPopUp::CloseClick);
}

void UIBoxOpeningPopUp::ChangeState(STATE state) {
  if (_curState) _curState->Exit();
  // The state left behind stays alive in StateArray, so a state can call this from its own Update.
  // MAX_STATE is index 4 in an array of 4, and at() throws for it.
  _curState = StateArray.at(static_cast<size_t>(state)).get();
  _curState->Enter();
}

void UIBoxOpeningPopUp::Update() {
  if (_curState) _curState->Update();
}

bool UIBoxOpeningPopUp::EscapeClose() {
  Log::Debug("Escape Test name = " + Object()->Name());
  return false;
}

void UIBoxOpeningPopUp::StartLoadLogoImg(std::string s_url, double timeOut) {
  _download = std::make_unique<PictureDownload>(std::move(s_url), timeOut,
                                                PictureDownload::Done{this, &UIBoxOpeningPopUp::LogoLoaded});
}

void UIBoxOpeningPopUp::LogoLoaded(TexturePtr texture, const std::string& /*error*/) {
  // A picture that came but would not decode is logged too, both flags false: a damaged file would leave no trace.
  if (!texture) {
    // A failed download with status 404 logs False and True; one with status 0 got no answer and
    // logs True and False.
    const bool answered = _download->Status() != 0;
    Log::Debug(Format("StoreListItem>StartLoadLogoImg exception ! isNetworkingError :{0} isHttpError:{1}",
                      Flag(_download->Failed() && !answered), Flag(_download->Failed() && answered)));
  }
  _downTexture = std::move(texture);
  // Set after a failure too, with a null texture: otherwise the breath would wait for good, in a
  // popup the back key cannot close.
  _curNetworkState = NETWORK_STATE::RECIEVE_STATE;
}

}  // namespace Trovi
