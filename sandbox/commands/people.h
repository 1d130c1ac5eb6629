#pragma once

#include "base/refusal.h"
#include "server/call.h"
#include "world/videos.h"

namespace sandbox {

// The member or neighbour whose number the form gives under `key`; refused when there is none.
inline const Json& PersonAsked(Call& call, const char* key) {
  const Json* person = FindPerson(call.world, call.Integer(key));
  if (!person) throw Refusal{"error", "회원 정보를 찾을 수 없습니다."};
  return *person;
}

}  // namespace sandbox
