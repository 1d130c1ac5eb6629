#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "map/pins/map_markers.h"
#include "net/images/snapshot_download_manager.h"
#include "platform/prelude.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace Quarno {

// A picture standing in the AR scene for a leaflet or a monster of the older screens: its health, its distance, the
// map marker it stands for, and a box for taps, which another component receives.
class ARDispUserInfoUGUI : public Trovi::Component {
 public:
  // Pictures are kept no larger than this on either side, to spare the texture memory of many billboards.
  static constexpr int kMaxSide = 251;
  // Picture pixels for one unit of the tap box.
  static constexpr int kPixelsPerBoxUnit = 12;

  using MonsterAttack = Trovi::Event<void()>;

  virtual void SetCatchEffect() {}
  virtual void Show(bool b_showFlag, bool b_loadImg);
  virtual void HideObj();

  void LoadImg(const std::string& url);
  void SetImg(const Trovi::SnapShotDownloadManager::DownLoadCompleteData& download);
  void ResizeBoxCollider();
  void InitHp(int value) { MaxHp = _hp = value; }
  void TakeDamage(int damage) { _hp -= damage; }
  void AttackPlayer() { MonsterAttackEvent(); }
  void UpdateDistanceInfo(float f_distance) { Distance = f_distance; }
  void UpdateColliderEnable(bool enable);
  void UpdateRollingImgTexture(Trovi::TexturePtr texture) { texture_img = std::move(texture); }
  Trovi::TexturePtr GetImgTexture() const { return texture_img; }
  Trovi::Vector3 GetContentObjYPos() const;
  const std::shared_ptr<Trovi::MapMarkerBase>& GetMapMarkerData() const { return _mapMarkerData; }
  int Hp() const { return _hp; }

  int MaxHp = 0;
  bool IsEventLeaflet = false;
  int LealdsffletID = 0;
  int EventID = 0;
  float DegreeAng = 0;
  float Distance = 0;
  Trovi::Vector2 Position;
  std::string s_logoURL;
  MonsterAttack MonsterAttackEvent;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void SnapDownLoaded(const Trovi::SnapShotDownloadManager::DownLoadCompleteData& download);

  int _hp = 0;
  Trovi::Ref<Trovi::SceneObject> obj_sprite_img;
  Trovi::Ref<Trovi::SpriteRenderer> sprite_img;
  Trovi::Ref<Trovi::SceneObject> _videoImgObj;
  Trovi::Ref<Trovi::BoxCollider> boxCollider;
  Trovi::TexturePtr texture_img;
  std::string _loadingUrl;
  std::shared_ptr<Trovi::MapMarkerBase> _mapMarkerData;
};

}  // namespace Quarno
