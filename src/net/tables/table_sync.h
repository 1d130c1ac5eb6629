#pragma once

#include "engine/base/callback.h"
#include "platform/prelude.h"

// The two halves of bringing the tables up to date, around the CheckDataVersion command:
//
//   FillTableVersions(api.RequestData());
//   api.CompleteMsg = {this, [this](const auto& reply) { SyncTables(reply, {this, &State::GoOn}); }};
namespace Trovi {

namespace API {
struct CheckDataVersionRequest;
struct CheckDataVersionResponse;
}  // namespace API

// The version of each table that is held; 0 for a missing one.
void FillTableVersions(API::CheckDataVersionRequest& request);

// Downloads, caches and registers every table that the reply names, then calls `done`: at once when it names none, and
// never when a download or a write fails, which leaves the player on a notice that quits. It ends with the scene.
void SyncTables(const API::CheckDataVersionResponse& reply, Action done);

}  // namespace Trovi
