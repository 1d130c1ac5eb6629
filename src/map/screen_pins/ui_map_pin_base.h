#pragma once

#include "core/effects/input_relays.h"
#include "engine/base/subscription.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
namespace platform {
class MapView;
}

namespace Trovi {

// Base of the pins that stand on a map drawn among the 2D screens: it places itself over its place on the map, and
// takes a click on the first pointer relay among its children.
class UIMapPinBase : public Component {
 public:
  enum class PIN_TYPE {
    CHAR_TYPE,
    MONSTER_TYPE,
    RANDOM_MONSTER_TYPE,
    TOKEN_TYPE,
    BOSS_TYPE,
    RANDOM_TOKEN_TYPE,
    MAX_TYPE,
  };

  struct UIMapPinBaseParam {
    virtual ~UIMapPinBaseParam() = default;
    double Lng = 0;
    double Lat = 0;
    float InitZ = 0;
    Ref<RectTransform> MapTransform;  // the rectangle that the pin is placed in
  };

  static constexpr float DOWN_GAP = 0.02f;  // seconds within which a second press on any screen pin is ignored
  static constexpr char PIN_IMAGE[] = "Pin_Image";
  static constexpr char SHADOW[] = "Shadow";

  virtual void Init(const UIMapPinBaseParam& param);
  // Call it whenever the map has moved or zoomed.
  virtual void UpdatePos();
  virtual PIN_TYPE Type() const { return PIN_TYPE::MAX_TYPE; }
  virtual void OnDown() {}

  // x is the longitude and y the latitude.
  void SetPosition(Vector2 pos);
  Vector2 Pos() const { return _pos; }
  // The press relay's click handler; the press is ignored within DOWN_GAP of the last one any screen pin took.
  void PinDown(UIEventReciever::EVENT_TYPE type, const PointerEvent& eventData, const std::string& extraData);

 protected:
  // Overrides call this first.
  void Awake() override;
  // Places the pin again whenever that map moves or zooms, until another map is followed; null follows none. For a pin
  // whose placer does not move it with the map: left where it stood, it would cover the wrong spot once the map moved.
  void FollowMap(Ref<platform::MapView> map);
  // Sizes `circle` to span `radiusKm` around the pin at the map's present scale. It is measured at the spot itself: a
  // tilted map's corners are not at the pin's scale.
  void SizeRangeCircle(RectTransform& circle, const platform::MapView& map, float radiusKm) const;

  Ref<Image> _pinImg;
  Ref<SceneObject> _shadowObject;
  float _initZ = 0;
  double _lng = 0;
  double _lat = 0;

 private:
  Vector2 _pos;
  Ref<RectTransform> _mapTransform;
  Ref<platform::MapView> _map;
  Subscription _following;
};

}  // namespace Trovi
