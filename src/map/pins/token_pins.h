#pragma once

#include "map/pins/map_pin_base.h"
#include "map/pins/pin_picture.h"
#include "records/app_config.h"
#include "records/map.h"

namespace Trovi {

// A place where tokens are mined, with the circle from within which it can be used.
class MapSpotPin : public MapPinBase {
 public:
  struct SpotParam : MapPinBaseParam {
    API::GetRangeMapDataResponse::TokenData TokenData;
  };

  void Init(const MapPinBaseParam& param) override;
  void UpdatePos() final;
  PIN_TYPE Type() const final { return _traits.type; }
  void MapPinClick() final;
  void PinEnable(bool enable) final;
  std::optional<uint64_t> EventIdx() const final { return _tokenData.evt_idx; }

  const API::GetRangeMapDataResponse::TokenData& TokenData() const { return _tokenData; }
  // Out of range, it tells the player so.
  bool IsRange() const;

 protected:
  // All that the kinds of spot differ in. Those of STORE_TOKEN_TYPE offer a store's products.
  struct Traits {
    PIN_TYPE type;
    std::string_view tooFarMessage;
    bool namesOwner = false;  // writes the owner's id into the template's text, when it has one
    std::string_view pictureChild = "LogoImage";
    std::string API::GetRangeMapDataResponse::TokenData::*pictureUrl =
        &API::GetRangeMapDataResponse::TokenData::mb_profile_image;
    PinPicture::Fit fit = PinPicture::Fit::DefaultSize;
  };

  explicit MapSpotPin(Traits traits) : _traits(traits) {}

 private:
  void Awake() final;
  bool IsStore() const { return _traits.type == PIN_TYPE::STORE_TOKEN_TYPE; }
  void CompleteGetStoreRemainderToken(const API::GetStoreRemainderTokenResponse& reply);
  void CompleteGetStoreProductList(const API::GetStoreProductListResponse& reply);

  Traits _traits;
  API::GetRangeMapDataResponse::TokenData _tokenData;
  float _radius = 0;  // km
  PinPicture _logoSprite;
  Ref<SpriteRenderer> _circleSprite;
  Ref<TextMesh> _textMesh;
};

// An event's token spot, or a member's.
class MapEventTokenPin final : public MapSpotPin {
 public:
  struct MapEventTokenPinParam : SpotParam {};
  static MapEventTokenPinParam& Param() { return PerRun<MapEventTokenPinParam>(); }

  MapEventTokenPin();
};

// A member's token spot.
class MapUserTokenPin final : public MapSpotPin {
 public:
  struct MapUserTokenPinParam : SpotParam {};
  static MapUserTokenPinParam& Param() { return PerRun<MapUserTokenPinParam>(); }

  MapUserTokenPin();
};

// A token spot without a name.
class MapTokenPin final : public MapSpotPin {
 public:
  struct MapTokenPinParam : SpotParam {};
  static MapTokenPinParam& Param() { return PerRun<MapTokenPinParam>(); }

  static constexpr std::string_view PROFILE_IMG = "ProfileImage";

  MapTokenPin();
};

// A store where the camera finds tokens in the products.
class MapEventRecognitionPin final : public MapSpotPin {
 public:
  struct MapEventRecognitionPinParam : SpotParam {};
  static MapEventRecognitionPinParam& Param() { return PerRun<MapEventRecognitionPinParam>(); }

  MapEventRecognitionPin();
};

// The same, where the store supplies the whole pin's picture.
class MapStoreTokenPin final : public MapSpotPin {
 public:
  struct MapStoreTokenPinParam : SpotParam {};
  static MapStoreTokenPinParam& Param() { return PerRun<MapStoreTokenPinParam>(); }

  MapStoreTokenPin();
};

// An airdropped token.
class MapRandomTokenPin final : public MapPinBase {
 public:
  struct MapRandomTokenPinParam : MapPinBaseParam {
    API::GetAppConfigResponse::AirdropData AirdropData;
  };
  static MapRandomTokenPinParam& Param() { return PerRun<MapRandomTokenPinParam>(); }

  void Init(const MapPinBaseParam& param) override;
  PIN_TYPE Type() const override { return PIN_TYPE::RANDOM_TOKEN_TYPE; }
  void MapPinClick() override;

  const std::string& Symbol() const { return _airdropData.symbol; }

 private:
  void Awake() override;

  API::GetAppConfigResponse::AirdropData _airdropData;
  PinPicture _symbolSprite;
};

}  // namespace Trovi
