#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace Trovi {

// The six-digit code that an authenticator shows at `moment` (Unix seconds) for a Base32 secret, as the outside
// `oathtool` computes it, so that no code of ours judges codes of ours.
inline std::string OathCode(const std::string& secret, int64_t moment) {
  if (secret.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ234567") != std::string::npos) {
    throw std::invalid_argument("not a Base32 secret: " + secret);
  }
  const std::string command = "oathtool --totp -b --now @" + std::to_string(moment) + " " + secret;
  const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
  char code[16] = {};
  if (!output || !fgets(code, sizeof code, output.get())) throw std::runtime_error("oathtool gave nothing");
  return std::string(code, 6);
}

}  // namespace Trovi
