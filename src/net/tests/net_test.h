/*
 * Shares what the network tests need: the notices they look for on screen, compared word for word,
 * and a fixture whose Send runs a command until the app is idle again.
 */
#pragma once

#include <gmock/gmock.h>

#include "api/system.h"
#include "net/links.h"
#include "support/app/app_test.h"

namespace Trovi {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

inline constexpr char kNetworkNotice[] = "현재 네트워크 가 불안정합니다.\n잠시 후 다시 이용해 주세요";
inline constexpr char kOrderUnsureNotice[] =
    "응답이 늦어 처리 결과를 확인하지 못했습니다.\n지갑의 거래 내역과 잔액을 확인한 뒤\n필요하면 다시 시도해 주세요.";
inline constexpr char kUnreadableNotice[] = "현재 네트워크 가 불안정합니다(002).\n잠시 후 다시 이용해 주세요";

// Provided as the VideoMakerPresence, it makes a failed table sync end without a notice.
struct OpenVideoMaker : VideoMakerPresence {
  bool IsActive() const override { return true; }
};

class NetTest : public AppTest {
 protected:
  // Sends the command and waits for whatever comes of it.
  void Send(ApiDataBase& command) {
    command.Request();
    app->WaitForIdle();
  }
};

}  // namespace Trovi
