// The sealed parts of the wallet's and the games' replies, read as their screens read them: a token game's session,
// the OTP secret, and a data command's answer sealed whole. The byte after the first picks the reader. A text sealed
// here from ASCII comes back from the cipher as it was.

#include <cstdlib>

#include "api/mining.h"
#include "engine/base/json.h"
#include "sealed_input.h"

using namespace Trovi;

namespace {

void ReadSealedAnswer(const std::string& sealed) {
  const Json answer = Json::Parse(RequestCipher::DecryptEscaped(sealed));
  answer["result"].AsString();
  answer["result_text"].AsString();
  answer["data"]["sess_id"].IsNull();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const SealedInput input = SplitSealedInput(data + 1, size - 1);
  if (input.sealedHere && IsAscii(input.plain) && RequestCipher::DecryptVideoURL(input.sealed) != input.plain) {
    std::abort();
  }
  try {
    switch (data[0] % 3) {
      case 0:
        API::ReadMiningSession(input.sealed);
        break;
      case 1:
        RequestCipher::DecryptEscaped(input.sealed);
        break;
      default:
        ReadSealedAnswer(input.sealed);
    }
  } catch (const std::runtime_error&) {
    // A cipher, JSON or record fault, each of which its screen catches and reports.
  }
  return 0;
}
