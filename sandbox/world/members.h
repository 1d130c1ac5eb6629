#pragma once

#include <string>

#include "world/world.h"

namespace sandbox {

// A member is the JSON object at members/ID of the state; data/new_member.json shows its fields.
Json& AddMember(World& world, const std::string& id);
void AddReadyMember(World& world);
Json* FindMember(World& world, const std::string& field, const Json& value);
void RemoveMember(World& world, const Json& member);
// Of a member or a neighbour, by both.
int64_t CountFollowers(World& world, int64_t number);

// Brings a member up to the present: recharges the batteries and, on a new day, restores the fields under "daily".
void CatchUp(World& world, Json& member);

// Also ends automatic login with the token given out before.
void SetPassword(Json& member, const std::string& password);
bool IsPassword(const Json& member, const std::string& password);
// The token stands for the password in one later login, and replaces the one before it.
std::string IssueLoginToken(Json& member);
bool IsLoginToken(const Json& member, const std::string& token);

// The app puts the leading 0 back.
std::string PhoneWithoutZero(const Json& member);

}  // namespace sandbox
