/*
 * Takes a member's pay-out from the token ledger and later closes it. RequestPayout books the
 * amount out and remembers the movement's number; EndPayout uses that number to find the ledger
 * entry, mark its outcome and, when cancelled, book the amount back.
 */
#include "world/payouts.h"

#include "base/refusal.h"
#include "world/ledger.h"

namespace sandbox {

Json& Payout(Json& member) {
  if (!member.contains("payout")) member["payout"] = {{"address", ""}, {"pending", "0"}};
  return member["payout"];
}

void RequestPayout(World& world, Json& member, int64_t amount) {
  Json& payout = Payout(member);
  // Booked before the request is noted, so a booking that throws leaves "pending" and "movement"
  // as they were.
  const Json& entry = BookTokens(world, member, "QRB", -Amount::Whole(amount), "payout",
                                 {{"to_address", payout.at("address")}, {"payout_status", "pending"}});
  payout["pending"] = std::to_string(amount);
  payout["movement"] = entry.at("no");
}

void EndPayout(World& world, Json& member, const std::string& outcome) {
  if (outcome != "sent" && outcome != "cancelled") throw std::invalid_argument("a pay-out is sent or cancelled");
  Json& payout = Payout(member);
  if (payout.at("pending") == "0") throw std::invalid_argument("no pay-out is pending");
  // Only what the movement took is given back: a request kept from before pay-outs took their QRB took nothing.
  std::optional<Amount> taken;
  for (Json& entry : member.at("token_history")) {
    if (entry.at("no") != payout.value("movement", Json())) continue;
    entry["payout_status"] = outcome;
    taken = Amount::FromJson(entry.at("amount"));
  }
  // The entry holds a negative amount, so -5 is returned as 5. It is booked after the loop because
  // a booking adds to the history being walked.
  if (outcome == "cancelled" && taken) BookTokens(world, member, "QRB", -*taken, "payout_return");
  payout["pending"] = "0";
  payout.erase("movement");
}

}  // namespace sandbox
