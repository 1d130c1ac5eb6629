/*
 * Creates, finds, refreshes and removes the member objects in the world's state, and checks their
 * passwords and login tokens. A new member starts as a copy of the "new_member" content, and
 * CatchUp goes back to the same content to fill in missing fields and restore the daily ones.
 * Passwords and login tokens are stored only as hashes.
 */
#include "world/members.h"

#include "base/calendar.h"
#include "world/batteries.h"
#include "world/points.h"
#include "world/sessions.h"

namespace sandbox {

Json& AddMember(World& world, const std::string& id) {
  const int64_t number = world.NextNumber("member");
  // The assignment replaces whatever stands under this id, so the caller must know that the id is
  // free.
  Json& member = world.State()["members"][id] = world.Content("new_member");
  member.update({{"no", number},
                 {"id", id},
                 {"nickname", "탐험가" + std::to_string(number)},
                 {"day", DayNumber(world.Now())},
                 {"charging_since", world.Now()}});
  return member;
}

void AddReadyMember(World& world) {
  const Json& login = world.Config().at("ready_member");
  const Json& ready = world.Content("ready_member");
  Json& member = AddMember(world, login.at("id"));
  SetPassword(member, login.at("password"));
  // The patch reaches into nested objects, so it can change part of one; a null in it removes the
  // field.
  member.merge_patch(ready.at("fields"));
  for (const Json& entry : ready.at("point_history")) {
    const int64_t moment = world.Now() - entry.at("hours_ago").get<int64_t>() * 3600;
    BookPoints(member, entry.at("amount"), entry.at("reason"), moment);
  }
}

Json* FindMember(World& world, const std::string& field, const Json& value) {
  return FindBy(world.State().at("members"), field, value);
}

int64_t CountFollowers(World& world, int64_t number) {
  const auto follows = [&](const Json& other) { return Holds(other.at("following"), number); };
  // Iterating over the members object visits its values, not its ids, so one predicate serves both
  // lists.
  return std::ranges::count_if(world.Content("neighbours"), follows) +
         std::ranges::count_if(world.State().at("members"), follows);
}

void RemoveMember(World& world, const Json& member) {
  // The id is copied because `member` may lie inside the object that is erased, and the sessions
  // end while it can still be read.
  const std::string id = member.at("id");
  EndSessions(world, member);
  world.State().at("members").erase(id);
}

void CatchUp(World& world, Json& member) {
  const Json& fresh = world.Content("new_member");
  // Missing fields are filled in first, since at() below throws when a key is absent.
  for (const auto& [key, value] : fresh.items()) {
    if (!member.contains(key)) member[key] = value;  // The member was saved before this field existed.
  }
  // Compares for a different day, not a later one, so a clock set back also starts a new day.
  if (const int64_t today = DayNumber(world.Now()); member.at("day") != today) {
    member["day"] = today;
    member["daily"] = fresh.at("daily");
    member["mileage"] = 0;  // the daily monsters' mileage is the day's too, as the app's own reset has it
  }
  RechargeBatteries(world, member);
}

void SetPassword(Json& member, const std::string& password) {
  // A new salt each time makes the stored hash differ even when the same password is set again.
  const std::string salt = RandomHex(8);
  member.update({{"salt", salt}, {"password_hash", HashPassword(password, salt)}, {"token_hash", ""}});
}

bool IsPassword(const Json& member, const std::string& password) {
  return member.at("password_hash") == HashPassword(password, member.at("salt").get<std::string>());
}

std::string IssueLoginToken(Json& member) {
  std::string token = RandomHex(24);
  // Only the hash is kept, so the returned text is the one chance to pass the token on.
  member["token_hash"] = Sha256Hex(token);
  return token;
}

bool IsLoginToken(const Json& member, const std::string& token) { return member.at("token_hash") == Sha256Hex(token); }

std::string PhoneWithoutZero(const Json& member) {
  const std::string phone = member.at("phone");
  // Drops one zero at most: "0012" becomes "012".
  return phone.substr(phone.starts_with('0') ? 1 : 0);
}

}  // namespace sandbox
