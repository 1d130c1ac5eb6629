/*
 * Runs a book from its tap to its coin burst. The tap switches the collider off and opens the
 * book, which shows the touch object, its effect and a sound; the animation then raises a clip
 * event, and the listener added in Start answers it with the coins. A missing child or sound only
 * leaves its own step out.
 */
#include "ar_games/second_game/book_camera_script.h"

#include "ar_games/second_game/token_find_manager.h"
#include "engine/world/animator.h"
#include "engine/world/collider.h"

namespace Trovi {
namespace {

// An empty property gives no clip, which PlaySound passes over in silence.
AudioClipPtr ClipOf(const Ref<SceneObject>& object, std::string_view property) {
  const std::string path = object->Get(property).AsString();
  return path.empty() ? nullptr : AudioClip::Load(path);
}

}  // namespace

void BookCameraScript::Awake() {
  touchObject = Object()->Find("Book_Touch");
  effectObject = Object()->Find("Book_Effect");
  _coinEffect = Object()->Find("Book_Coins");
  _bookCollider = Object()->GetComponent<Collider>();
  m_touchSound = ClipOf(Object(), "touchSound");
  _coinDropSound = ClipOf(Object(), "coinDropSound");
}

// A template cannot name an audio source, so the book's object is given the one that its scene would assign.
void BookCameraScript::Start() {
  if (!_audioSource) _audioSource = Object()->GetOrAddComponent<AudioSource>();
  const auto animator = touchObject ? touchObject->GetComponentInChildren<Animator>() : nullptr;
  if (!animator) return;
  animator->OnClipEvent.Add(this, [this](const std::string& name, const std::string&) {
    if (name == "OnPlayCoinAnimation") OnPlayCoinAnimation(0, 0, 0);
  });
}

void BookCameraScript::OnPointerClick() {
  // Off before the animation starts, so a second tap cannot find the book; nothing in this class
  // turns it on again.
  if (_bookCollider) _bookCollider->SetEnabled(false);
  OnPlayBookAnimation();
}

void BookCameraScript::OnPlayBookAnimation() {
  if (!touchObject) return;
  touchObject->SetActive(true);
  // Only state 0 moves on to 1 with the effect; a call on an opened book replays just the sound.
  if (const auto animator = touchObject->GetComponentInChildren<Animator>();
      animator && animator->GetInteger("State") == 0) {
    animator->SetInteger("State", 1);
    OnShowBookEffect(true);
  }
  PlaySound(m_touchSound);
}

// Showing the book does not show the effect, which comes with the opening; hiding removes both.
void BookCameraScript::OnShowBook(bool show) {
  if (touchObject) touchObject->SetActive(show);
  if (!show) OnShowBookEffect(false);
}

void BookCameraScript::OnShowBookEffect(bool show) {
  if (effectObject) effectObject->SetActive(show);
}

void BookCameraScript::OnPlayCoinAnimation(float /*x*/, float /*y*/, float /*z*/) {
  if (!_coinEffect) return;
  const auto manager = TokenFindManager::Instance();
  // With no manager or no position, the coins burst where they already stand.
  if (manager && manager->CoinEffectPos) _coinEffect->SetPosition(manager->CoinEffectPos->Position());
  _coinEffect->SetActive(true);
  PlaySound(_coinDropSound);
}

void BookCameraScript::PlaySound(const AudioClipPtr& clip) {
  if (clip && _audioSource) _audioSource->PlayOneShot(clip);
}

}  // namespace Trovi
