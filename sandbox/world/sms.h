#pragma once

#include <string>

#include "world/world.h"

namespace sandbox {

// The proof, by a code sent as a text message, that someone holds a phone. It is good for one purpose only.
class PhoneProof {
 public:
  PhoneProof(World& world, const std::string& purpose, const std::string& phone);

  // Sends a new code when `code` is empty, else checks it. Gives the text for the reply. A code not `delivered`, for a
  // number that must not be told apart from a member's, is counted and answered alike but sent to nobody, and no code
  // is ever right for it.
  std::string SendOrCheck(const std::string& code, bool delivered = true);
  // Refuses with "cert_error", "cert_time_error" or, after five wrong codes, "cert_count_error".
  void Check(const std::string& code);
  // Uses up a proof whose code was checked; refuses when there is none.
  void Redeem();

 private:
  void Send(bool delivered);
  Json& Pending();

  World& _world;
  std::string _phone;
  std::string _key;
};

// The digits of a Korean mobile number. Refuses anything else.
std::string MobileNumber(const std::string& typed);

}  // namespace sandbox
