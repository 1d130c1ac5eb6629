#include "video_maker/camera/challenge_effect.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "video_maker/camera/camera_as_background_expand.h"
#include "video_maker/camera/maker_state.h"

namespace Trovi {
namespace {

// The badges rise from the lower part of the picture and fade out near the top, each on its own lane and pace.
constexpr int kMarks = 6;
constexpr double kRiseSeconds = 6;
constexpr float kSide = 120;
// A badge is drawn this many pixels a side before it is scaled into the picture.
constexpr float kTexturePixels = 160;

}  // namespace

void UIMakeVideo_challengeEffect::Awake() {
  // The template lists the badges as [hashtag, picture], the first being the fallback.
  const Json badges = Object()->Get("badges");
  for (const Json& entry : badges.Items()) {
    if (entry.Items().size() < 2) continue;
    const std::string picture = entry.Items().at(1).AsString();
    TexturePtr texture = Resources::LoadTexture(picture, kTexturePixels / 100);
    // Kept in its place, so that the first entry stays the fallback; a missing picture would otherwise go unseen.
    if (!texture) Log::Warning("The challenge badge \"" + picture + "\" could not be loaded; it draws no mark");
    a_challengeTexture.push_back({entry.Items().at(0).AsString(), std::move(texture)});
  }
  if (const Ref<SceneObject> parent = Object()->Parent())
    _background = parent->GetComponent<CameraAsBackgroundExpand>();
}

void UIMakeVideo_challengeEffect::UpdateVisible() {
  // A challenge shows its mark whatever its hashtag; one with no badge of its own takes the first. A template with no
  // badges has no first to take, and draws no mark.
  _shown = MakerState::IsChallenge();
  const std::string hashtag = MakerState::ChallengeHashtag();
  _texture = nullptr;
  if (!_shown || a_challengeTexture.empty()) return;
  _texture = a_challengeTexture.front().texture;
  for (const ChallengeTextureInfo& entry : a_challengeTexture) {
    if (entry.s_key == hashtag) {
      _texture = entry.texture;
      break;
    }
  }
}

std::vector<MakerPicture::Mark> UIMakeVideo_challengeEffect::MarksAt(double seconds) const {
  std::vector<MakerPicture::Mark> marks;
  const Vector2 canvas = _background->Picture()->CanvasSize();
  for (int i = 0; i < kMarks; ++i) {
    const double phase = std::fmod(seconds / (kRiseSeconds * (1 + 0.13 * i)) + i / double(kMarks), 1.0);
    const float lane = (i + 0.5f) / kMarks - 0.5f;
    const float sway = 30 * static_cast<float>(std::sin(seconds * 1.3 + i * 2.1));
    const Vector2 centre{lane * canvas.x * 0.8f + sway, static_cast<float>((phase - 0.6) * canvas.y * 0.8)};
    const float alpha = static_cast<float>(std::sin(phase * 3.14159265));
    marks.push_back({_texture, centre, kSide * (0.7f + 0.3f * static_cast<float>(i % 3) / 2), alpha});
  }
  return marks;
}

void UIMakeVideo_challengeEffect::Update() {
  if (!_background) return;
  _background->Picture()->SetMarks(_shown && _texture ? MarksAt(Time::Now()) : std::vector<MakerPicture::Mark>{});
}

}  // namespace Trovi
