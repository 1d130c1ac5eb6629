#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum_name.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "platform/prelude.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace Trovi {

// Plays the named effect sequences that an AR game object's template describes: each composer is a list of units that
// fire after their own delays and spawn a particle effect, play a sound, a clip or an animator state, or show or hide
// an object. Callers know composer names only.
//
// The template gives `composers` as JSON, for example
//   [{"name": "open", "point": 0, "units": [{"type": "Particle", "delay": 0.2, "effect": "effect/portal_open",
//     "emitDir": "ToSky", "offset": [0, 0, 1], "instance": false, "attachTo": false}, {"type": "Audio",
//     "sound": "sounds/findingtoken/BlackholeTouch"}]}]
// and `points` as [{"name": "Center", "parent": "Model", "dir": "ObjectUp"}]; `modelRoot` and `timeline` name objects
// below the player, and `modelScale` multiplies offsets and the scale of what it spawns.
class FxPlayerTrovi final : public Component {
 public:
  enum class FxType {
    Particle = 0,
    Audio = 1,
    TextMesh = 2,
    AnimationPlay = 3,
    TimelinePlay = 4,
    Object = 5,
    Active = 6,
    Inactive = 7
  };
  enum class EmitDir { ToSky = 0, ToObjectFoward = 1 };
  enum class FxPointDir {
    ObjectForward = 0,
    ObjectBackward = 1,
    ObjectUp = 2,
    ObjectDown = 3,
    ObjectRight = 4,
    ObjectLeft = 5
  };
  BOOST_DESCRIBE_NESTED_ENUM(FxType, Particle, Audio, TextMesh, AnimationPlay, TimelinePlay, Object, Active, Inactive)
  BOOST_DESCRIBE_NESTED_ENUM(EmitDir, ToSky, ToObjectFoward)
  BOOST_DESCRIBE_NESTED_ENUM(FxPointDir, ObjectForward, ObjectBackward, ObjectUp, ObjectDown, ObjectRight, ObjectLeft)

  struct FxUnit {
    float delay = 0;
    FxType fxType = FxType::Particle;
    bool attachTo = false;
    Vector3 attachOffset;
    bool instance = false;
    EmitDir emitDir = EmitDir::ToSky;
    std::string effectTemplate;  // resource path of the effect
    std::string audioClip;       // resource path of the sound
    std::string timelineAsset;   // clip that the timeline's animator plays
    Ref<Animator> animator;
    std::string animationName;
    Ref<SceneObject> activeTarget;
    Ref<SceneObject> managedParticleFxObj;  // the kept instance of a unit without `instance`
  };

  struct FxComposer {
    std::string composerName;
    int fxPointId = 0;
    bool managed = false;
    int composerNameToHash = 0;
    std::vector<FxUnit> fxList;
  };

  struct FxPointT {
    std::string pointName;
    FxPointDir fowardDir = FxPointDir::ObjectForward;
    Ref<SceneObject> fxParentT;
    Ref<SceneObject> fxPoint;
  };

  // Where one play's spawned effects stand, in place of the attach point.
  struct FxPosition {
    Vector3 pos;
    Vector3 dir;
  };

  FxComposer* Play(std::string_view fxComposerName);
  // The text has no effect: no unit shows text.
  FxComposer* Play(std::string_view fxComposerName, std::string_view text);
  FxComposer* Play(std::string_view fxComposerName, std::string_view text, Vector3 pos, Vector3 dir);
  void Stop(std::string_view fxComposerName);
  void StopAll();
  FxComposer* Find(std::string_view fxComposerName);
  void PlayFx(FxComposer* fxComposer, std::string_view text, std::optional<FxPosition> fxPosition);
  void StopPlay(FxComposer* fxComposer);
  Ref<SceneObject> GetAttachPoint(const FxComposer& composer);
  void PlayParticle(const FxComposer& comper, FxUnit& fxUnit, std::optional<FxPosition> customPos);
  void PlaySound(const std::string& clip);
  std::optional<std::string> FindHashNameToComposer(int hashName) const;
  // Plays composer `i` of the list, as a designer trying it out would; nothing for an index outside it.
  void PlayInEditor(int i);
  // Makes a point object under each point's parent, turned along the model's axis. Points without a parent are
  // skipped with a warning.
  void SetupAttachPoint();

  float m_modelScale = 1;
  Ref<SceneObject> m_modelRoot;
  Ref<Animator> m_timelinePlayer;
  std::vector<FxPointT> m_pointList;
  std::vector<FxComposer> m_composerList;
  Ref<AudioSource> m_audioSource;

 protected:
  void Awake() override;

 private:
  void ReadComposers(const Json& composers);
  void ReadPoints(const Json& points);
  Routine PlayUnit(FxComposer* composer, FxUnit* unit, std::optional<FxPosition> position);
  void Act(const FxComposer& composer, FxUnit& unit, std::optional<FxPosition> position);
  void PlaceOwnObject(const FxUnit& unit, FxUnit& kept, Ref<SceneObject> parent, Vector3 position, Quaternion rotation);
};

}  // namespace Trovi
