/*
 * Plays named groups of effects, called composers, that a template describes in its JSON settings.
 * Awake reads the attach points and composers and has to run before a Play, which looks its
 * composer up by name. Play starts one routine for each unit of the composer; the routine waits
 * out the unit's delay, and Act then spawns an effect, plays a sound or an animation, or switches
 * an object on or off. An effect object that a unit keeps in managedParticleFxObj is reused by the
 * next Play and is what Stop and StopAll work on.
 */
#include "ar_games/effects/fx_player_trovi.h"

#include "ar_hunt/effects/effect_base.h"
#include "ar_hunt/effects/effect_manager.h"
#include "core/sound/sound_center.h"
#include "engine/base/log.h"
#include "engine/scene/audio.h"
#include "engine/world/animator.h"
#include "engine/world/particle_system.h"

namespace Trovi {
namespace {

// ReadPoints searches by this prefix and SetupAttachPoint names its new objects with it, so both
// must build the name alike: a point called "head" becomes "fxPoint_id_head".
constexpr char kPointPrefix[] = "fxPoint_id";

// The look rotation of straight up: forward to the sky, up to the back.
Quaternion SkyRotation() { return Quaternion::LookRotation(Vector3::Up(), {0, 0, -1}); }

// A look rotation needs an up direction that is not parallel to its forward. World up fails for a
// vertical dir, so a horizontal up is chosen instead: back when looking up, which gives the same
// result as SkyRotation for (0, 1, 0), and forward when looking down. A zero dir also counts as
// vertical and takes the forward one.
Quaternion FacingRotation(Vector3 dir) {
  const bool vertical = std::abs(dir.x) < 1e-6f && std::abs(dir.z) < 1e-6f;
  if (!vertical) return Quaternion::LookRotation(dir);
  return Quaternion::LookRotation(dir, dir.y > 0 ? Vector3{0, 0, -1} : Vector3::Forward());
}

// Anything but an array of at least three items reads as the zero vector, so a unit without an
// offset sits right on its point.
Vector3 ReadVector(const Json& value) {
  if (!value.IsArray() || value.Size() < 3) return {};
  return {value[0].AsFloat(), value[1].AsFloat(), value[2].AsFloat()};
}

template <class E>
E ReadEnum(const Json& value, E fallback) {
  // A number is cast without a range check, so the switches over these enums can meet values that
  // match no case. Text is matched by enumerator name, and an unknown name gives the fallback.
  if (value.IsNumber()) return static_cast<E>(value.AsInt());
  return ParseEnum<E>(value.AsString()).value_or(fallback);
}

// Along the model's axis that the point names; a value outside the six leaves the point unturned in the world.
Quaternion PointRotation(Quaternion model, FxPlayerTrovi::FxPointDir dir) {
  using Dir = FxPlayerTrovi::FxPointDir;
  switch (dir) {
    case Dir::ObjectForward:
      return FacingRotation(model * Vector3::Forward());
    case Dir::ObjectBackward:
      return FacingRotation(model * -Vector3::Forward());
    case Dir::ObjectUp:
      return FacingRotation(model * Vector3::Up());
    case Dir::ObjectDown:
      return FacingRotation(model * -Vector3::Up());
    case Dir::ObjectRight:
      return FacingRotation(model * Vector3::Right());
    case Dir::ObjectLeft:
      return FacingRotation(model * -Vector3::Right());
  }
  return {};
}

// The world is drawn unshaded, so a light would brighten nothing: the kit's effects are particles only and carry no
// lights to switch on or off with them.
void PlayParticles(SceneObject& object) {
  for (const Ref<ParticleSystem>& particles : object.GetComponentsInChildren<ParticleSystem>(true)) particles->Play();
}

}  // namespace

// The model scale and root are settled before ReadPoints, because it may call SetupAttachPoint,
// which reads the root's rotation.
void FxPlayerTrovi::Awake() {
  const Ref<SceneObject> self = Object();
  m_modelScale = self->Get("modelScale").AsFloat(1);
  if (const std::string root = self->Get("modelRoot").AsString(); !root.empty()) m_modelRoot = self->Find(root);
  // A template names no model when the player shares its model's axes, as both games' effect groups do; a null model
  // would make SetupAttachPoint throw and leave every point unmade.
  if (!m_modelRoot) m_modelRoot = self;
  if (const std::string timeline = self->Get("timeline").AsString(); !timeline.empty()) {
    if (const Ref<SceneObject> director = self->Find(timeline))
      m_timelinePlayer = director->GetComponentInChildren<Animator>();
  }
  // The audio source is searched from the topmost ancestor down, so it may sit anywhere in the
  // hierarchy and not only below the player. It can stay null, which PlaySound checks.
  Ref<SceneObject> top = self;
  while (top->Parent()) top = top->Parent();
  m_audioSource = top->GetComponentInChildren<AudioSource>();
  ReadPoints(self->Get("points"));
  ReadComposers(self->Get("composers"));
}

void FxPlayerTrovi::ReadPoints(const Json& points) {
  for (const Json& entry : points.Items()) {
    FxPointT point{.pointName = entry["name"].AsString(),
                   .fowardDir = ReadEnum(entry["dir"], FxPointDir::ObjectForward)};
    if (const std::string parent = entry["parent"].AsString(); !parent.empty())
      point.fxParentT = Object()->Find(parent);
    point.fxPoint = Object()->Find(std::string(kPointPrefix) + "_" + point.pointName);
    m_pointList.push_back(point);
  }
  // No designer's set-up step runs before a template is used here, so the points that it does not carry are made as it
  // loads.
  for (const FxPointT& point : m_pointList) {
    // One missing point is enough to rebuild the whole list, including points that were found. The
    // return matters: SetupAttachPoint walks the same list itself, so there is nothing left to
    // check here.
    if (!point.fxPoint) return SetupAttachPoint();
  }
}

// Object names are resolved once, while loading; a name that finds nothing leaves a null
// reference, which Act skips. Running routines and the callers of Play hold pointers to the
// composers and units, so growing these lists after loading could leave those pointers dangling.
void FxPlayerTrovi::ReadComposers(const Json& composers) {
  for (const Json& entry : composers.Items()) {
    FxComposer composer{.composerName = entry["name"].AsString(),
                        .fxPointId = entry["point"].AsInt(0),
                        .managed = entry["managed"].AsBool(),
                        .composerNameToHash = entry["hash"].AsInt(0)};
    for (const Json& item : entry["units"].Items()) {
      FxUnit unit{.delay = item["delay"].AsFloat(0),
                  .fxType = ReadEnum(item["type"], FxType::Particle),
                  .attachTo = item["attachTo"].AsBool(),
                  .attachOffset = ReadVector(item["offset"]),
                  .instance = item["instance"].AsBool(),
                  .emitDir = ReadEnum(item["emitDir"], EmitDir::ToSky),
                  .effectTemplate = item["effect"].AsString(),
                  .audioClip = item["sound"].AsString(),
                  .timelineAsset = item["timeline"].AsString(),
                  .animationName = item["state"].AsString()};
      if (const std::string name = item["animator"].AsString(); !name.empty()) {
        if (const Ref<SceneObject> holder = Object()->Find(name))
          unit.animator = holder->GetComponentInChildren<Animator>();
      }
      if (const std::string name = item["target"].AsString(); !name.empty()) unit.activeTarget = Object()->Find(name);
      composer.fxList.push_back(std::move(unit));
    }
    m_composerList.push_back(std::move(composer));
  }
}

FxPlayerTrovi::FxComposer* FxPlayerTrovi::Play(std::string_view fxComposerName) { return Play(fxComposerName, {}); }

// Returns null for an unknown name, after Find has logged it. Units with a delay act only after
// this has returned.
FxPlayerTrovi::FxComposer* FxPlayerTrovi::Play(std::string_view fxComposerName, std::string_view text) {
  FxComposer* composer = Find(fxComposerName);
  if (composer) PlayFx(composer, text, std::nullopt);
  return composer;
}

// The given position and direction replace those of the attach point for Particle and Object
// units; the other unit types ignore them.
FxPlayerTrovi::FxComposer* FxPlayerTrovi::Play(std::string_view fxComposerName, std::string_view text, Vector3 pos,
                                               Vector3 dir) {
  FxComposer* composer = Find(fxComposerName);
  if (composer) PlayFx(composer, text, FxPosition{pos, dir});
  return composer;
}

void FxPlayerTrovi::Stop(std::string_view fxComposerName) {
  if (FxComposer* composer = Find(fxComposerName)) StopPlay(composer);
}

// Destroys the kept objects of every composer, whatever their type, where StopPlay keeps those of
// Particle units. Clearing the reference makes the next Play create a new object instead of moving
// a destroyed one.
void FxPlayerTrovi::StopAll() {
  for (FxComposer& composer : m_composerList) {
    for (FxUnit& unit : composer.fxList) {
      if (!unit.managedParticleFxObj) continue;
      unit.managedParticleFxObj->Destroy();
      unit.managedParticleFxObj = nullptr;
    }
  }
}

// The first match wins, so a second composer with the same name cannot be reached by name. Stop
// also comes through here and logs the same warning.
FxPlayerTrovi::FxComposer* FxPlayerTrovi::Find(std::string_view fxComposerName) {
  for (FxComposer& composer : m_composerList) {
    if (composer.composerName == fxComposerName) return &composer;
  }
  Log::Warning("FxPlayer.Play not found:" + std::string(fxComposerName));
  return nullptr;
}

// A composer without a "hash" setting was read with 0, so asking for 0 gives the first such
// composer.
std::optional<std::string> FxPlayerTrovi::FindHashNameToComposer(int hashName) const {
  for (const FxComposer& composer : m_composerList) {
    if (composer.composerNameToHash == hashName) return composer.composerName;
  }
  return std::nullopt;
}

void FxPlayerTrovi::PlayFx(FxComposer* fxComposer, std::string_view /*text*/, std::optional<FxPosition> fxPosition) {
  if (!fxComposer) return;
  // Each unit has its own routine, so delays count from the same moment and do not add up: units
  // with delays of 0.5 and 2 act 0.5 and 2 seconds after the call.
  for (FxUnit& unit : fxComposer->fxList) StartRoutine(PlayUnit(fxComposer, &unit, fxPosition));
}

void FxPlayerTrovi::PlayInEditor(int i) {
  if (i >= 0 && static_cast<size_t>(i) < m_composerList.size()) PlayFx(&m_composerList[i], {}, std::nullopt);
}

// The composers live as long as the player, and so do the routines that point into them.
Routine FxPlayerTrovi::PlayUnit(FxComposer* composer, FxUnit* unit, std::optional<FxPosition> position) {
  // A delay of zero or less acts without waiting.
  if (unit->delay > 0) co_await Seconds(unit->delay);
  Act(*composer, *unit, position);
}

// Each case checks its own resource first, so a unit whose template, clip, animator or target is
// absent does nothing.
void FxPlayerTrovi::Act(const FxComposer& composer, FxUnit& unit, std::optional<FxPosition> position) {
  switch (unit.fxType) {
    case FxType::Particle:
    case FxType::Object:
      if (!unit.effectTemplate.empty()) PlayParticle(composer, unit, position);
      break;
    case FxType::Audio:
      if (!unit.audioClip.empty()) PlaySound(unit.audioClip);
      break;
    case FxType::TextMesh:
      break;
    case FxType::TimelinePlay:
      if (!unit.timelineAsset.empty() && m_timelinePlayer) m_timelinePlayer->Play(unit.timelineAsset, 0);
      break;
    case FxType::AnimationPlay:
      if (!unit.animationName.empty() && unit.animator) unit.animator->Play(unit.animationName, 0);
      break;
    case FxType::Active:
      if (unit.activeTarget) unit.activeTarget->SetActive(true);
      break;
    case FxType::Inactive:
      if (unit.activeTarget) unit.activeTarget->SetActive(false);
      break;
  }
}

// The id is an index into the points in their settings order. With three points, an id of 3 or -1
// falls back to the player's own object, as does a point that has no object, so the caller always
// gets something to place the effect on.
Ref<SceneObject> FxPlayerTrovi::GetAttachPoint(const FxComposer& composer) {
  const int index = composer.fxPointId;
  if (index >= 0 && static_cast<size_t>(index) < m_pointList.size() && m_pointList[index].fxPoint) {
    return m_pointList[index].fxPoint;
  }
  Log::Warning("GetAttachPoint attach not found:" + std::to_string(index));
  return Object();
}

void FxPlayerTrovi::PlayParticle(const FxComposer& comper, FxUnit& fxUnit, std::optional<FxPosition> customPos) {
  const Ref<SceneObject> parent = GetAttachPoint(comper);
  Quaternion rotation = fxUnit.emitDir == EmitDir::ToSky ? SkyRotation() : parent->Rotation();
  // The offset is turned with the emission and scaled with the model. Towards the sky, forward
  // becomes up, so an offset of (0, 0, 2) at a model scale of 0.5 lands 1 unit above the point.
  Vector3 position = parent->Position() + (rotation * fxUnit.attachOffset) * m_modelScale;
  // A caller's position is taken as it is, without the unit's offset.
  if (customPos) {
    rotation = FacingRotation(customPos->dir);
    position = customPos->pos;
  }
  const Vector3 scale = Object()->LocalScale() * m_modelScale;

  const Ref<EffectManager> pool = EffectManager::Instance();
  // A pooled effect is not kept in the unit, so Stop and StopAll do not reach it, and attachTo has
  // no effect on it. Other templates, or a scene without a pool, go on to PlaceOwnObject.
  if (pool && pool->IsParticle(fxUnit.effectTemplate)) {
    ParticlePullSystem::Param().SortingOrder = 0;
    if (const Ref<SceneObject> effect =
            pool->Play(fxUnit.effectTemplate, position, rotation, &ParticlePullSystem::Param())) {
      effect->SetLocalScale(scale);
    }
    return;
  }
  PlaceOwnObject(fxUnit, fxUnit, parent, position, rotation);
}

void FxPlayerTrovi::PlaceOwnObject(const FxUnit& unit, FxUnit& kept, Ref<SceneObject> parent, Vector3 position,
                                   Quaternion rotation) {
  // A kept object is only moved, turned and played again; its scale and parent stay as they were
  // set at its creation.
  Ref<SceneObject> effect = kept.managedParticleFxObj;
  if (effect) {
    effect->SetPosition(position);
    effect->SetRotation(rotation);
  } else {
    effect = SceneObject::Instantiate(unit.effectTemplate);
    if (!effect) return;
    effect->SetPosition(position);
    effect->SetRotation(rotation);
    effect->SetLocalScale(Object()->LocalScale() * m_modelScale);
    if (unit.attachTo) effect->SetParent(parent, true);
    // With `instance` set, each play makes another object that the unit does not remember, so
    // plays can overlap but Stop cannot reach them.
    if (!unit.instance) kept.managedParticleFxObj = effect;
  }
  PlayParticles(*effect);
}

void FxPlayerTrovi::StopPlay(FxComposer* fxComposer) {
  if (!fxComposer) return;
  for (FxUnit& unit : fxComposer->fxList) {
    if (!unit.managedParticleFxObj) continue;
    for (const Ref<ParticleSystem>& particles :
         unit.managedParticleFxObj->GetComponentsInChildren<ParticleSystem>(true)) {
      particles->Stop();
    }
    // An Object unit loses its object here, while a Particle unit keeps its stopped one for
    // PlaceOwnObject to restart.
    if (unit.fxType == FxType::Object) {
      unit.managedParticleFxObj->Destroy();
      unit.managedParticleFxObj = nullptr;
    }
  }
}

void FxPlayerTrovi::PlaySound(const std::string& clip) {
  if (!m_audioSource) return;
  if (const AudioClipPtr sound = AudioClip::Load(clip)) m_audioSource->PlayOneShot(sound);
}

void FxPlayerTrovi::SetupAttachPoint() {
  for (FxPointT& point : m_pointList) {
    // A point without a parent keeps whatever object it had; if that is none, GetAttachPoint falls
    // back to the player.
    if (!point.fxParentT) {
      Log::Warning("SetupAttachPoint:" + point.pointName);
      continue;
    }
    if (point.fxPoint && point.fxPoint->Name().starts_with(kPointPrefix)) {
      // The engine frees objects at the end of the frame; the new point is reached through `fxPoint`, never by name.
      point.fxPoint->Destroy();
      point.fxPoint = nullptr;
    }
    const Ref<SceneObject> made = SceneObject::Create(std::string(kPointPrefix) + "_" + point.pointName);
    made->SetParent(point.fxParentT, true);
    // Set after the parenting, since a local position counts from the parent: zero puts the point
    // exactly on it. The rotation is set in world space from the model's, so the parent's own tilt
    // does not turn the emission.
    made->SetLocalPosition({});
    made->SetRotation(PointRotation(m_modelRoot->Rotation(), point.fowardDir));
    point.fxPoint = made;
  }
}

}  // namespace Trovi
