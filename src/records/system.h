/*
 * Defines what the app-wide commands send and receive: policies, block lists, rolling messages,
 * event states, notifications, logs and push settings. Commands without fields of their own reuse
 * the base records by alias, and the rest extend a base and describe their fields to
 * Boost.Describe. Numbers start at 0 and texts and lists start empty, so fields that arrive with
 * such values look the same as fields that were never filled.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/record_bases.h"

namespace Trovi::API {

// These commands send no fields: their request records are the bare one.
using GetPolicyURLRequest = RequestBase;
using GetAppBlockListRequest = RequestBase;
using GetPibboRollingMsgRequest = RequestBase;
using GetEventStatusRequest = RequestBase;
using GetMainRollingDataRequest = RequestBase;

struct GetPolicyURLResponse : ResponseBase {
  std::string marketing;
  std::string privacy;
  std::string service;
  std::string position;
};
BOOST_DESCRIBE_STRUCT(GetPolicyURLResponse, (ResponseBase), (marketing, privacy, service, position))

struct GetAppBlockListResponse : ResponseBase {
  std::vector<std::string> app_list;
  std::vector<std::string> app_list_auto_clicker;
};
BOOST_DESCRIBE_STRUCT(GetAppBlockListResponse, (ResponseBase), (app_list, app_list_auto_clicker))

struct GetPibboRollingMsgResponse : ResponseBase {
  std::vector<std::string> rolling_data;
};
BOOST_DESCRIBE_STRUCT(GetPibboRollingMsgResponse, (ResponseBase), (rolling_data))

struct GetEventStatusResponse : ResponseBase {
  uint8_t basketball_status = 0;
  uint16_t basketball_available_quantity = 0;
  uint8_t boss_monster_event_status = 0;
  uint8_t monster_advent_event = 0;
};
BOOST_DESCRIBE_STRUCT(GetEventStatusResponse, (ResponseBase),
                      (basketball_status, basketball_available_quantity, boss_monster_event_status,
                       monster_advent_event))

struct GetMainRollingDataResponse : ResponseBase {
  // The description carries this name exactly as spelt, so a rename to the snake case of the other
  // fields would change the name that code walking the record sees.
  std::vector<std::string> mainRollingMsg;
};
BOOST_DESCRIBE_STRUCT(GetMainRollingDataResponse, (ResponseBase), (mainRollingMsg))

// Declared in its form order, since the form takes the fields in the order they are declared.
struct GetNotificationListRequest : RequestBase {
  std::string end_cursor;
  uint32_t page = 0;
  uint8_t limit = 0;
};
BOOST_DESCRIBE_STRUCT(GetNotificationListRequest, (RequestBase), (end_cursor, page, limit))

struct GetNotificationListResponse : ResponseBase {
  struct PageInfoData {
    std::string next_page;
    // Plain text, like end_cursor in GetNotificationListRequest, so it can be copied there as it
    // is; in RetrieveUsersResponse the cursor is a nested record.
    std::string end_cursor;
  };

  struct Data {
    std::string title;
    std::string contents;
    std::string date;
    std::string read_flag;
    std::string noti_type;
  };

  uint32_t is_page = 0;
  uint32_t total_page = 0;
  uint32_t new_count = 0;
  uint32_t after_new_count = 0;
  PageInfoData page_info;
  std::vector<Data> data;
};
BOOST_DESCRIBE_STRUCT(GetNotificationListResponse::PageInfoData, (), (next_page, end_cursor))
BOOST_DESCRIBE_STRUCT(GetNotificationListResponse::Data, (), (title, contents, date, read_flag, noti_type))
BOOST_DESCRIBE_STRUCT(GetNotificationListResponse, (ResponseBase),
                      (is_page, total_page, new_count, after_new_count, page_info, data))

struct SaveAppLogRequest : RequestBase {
  std::string log_content;
  std::string os_type;
  std::string log_code;
  // Text, not a bool: assigning true compiles, but stores the one character with code 1 and not a
  // word.
  std::string isUsedBlock;
};
BOOST_DESCRIBE_STRUCT(SaveAppLogRequest, (RequestBase), (log_content, os_type, log_code, isUsedBlock))

struct SetGPSLogRequest : RequestBase {
  // Text, so the caller formats the coordinate itself. Assigning a double compiles but goes
  // through char: 37.5 would leave the one character with code 37.
  std::string lat;
  std::string lng;
};
BOOST_DESCRIBE_STRUCT(SetGPSLogRequest, (RequestBase), (lat, lng))

struct SetPushStatusRequset : RequestBase {
  // Iostreams treat uint8_t as a character, so code that streams it has to widen it first, or 1
  // comes out as the character with code 1.
  uint8_t status = 0;
};
BOOST_DESCRIBE_STRUCT(SetPushStatusRequset, (RequestBase), (status))

struct SetPushTokenRequste : RequestBase {
  std::string push_token;
};
BOOST_DESCRIBE_STRUCT(SetPushTokenRequste, (RequestBase), (push_token))

// These replies have no fields of their own: their names are aliases of the one record of a bare reply.
using SaveAppLogResponse = ResponseBase;
using SetGPSLogResponse = ResponseBase;
using SetPushStatusResponse = ResponseBase;
using SetPushTokenResponse = ResponseBase;

}  // namespace Trovi::API
