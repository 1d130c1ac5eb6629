#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/record_bases.h"

namespace Trovi::API {

struct GetAppVersionRequest : RequestBase {
  std::string update_url;
};
BOOST_DESCRIBE_STRUCT(GetAppVersionRequest, (RequestBase), (update_url))

struct GetAppVersionResponse : ResponseBase {
  struct AppVersionData {
    std::string android;
    std::string iOS;
  };

  struct LoadHostURLData {
    std::string android;
    std::string iOS;
  };

  struct AWSHostURLData {
    std::string videoUploader;
  };

  std::string app_version;
  AppVersionData appVersion;    // what the stores offer
  LoadHostURLData loadHostURL;  // the command host
  AWSHostURLData awsHostURL;
  std::string cdn_host_url;
};
BOOST_DESCRIBE_STRUCT(GetAppVersionResponse::AppVersionData, (), (android, iOS))
BOOST_DESCRIBE_STRUCT(GetAppVersionResponse::LoadHostURLData, (), (android, iOS))
BOOST_DESCRIBE_STRUCT(GetAppVersionResponse::AWSHostURLData, (), (videoUploader))
BOOST_DESCRIBE_STRUCT(GetAppVersionResponse, (ResponseBase),
                      (app_version, appVersion, loadHostURL, awsHostURL, cdn_host_url))

using GetAppConfigRequest = RequestBase;  // it sends no fields

struct GetAppConfigResponse : ResponseBase {
  struct Config {
    uint16_t playARPayPoint = 0;
    uint16_t arViewLimitedCnt = 0;
    uint16_t updateMapDistance = 0;
    std::string loadHostURL;
    std::string devHostURL;
    uint16_t arEarnLimitedDist = 0;  // metres
    float enableEarnMapRadius = 0;   // kilometres
    uint16_t leafletCoolTime = 0;    // seconds
    std::string chkHeartSystemTime;
    std::string serverTime;
    std::string iOSGuestLoginBtn;
    std::string logFlag;
    uint64_t recommenderLeafletPoint = 0;
    uint32_t randomLeafletInterval = 0;
    uint16_t mapLevel = 0;
    int32_t networkCheckTime = 0;  // seconds between pings
    std::string networkCheckUrl;
    std::string walletBarcodeNotice;
  };

  struct Popup {
    std::string popupID;
    std::string imageURL;
    std::string imageLink;
  };

  struct AirdropData {
    std::string symbol;
    std::string img;
    double min = 0;
    double max = 0;
    uint8_t status = 0;
    std::string symbol_url;
  };

  struct StoreData {
    uint64_t idx = 0;
    std::string store_type;
    std::string store_name;
    std::string image_name;
    std::string possible_datas;
    std::string impossible_datas;
  };

  struct BarcodeStoreData {
    std::vector<StoreData> gs_datas;
    std::vector<StoreData> all_datas;
  };

  Config configData;
  std::vector<std::string> mainRollingMsg;
  std::vector<Popup> popupData;
  std::vector<AirdropData> airdropData;
  BarcodeStoreData barcode_store_datas;
  std::string using_help;
};
BOOST_DESCRIBE_STRUCT(GetAppConfigResponse::Config, (),
                      (playARPayPoint, arViewLimitedCnt, updateMapDistance, loadHostURL, devHostURL, arEarnLimitedDist,
                       enableEarnMapRadius, leafletCoolTime, chkHeartSystemTime, serverTime, iOSGuestLoginBtn, logFlag,
                       recommenderLeafletPoint, randomLeafletInterval, mapLevel, networkCheckTime, networkCheckUrl,
                       walletBarcodeNotice))
BOOST_DESCRIBE_STRUCT(GetAppConfigResponse::Popup, (), (popupID, imageURL, imageLink))
BOOST_DESCRIBE_STRUCT(GetAppConfigResponse::AirdropData, (), (symbol, img, min, max, status, symbol_url))
BOOST_DESCRIBE_STRUCT(GetAppConfigResponse::StoreData, (),
                      (idx, store_type, store_name, image_name, possible_datas, impossible_datas))
BOOST_DESCRIBE_STRUCT(GetAppConfigResponse::BarcodeStoreData, (), (gs_datas, all_datas))
BOOST_DESCRIBE_STRUCT(GetAppConfigResponse, (ResponseBase),
                      (configData, mainRollingMsg, popupData, airdropData, barcode_store_datas, using_help))

}  // namespace Trovi::API
